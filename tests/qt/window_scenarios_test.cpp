// The window scenarios that every window runs (tests/window/scenarios.json), in the Qt window:
// each in a window just opened, typed into and clicked with Qt Test's keyboard and mouse, and
// read from the controls, the clipboard and the error box.
//
// The error box runs its own message loop inside the click that opened it: while it is open,
// the steps go on from a timer inside that loop, and the step that closes it is checked once
// the loop has ended and the window has its focus back.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <vector>

#include "core/arithmetic/float_environment.h"
#include "qt/application.h"
#include "qt/code_list.h"
#include "tests/qt/scenario_table.h"
#include "tests/qt/window_fixture.h"

namespace {

using rumbalis::testing_support::ExpectationsOf;
using rumbalis::testing_support::NotApplyingHere;
using rumbalis::testing_support::ScenarioTable;

constexpr int kPatienceMs = 5000;

QString Compact(const QJsonValue& value) {
  const QString text =
      QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
  return text.mid(1, text.size() - 2).left(300);
}

// Appends to `differences` what differs.
void Compare(QStringList& differences, const QString& what, const QJsonValue& shown,
             const QJsonValue& expected) {
  if (shown != expected)
    differences << QStringLiteral("%1: %2 where %3 was expected")
                       .arg(what, Compact(shown), Compact(expected));
}

// Another program that takes the clipboard as soon as this one puts something there: the
// window finds its copy gone, as when the X server gives the clipboard to someone else.
class ClipboardTaker {
 public:
  ~ClipboardTaker() { Stop(); }
  void Start() {
    Stop();
    taking_ = QObject::connect(
        QApplication::clipboard(), &QClipboard::changed, [](QClipboard::Mode mode) {
          QClipboard* clipboard = QApplication::clipboard();
          const QMimeData* data = clipboard->mimeData(mode);
          if (mode != QClipboard::Clipboard || data == nullptr || data->hasFormat(kTheirs)) return;
          auto* theirs = new QMimeData;
          theirs->setData(kTheirs, "theirs");
          clipboard->setMimeData(theirs, mode);
        });
  }
  void Stop() { QObject::disconnect(taking_); }

 private:
  static constexpr const char* kTheirs = "application/x-another-program";
  QMetaObject::Connection taking_;
};

}  // namespace

class WindowScenariosTest : public WindowFixture {
  Q_OBJECT

 public:
  explicit WindowScenariosTest(const ScenarioTable& table) : table_(table) {}

 private slots:
  void init() { QVERIFY(OpenWindow()); }
  void cleanup() {
    clipboardTaker_.Stop();
    CloseWindow();
  }

  void scenario_data();
  void scenario();

 private:
  void Act(int step);
  void Check(int step);
  void RunWhileBoxOpen();
  void Settle();
  void Fail(const QString& failure) {
    if (failure_.isEmpty()) failure_ = failure;
  }

  void Type(const QString& name, const QString& text);
  void Press(const QString& keys);
  void Click(const QString& name, const QJsonValue& x);

  QString Differences(const QJsonObject& expected);
  void CompareTexts(QStringList& differences, const QJsonObject& texts);
  void CompareBytes(QStringList& differences, const QString& what, const QByteArray& shown,
                    const QJsonValue& expected);
  void CompareErrorBox(QStringList& differences, const QJsonValue& expected);

  QWidget& Control(const QString& name) { return Find<QWidget>(qPrintable(name)); }
  CodeList& List() { return Find<CodeList>("Memo1"); }
  static QMessageBox* OpenBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  }
  static QString Focused() {
    const QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? QStringLiteral("no control") : focused->objectName();
  }
  bool AnyButtonDown() {
    for (const QPushButton* button : Window().findChildren<QPushButton*>())
      if (button->isDown()) return true;
    return false;
  }

  const ScenarioTable& table_;
  ClipboardTaker clipboardTaker_;
  QJsonArray steps_;
  int next_ = 0;               // the next step to take
  std::vector<bool> checked_;  // each step's expectations, once checked
  bool insideBox_ = false;
  QString failure_;
};

void WindowScenariosTest::scenario_data() {
  QTest::addColumn<QJsonObject>("scenario");
  for (const QJsonValue& scenario : table_.Scenarios())
    QTest::newRow(qPrintable(scenario.toObject().value("name").toString())) << scenario.toObject();
}

void WindowScenariosTest::scenario() {
  QFETCH(QJsonObject, scenario);
  const QString notHere = NotApplyingHere(scenario);
  if (!notHere.isEmpty()) QSKIP(qPrintable("not in the Qt window: " + notHere));
  steps_ = scenario.value("steps").toArray();
  next_ = 0;
  checked_.assign(static_cast<std::size_t>(steps_.size()), false);
  failure_.clear();

  QTimer boxWatch;
  boxWatch.callOnTimeout([this] { RunWhileBoxOpen(); });
  boxWatch.start(5);
  while (next_ < steps_.size() && failure_.isEmpty()) {
    const int step = next_++;
    Act(step);
    Settle();
    // The step, and any that ran while a box it opened was open and have yet to be checked.
    for (int taken = step; taken < next_ && failure_.isEmpty(); ++taken)
      if (!checked_[static_cast<std::size_t>(taken)]) Check(taken);
  }
  boxWatch.stop();
  if (!failure_.isEmpty()) QFAIL(qPrintable(failure_));
}

// The steps from the one that opened the box, while it stays open.
void WindowScenariosTest::RunWhileBoxOpen() {
  QMessageBox* box = OpenBox();
  if (insideBox_ || box == nullptr) return;
  insideBox_ = true;
  // The keys go to the box once it has the keyboard, as a person's do once it is shown.
  if (!QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, kPatienceMs))
    Fail("the error box never took the keyboard");
  const int opening = next_ - 1;
  if (opening >= 0 && !checked_[static_cast<std::size_t>(opening)]) Check(opening);
  while (failure_.isEmpty() && next_ < steps_.size() && OpenBox() != nullptr) {
    const int step = next_++;
    Act(step);
    Settle();
    if (OpenBox() != nullptr) Check(step);
  }
  if (failure_.isEmpty() && OpenBox() != nullptr) Fail("the scenario ends with the error box open");
  if (OpenBox() != nullptr && !failure_.isEmpty()) OpenBox()->done(QMessageBox::Ok);
  insideBox_ = false;
}

void WindowScenariosTest::Settle() {
  // A button clicked by a key shows pressed until its click comes, a moment later.
  QCoreApplication::processEvents();
  QElapsedTimer waited;
  waited.start();
  while (AnyButtonDown() && waited.elapsed() < kPatienceMs) QTest::qWait(5);
  QCoreApplication::processEvents();
}

void WindowScenariosTest::Act(int index) {
  const QJsonObject step = steps_[index].toObject();
  static const QStringList kParts = {"type",      "paste",  "click", "x",     "focus", "press",
                                     "clipboard", "expect", "qt",    "win32", "web"};
  for (const QString& part : step.keys())
    if (!kParts.contains(part))
      return Fail(QStringLiteral("step %1: no such part: %2").arg(index + 1).arg(part));
  const QJsonObject typed = step.value("type").toObject();
  for (auto field = typed.begin(); field != typed.end(); ++field)
    Type(field.key(), QString::fromUtf8(rumbalis::testing_support::TextOf(field.value())));
  const QJsonObject pasted = step.value("paste").toObject();
  for (auto field = pasted.begin(); field != pasted.end(); ++field)
    Find<QLineEdit>(qPrintable(field.key()))
        .setText(QString::fromUtf8(rumbalis::testing_support::TextOf(field.value())));
  if (step.contains("click")) Click(step.value("click").toString(), step.value("x"));
  if (step.contains("focus"))
    Control(step.value("focus").toString()).setFocus(Qt::OtherFocusReason);
  if (step.contains("press")) Press(step.value("press").toString());
  if (const QString clipboard = step.value("clipboard").toString(); clipboard == "refuses")
    clipboardTaker_.Start();
  else if (clipboard == "accepts")
    clipboardTaker_.Stop();
  else if (step.contains("clipboard"))
    Fail("the clipboard either refuses or accepts, not " + clipboard);
}

void WindowScenariosTest::Type(const QString& name, const QString& text) {
  QWidget& control = Control(name);
  if (auto* field = qobject_cast<QLineEdit*>(&control)) {
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
  } else if (!control.hasFocus()) {
    control.setFocus(Qt::OtherFocusReason);
  }
  QTest::keyClicks(&control, text);
}

void WindowScenariosTest::Press(const QString& keys) {
  const QKeySequence sequence(keys);
  if (sequence.count() != 1) return Fail("no such key: " + keys);
  Qt::Key key = sequence[0].key();
  const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
  // The keyboard gives Shift+Tab as the key Backtab.
  if (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)) key = Qt::Key_Backtab;
  // The keyboard's keys reach the active window, at its focused control.
  QWidget* window = QApplication::activeWindow();
  if (window == nullptr) return Fail("no window is active to take the key " + keys);
  QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
  QTest::keyClick(target, key, modifiers);
}

void WindowScenariosTest::Click(const QString& name, const QJsonValue& x) {
  QWidget& control = Control(name);
  const QPoint at = x.isDouble() ? QPoint(x.toInt(), control.height() / 2) : QPoint();
  QTest::mouseClick(&control, Qt::LeftButton, {}, at);
}

// The expectations, again and again until the window shows them or patience runs out: what
// a command does shows at once, but the focus given back after the error box a moment later.
void WindowScenariosTest::Check(int index) {
  checked_[static_cast<std::size_t>(index)] = true;
  const QJsonObject step = steps_[index].toObject();
  const QJsonObject expected = ExpectationsOf(step);
  if (expected.isEmpty()) return;
  QElapsedTimer waited;
  waited.start();
  QString difference = Differences(expected);
  while (!difference.isEmpty() && waited.elapsed() < kPatienceMs) {
    QTest::qWait(10);
    difference = Differences(expected);
  }
  if (!difference.isEmpty())
    Fail(QStringLiteral("step %1 %2\n   %3").arg(index + 1).arg(Compact(step), difference));
}

QString WindowScenariosTest::Differences(const QJsonObject& expected) {
  QStringList differences;
  for (auto expectation = expected.begin(); expectation != expected.end(); ++expectation) {
    const QString& what = expectation.key();
    const QJsonValue& value = expectation.value();
    if (what == "texts") {
      CompareTexts(differences, value.toObject());
    } else if (what == "list") {
      CompareBytes(differences, what, List().Text().toUtf8(), value);
    } else if (what == "clipboard") {
      CompareBytes(differences, what, ClipboardBytes(), value);
    } else if (what == "focus") {
      Compare(differences, what, Focused(), value);
    } else if (what == "selection") {
      const QJsonObject fields = value.toObject();
      for (auto field = fields.begin(); field != fields.end(); ++field) {
        const auto& edit = Find<QLineEdit>(qPrintable(field.key()));
        const int from = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
        const int to = edit.hasSelectedText() ? edit.selectionEnd() : from;
        Compare(differences, "the selection in " + field.key(), QJsonArray{from, to},
                field.value());
      }
    } else if (what == "listSelected") {
      CodeList& list = List();
      const bool whole = list.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART) == 0 &&
                         list.SendScintilla(QsciScintilla::SCI_GETSELECTIONEND) ==
                             list.SendScintilla(QsciScintilla::SCI_GETLENGTH);
      Compare(differences, "the whole list selected", whole, value);
    } else if (what == "listScrollsDown") {
      Compare(differences, what, List().verticalScrollBar()->maximum() > 0, value);
    } else if (what == "errorBox") {
      CompareErrorBox(differences, value);
    } else if (const QString why = table_.NotShownHere(what); !why.isEmpty()) {
      qInfo("Not shown in the Qt window: %s (%s)", qPrintable(what), qPrintable(why));
    } else {
      differences << "no means to check " + what;
    }
  }
  return differences.join("\n   ");
}

void WindowScenariosTest::CompareTexts(QStringList& differences, const QJsonObject& texts) {
  for (auto text = texts.begin(); text != texts.end(); ++text) {
    QWidget& control = Control(text.key());
    if (const auto* field = qobject_cast<QLineEdit*>(&control))
      Compare(differences, text.key(), field->text(), text.value());
    else if (const auto* label = qobject_cast<QLabel*>(&control))
      Compare(differences, text.key(), label->text(), text.value());
    else
      differences << text.key() + " is no field or label";
  }
}

void WindowScenariosTest::CompareBytes(QStringList& differences, const QString& what,
                                       const QByteArray& shown, const QJsonValue& expected) {
  const QByteArray bytes = rumbalis::testing_support::TextOf(expected);
  if (shown == bytes) return;
  const ::testing::AssertionResult same =
      ::rumbalis::testing_support::SameText(shown.toStdString(), bytes.toStdString());
  differences << what + ": " + QString::fromUtf8(same.message());
}

void WindowScenariosTest::CompareErrorBox(QStringList& differences, const QJsonValue& expected) {
  QMessageBox* box = OpenBox();
  if (expected.isNull()) {
    if (box != nullptr) differences << "an error box is open: " + box->text();
    return;
  }
  if (box == nullptr) {
    differences << QStringLiteral("no error box is open");
    return;
  }
  QJsonArray buttons;
  for (const QAbstractButton* button : box->buttons()) buttons.append(button->text().remove('&'));
  const QJsonObject shown{
      {"title", box->windowTitle()},
      {"text", box->text()},
      {"icon", box->icon() == QMessageBox::Critical ? "stop" : "another"},
      {"buttons", buttons},
      {"modal", box->isModal() && box->windowModality() == Qt::ApplicationModal}};
  const QJsonObject parts = expected.toObject();
  for (auto part = parts.begin(); part != parts.end(); ++part)
    Compare(differences, "the error box's " + part.key(), shown.value(part.key()), part.value());
}

// The window's program, started from the file that the scenarios name (in this program's
// folder), which gives the application title.
int main(int argc, char* argv[]) {
  rumbalis::PutFloatingPointEnvironmentInForce();
  const ScenarioTable table(QStringLiteral(RUMBALIS_SCENARIOS));
  const QString startedAs = table.StartedAs();
  QByteArray program = argv[0];
  if (!startedAs.isEmpty()) program = (QFileInfo(argv[0]).path() + '/' + startedAs).toLocal8Bit();
  char* programArguments[] = {program.data(), nullptr};
  rumbalis::Application application(1, programArguments);
  WindowScenariosTest test(table);
  return QTest::qExec(&test, argc, argv);
}

#include "window_scenarios_test.moc"
