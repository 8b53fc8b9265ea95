// The window as it opens: every control where the layout puts it, its start text and font; and
// the code list's scroll steps in pixels. (The keys, the focus and the commands are the
// scenarios that every window runs: window_scenarios_test.cpp.)
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "qt/code_list.h"
#include "tests/qt/window_fixture.h"
#include "window/code_list_scrolling.h"

namespace {

// Gives the text by the kind of control, so that one table can check them all. A kind not handled
// here yields "<no text>", which matches no row.
QString TextOf(QWidget& control) {
  if (auto* label = qobject_cast<QLabel*>(&control)) return label->text();
  if (auto* button = qobject_cast<QPushButton*>(&control)) return button->text();
  if (auto* field = qobject_cast<QLineEdit*>(&control)) return field->text();
  if (auto* group = qobject_cast<QGroupBox*>(&control)) return group->title();
  if (auto* list = qobject_cast<CodeList*>(&control)) return list->Text();
  return QStringLiteral("<no text>");
}

// Bold is asked first, so a font both bold and underlined counts as bold.
QString StyleOf(const QFont& font) {
  if (font.bold()) return QStringLiteral("bold");
  if (font.underline()) return QStringLiteral("underlined");
  return QStringLiteral("plain");
}

}  // namespace

class WindowLayoutTest : public WindowFixture {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(OpenWindow()); }
  void cleanup() { CloseWindow(); }

  void control_data();
  void control();
  void siblingsNeverOverlap_data();
  void siblingsNeverOverlap();
  void window();
  void noTooltipsAndNoDefaultButton();
  void codeListIsAPlainBox();
  void codeListScrollsByEveryWindowsSteps();
  void resizingMovesNothing();
  void closingTheWindowEndsTheMessageLoop();  // last: it runs the application's own loop
};

// One row for each control. The row's name is the control's object name, by which control() finds
// it, so a misspelled name stops the program in Find.
void WindowLayoutTest::control_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("place");  // labels: only the top-left corner, they fit their text
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("style");
  QTest::addColumn<int>("pixels");

  const QString window = "Form1", group = "GroupBox1";
  auto row = [](const char* name, const char* kind, const QString& parent, QRect place,
                const char* text, const char* style, int pixels) {
    // The values must follow the order and the types of the columns above, because QFETCH reads
    // them back by column name and type.
    QTest::newRow(name) << kind << parent << place << QString::fromUtf8(text) << style << pixels;
  };
  row("Label1", "QLabel", window, {16, 8, 432, 13},
      "Programa para calcular los marcadores intermedios entre puntos equidistantes de una "
      "recta:",
      "underlined", 11);
  row("Label10", "QLabel", window, {376, 40, 59, 13}, "Marcadores:", "plain", 11);
  row("Label11", "QLabel", window, {48, 280, 106, 13}, "Dirección del Compás:", "plain", 11);
  row("Label12", "QLabel", window, {48, 256, 119, 13}, "Cantidad de Marcadores:", "plain", 11);
  row("Label13", "QLabel", window, {160, 280, 5, 16}, "", "bold", 13);
  row("Label14", "QLabel", window, {176, 256, 5, 16}, "", "bold", 13);
  row("Label15", "QLabel", window, {16, 24, 332, 13},
      "(No olvide ingresar el Signo Menos para Latitud Sud o Longitud Oeste)", "plain", 11);
  row("Label17", "QLabel", window, {152, 232, 3, 13}, "", "plain", 11);
  row("Label8", "QLabel", window, {48, 232, 71, 13}, "Distancia recta", "plain", 11);
  row("Label9", "QLabel", window, {216, 232, 26, 13}, "Kmtrs", "plain", 11);
  // The "&" marks the shortcut letter and is part of what text() returns, so it belongs in the
  // expected text.
  row("Button1", "QPushButton", window, {16, 312, 97, 25}, "&Calcular", "plain", 11);
  row("Button2", "QPushButton", window, {16, 352, 97, 25}, "&Limpiar Todo", "plain", 11);
  row("Memo1", "CodeList", window, {288, 56, 241, 321}, "Memo1\r\n", "plain", 11);
  row("GroupBox1", "QGroupBox", window, {8, 48, 249, 177}, "Ingresar Parámetros", "plain", 11);
  // Places are relative to the parent: Edit1 at (56, 32) in the group box at (8, 48) lies at (64,
  // 80) in the window.
  row("Label2", "QLabel", group, {104, 16, 61, 13}, "Punto Inicial:", "underlined", 11);
  row("Label3", "QLabel", group, {8, 40, 41, 13}, "Longitud", "plain", 11);
  row("Label4", "QLabel", group, {136, 40, 32, 13}, "Latitud", "plain", 11);
  row("Label5", "QLabel", group, {8, 96, 41, 13}, "Longitud", "plain", 11);
  row("Label6", "QLabel", group, {136, 96, 32, 13}, "Latitud", "plain", 11);
  row("Label7", "QLabel", group, {104, 72, 69, 13}, "Punto Llegada", "underlined", 11);
  row("Label16", "QLabel", group, {8, 144, 95, 13}, "Nombre de los Hitos", "underlined", 11);
  row("Edit1", "QLineEdit", group, {56, 32, 65, 21}, "Edit1", "plain", 11);
  row("Edit2", "QLineEdit", group, {176, 32, 65, 21}, "Edit2", "plain", 11);
  row("Edit3", "QLineEdit", group, {56, 88, 65, 21}, "Edit3", "plain", 11);
  row("Edit4", "QLineEdit", group, {176, 88, 65, 21}, "Edit4", "plain", 11);
  row("Edit6", "QLineEdit", group, {112, 140, 129, 21}, "Edit6", "plain", 11);
  row("Button3", "QPushButton", window, {144, 312, 97, 25}, "C&opiar código", "plain", 11);
  row("Button4", "QPushButton", window, {144, 352, 97, 25}, "Pró&ximo Tramo", "plain", 11);
}

void WindowLayoutTest::control() {
  QFETCH(QString, kind);
  QFETCH(QString, parent);
  QFETCH(QRect, place);
  QFETCH(QString, text);
  QFETCH(QString, style);
  QFETCH(int, pixels);

  auto& control = Find<QWidget>(QTest::currentDataTag());
  // Compares the class name itself, where the casts in TextOf would also accept a derived class.
  QCOMPARE(control.metaObject()->className(), kind);
  QCOMPARE(control.parentWidget()->objectName(), parent);
  if (kind == "QLabel") {
    QCOMPARE(control.pos(), place.topLeft());
    // The width of a label depends on its font, so instead of the table's width the test asks that
    // the text fits.
    QVERIFY2(control.width() >= control.fontMetrics().horizontalAdvance(text), "text cut");
  } else {
    QCOMPARE(control.geometry(), place);
  }
  QCOMPARE(TextOf(control), text);
  QCOMPARE(StyleOf(control.font()), style);
  // A QFont keeps the family that was asked for, while QFontInfo tells which one was found;
  // checking both shows that the name is kept and where it leads.
  QCOMPARE(control.font().family(), QStringLiteral("MS Sans Serif"));        // the layout's
  QCOMPARE(QFontInfo(control.font()).family(), QStringLiteral("FreeSans"));  // its stand-in
  QCOMPARE(control.font().pixelSize(), pixels);
}

void WindowLayoutTest::siblingsNeverOverlap_data() {
  QTest::addColumn<QStringList>("segment");
  QTest::newRow("at start") << QStringList{};
  // The widest value texts that a segment on the globe gives.
  QTest::newRow("longest segment") << QStringList{"-180", "-90", "180", "90"};
}

void WindowLayoutTest::siblingsNeverOverlap() {
  QFETCH(QStringList, segment);
  if (!segment.isEmpty()) {
    const char* fields[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    for (int i = 0; i < 4; ++i) Find<QLineEdit>(fields[i]).setText(segment[i]);
    // Nothing here closes an error box, so a segment in this table must be one that calculates
    // without an error.
    Click("Button1");
    // Makes sure that the labels hold their values; empty ones would make the comparison below
    // pass for nothing.
    QVERIFY(!Find<QLabel>("Label17").text().isEmpty());
  }
  // The window and the group box are searched separately. Children of one parent share its
  // coordinates, so their rectangles can be compared, whereas a control inside the group box would
  // of course meet the box itself. The cast gives both list entries the same type.
  for (QWidget* parent : {&Window(), static_cast<QWidget*>(&Find<QGroupBox>("GroupBox1"))}) {
    const auto controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* one : controls)
      for (QWidget* other : controls)
        if (one != other && one->geometry().intersects(other->geometry()))
          QFAIL(qPrintable(one->objectName() + " overlaps " + other->objectName()));
  }
}

void WindowLayoutTest::window() {
  QCOMPARE(Window().objectName(), QStringLiteral("Form1"));
  QCOMPARE(Window().windowTitle(), QStringLiteral("Rumbalis 1.0 Beta   (by Veltrano)"));
  QCOMPARE(Window().pos(), QPoint(259, 140));
  QCOMPARE(Window().size(), QSize(547, 401));
  QCOMPARE(Window().font().pixelSize(), 11);
  QCOMPARE(QFontInfo(Window().font()).family(), QStringLiteral("FreeSans"));  // installed
  QCOMPARE(Window().windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
  // The window has a single icon size of its own, and the application's icon has these eight. The
  // comparison also holds them to this order.
  const QList<QSize> programIconSizes{{16, 16}, {24, 24}, {32, 32}, {48, 48},
                                      {64, 64}, {72, 72}, {96, 96}, {128, 128}};
  QCOMPARE(QApplication::windowIcon().availableSizes(), programIconSizes);
  QCOMPARE(QApplication::applicationName(), QStringLiteral("Unit7_window"));
}

void WindowLayoutTest::noTooltipsAndNoDefaultButton() {
  for (QWidget* control : Window().findChildren<QWidget*>())
    QVERIFY2(control->toolTip().isEmpty(), qPrintable(control->objectName()));
  // Both flags matter: an auto-default button can become the default one, and take the Enter key,
  // once it has the focus in a dialog.
  for (QPushButton* button : Window().findChildren<QPushButton*>())
    QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
}

void WindowLayoutTest::codeListIsAPlainBox() {
  auto& list = Find<CodeList>("Memo1");
  // A margin of width 0 is not drawn, so the text starts at the edge of the box, as in a plain
  // text field.
  for (int margin = 0; margin < list.margins(); ++margin) QCOMPARE(list.marginWidth(margin), 0);
  QVERIFY(list.lexer() == nullptr);
  QCOMPARE(list.wrapMode(), QsciScintilla::WrapNone);
  QCOMPARE(list.eolMode(), QsciScintilla::EolWindows);
  QVERIFY(!list.isReadOnly());
  char family[64] = {};
  // Asks the editor for the font of its style 0, where control() asks the widget's QFont. The cast
  // picks the overload that takes a pointer; the name is written into the buffer, which starts
  // zeroed.
  list.SendScintilla(QsciScintilla::SCI_STYLEGETFONT, 0UL, static_cast<const char*>(family));
  QCOMPARE(family, "FreeSans");
}

// As the Windows multi-line box moves its text: a line, a page of the lines in view; an average
// character, a third of the width in view in whole characters.
void WindowLayoutTest::codeListScrollsByEveryWindowsSteps() {
  const char* fields[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
  const char* segment[] = {"0", "0", "0", "1"};
  // One degree of latitude and a long name make the list overflow both ways, so both scroll bars
  // have room to move.
  for (int i = 0; i < 4; ++i) Find<QLineEdit>(fields[i]).setText(segment[i]);
  Find<QLineEdit>("Edit6").setText(QString(200, u'H'));  // 443 lines of some 220 characters
  Click("Button1");
  auto& list = Find<CodeList>("Memo1");
  QScrollBar* across = list.horizontalScrollBar();
  QTRY_VERIFY(across->maximum() > 1000);  // the widest line drawn
  // The horizontal bar counts pixels, so its steps are measured in the average character width of
  // the list's font.
  const int character = QFontMetrics(list.font()).averageCharWidth();
  QVERIFY(character > 0);
  across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCOMPARE(across->value(), character);
  across->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // The step comes from the window's own rule, and the next two checks pin down that rule: with
  // characters of 6 pixels and 240 pixels in view, a page must be a multiple of 6 and no more than
  // 80, so at most 78.
  const int page = rumbalis::window::HorizontalPageStep(across->pageStep(), character);
  QCOMPARE(page % character, 0);
  QVERIFY(page <= across->pageStep() / 3);
  QCOMPARE(across->value(), character + page);
  // Going back by a page must undo the page forward exactly and leave the single step.
  across->triggerAction(QAbstractSlider::SliderPageStepSub);
  QCOMPARE(across->value(), character);

  QScrollBar* down = list.verticalScrollBar();
  down->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCOMPARE(down->value(), 1);
  down->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // The vertical bar counts lines: one from the single step, then as many as the editor says fit
  // on the screen.
  QCOMPARE(down->value(),
           1 + static_cast<int>(list.SendScintilla(QsciScintilla::SCI_LINESONSCREEN)));
}

void WindowLayoutTest::resizingMovesNothing() {
  QMap<QString, QRect> before;
  // Takes named widgets only, since the name is both the key of the map and the means to find the
  // widget again. The names must be unique, or a later one would replace an earlier one.
  for (QWidget* control : Window().findChildren<QWidget*>(QRegularExpression(".+")))
    before[control->objectName()] = control->geometry();
  Window().showMaximized();
  // The window system answers such requests later, so the test waits for the state instead of
  // reading it at once.
  QTRY_VERIFY(Window().isMaximized());
  Window().showNormal();
  // Well beyond the opening size of 547 by 401, so any control that stretched or followed an edge
  // would show a different place.
  Window().resize(1000, 800);
  QTRY_COMPARE(Window().size(), QSize(1000, 800));
  for (auto [name, place] : before.asKeyValueRange())
    QCOMPARE(Find<QWidget>(qPrintable(name)).geometry(), place);
}

void WindowLayoutTest::closingTheWindowEndsTheMessageLoop() {
  // Queued, so that it runs once the loop below has started. Closing the window before then would
  // not test whether closing ends the loop.
  QTimer::singleShot(0, &Window(), [this] { Window().close(); });
  // Were a question asked on closing, the loop would still run: end it and say so.
  bool loopEndedByClosing = true;
  // Declared after the flag that its handler changes, so it is destroyed first and cannot fire
  // afterwards.
  QTimer stillRunning;
  stillRunning.setSingleShot(true);
  stillRunning.callOnTimeout([&loopEndedByClosing] {
    loopEndedByClosing = false;
    QApplication::exit();
  });
  stillRunning.start(5000);
  // Does not return until the loop ends, by the close or by the timer after five seconds. The cast
  // holds because the main function of this program creates a rumbalis::Application.
  static_cast<rumbalis::Application*>(qApp)->Run(Window());
  QVERIFY(loopEndedByClosing);
  // Closing hides the window but the fixture still owns it, so it can be asked here; cleanup()
  // destroys it.
  QVERIFY(!Window().isVisible());
}

RUMBALIS_WINDOW_TEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
