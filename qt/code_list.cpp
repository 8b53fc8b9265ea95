#include "qt/code_list.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMimeData>
#include <QScrollBar>

#include "window/code_list_scrolling.h"
#include "window/error_text.h"

CodeList::CodeList(QWidget* parent) : QsciScintilla(parent) {
  setUtf8(true);
  setEolMode(EolWindows);
  // No wrapping: wrapping a long list takes seconds; long lines reach the horizontal scroll bar.
  setWrapMode(WrapNone);
  for (int margin = 0; margin < margins(); ++margin) setMarginWidth(margin, 0);
  // The horizontal scroll range follows the longest line rather than a fixed width.
  SendScintilla(SCI_SETSCROLLWIDTH, 1);
  SendScintilla(SCI_SETSCROLLWIDTHTRACKING, true);
  // Both scroll bars always there, as in the window's other multi-line boxes.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // QsciScintilla fixes its widget font; take the window's font like every other control.
  QWidget::setFont(QFont());
  DrawTextInWidgetFont();
  MoveHorizontallyByTheWindowsSteps();
}

void CodeList::Empty() {
  ReplaceText({});
}

void CodeList::AppendLines(std::string_view lines) {
  AppendText(lines);
}

void CodeList::SelectAll() {
  selectAll(true);
}

// As the editor's own Copy puts it there (plain text), but known to have reached the clipboard:
// where another program takes the clipboard first (an X server can refuse the program the
// clipboard's ownership), the clipboard hands back another program's data, not this.
void CodeList::CopySelection() {
  const auto start = SendScintilla(SCI_GETSELECTIONSTART);
  const auto end = SendScintilla(SCI_GETSELECTIONEND);
  if (end <= start) return;  // an empty selection leaves the clipboard as it was
  // Straight from the editor's text, which the editor would copy once more first.
  const auto* text = reinterpret_cast<const char*>(
      SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
  auto* data = new QMimeData;
  data->setText(QString::fromUtf8(text, static_cast<qsizetype>(end - start)));
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->setMimeData(data, QClipboard::Clipboard);  // the clipboard's from now on
  if (clipboard->mimeData(QClipboard::Clipboard) != data)
    throw rumbalis::window::ClipboardRefused();
}

void CodeList::TakeFocus() {
  setFocus(Qt::OtherFocusReason);
}

void CodeList::setLines(const QStringList& lines) {
  QByteArray text;
  for (const QString& line : lines) text.append(line.toUtf8()).append("\r\n");
  ReplaceText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

void CodeList::changeEvent(QEvent* event) {
  QsciScintilla::changeEvent(event);
  if (event->type() == QEvent::FontChange) DrawTextInWidgetFont();
}

bool CodeList::focusNextPrevChild(bool next) {
  // Tab moves the focus on, as in every other field of the window, instead of typing a tab.
  return QFrame::focusNextPrevChild(next);
}

// The horizontal bar's arrows and pages move the list by every window's steps
// (window/code_list_scrolling.h); its thumb still shows the whole width in view.
void CodeList::MoveHorizontallyByTheWindowsSteps() {
  QScrollBar* bar = horizontalScrollBar();
  connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) {
    const int character = QFontMetrics(font()).averageCharWidth();
    int step = 0;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
        step = rumbalis::window::HorizontalArrowStep(character);
        break;
      case QAbstractSlider::SliderSingleStepSub:
        step = -rumbalis::window::HorizontalArrowStep(character);
        break;
      case QAbstractSlider::SliderPageStepAdd:
        step = rumbalis::window::HorizontalPageStep(bar->pageStep(), character);
        break;
      case QAbstractSlider::SliderPageStepSub:
        step = -rumbalis::window::HorizontalPageStep(bar->pageStep(), character);
        break;
      default:
        return;
    }
    // The action's own move is not yet applied: this one takes its place.
    bar->setSliderPosition(bar->value() + step);
  });
}

void CodeList::DrawTextInWidgetFont() {
  // The editor draws with its own style font, sized in points: the widget's font, whatever unit
  // it was given in, goes there as the point size it comes out at.
  const QFontInfo shown(font());
  SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, shown.family().toUtf8().constData());
  SendScintilla(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT,
                static_cast<long>(shown.pointSizeF() * int{SC_FONT_SIZE_MULTIPLIER}));
  SendScintilla(SCI_STYLECLEARALL);
}

void CodeList::ReplaceText(std::string_view text) {
  SendScintilla(SCI_SETUNDOCOLLECTION, false);
  WithoutChangeNotices([this] { SendScintilla(SCI_CLEARALL); });
  AppendText(text);
}

void CodeList::AppendText(std::string_view text) {
  SendScintilla(SCI_SETUNDOCOLLECTION, false);
  WithoutChangeNotices([&] { SendScintilla(SCI_APPENDTEXT, text.size(), text.data()); });
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  SendScintilla(SCI_SETUNDOCOLLECTION, true);
}

template <typename Change>
void CodeList::WithoutChangeNotices(Change change) {
  // The editor would turn each change notice into a QString of the whole text inserted or
  // removed: tens of milliseconds for a long list, and nothing here listens to them.
  const auto mask = SendScintilla(SCI_GETMODEVENTMASK);
  SendScintilla(SCI_SETMODEVENTMASK, 0);
  change();
  SendScintilla(SCI_SETMODEVENTMASK, mask);
}
