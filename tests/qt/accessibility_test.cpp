// What a screen reader learns of the Qt window through Qt's accessibility interface: each
// control's name (the layout's table, window/form_names.h) and role, a value label's shown text
// under its caption's name, and the error box, a modal alert with its message. Without a screen
// the platform has no accessibility bridge, so Qt sends no notices (the alert that a screen
// reader reads out as the box opens is Qt's own): what is checked is what a reader asks.
#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/qt/window_fixture.h"
#include "window/form_names.h"

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <std::size_t Count>
bool Lists(const std::array<std::string_view, Count>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The role a screen reader is told for each control that the commands work on.
QAccessible::Role RoleOf(std::string_view name) {
  namespace window = rumbalis::window;
  if (Lists(window::kFieldNames, name) || name == window::kCodeListName)
    return QAccessible::EditableText;
  if (Lists(window::kValueLabelNames, name)) return QAccessible::StaticText;
  if (Lists(window::kButtonNames, name)) return QAccessible::Button;
  return QAccessible::NoRole;
}

}  // namespace

class AccessibilityTest : public WindowFixture {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(OpenWindow()); }
  void cleanup() { CloseWindow(); }

  void eachControlHasTheTablesNameAndItsRole();
  void theControlsTheCommandsUseAllHaveNames();
  void aValueLabelReadsItsTextUnderItsCaptionsName();
  void theErrorBoxIsAModalAlertReadWhenItOpens();

 private:
  QAccessibleInterface& AccessibleOf(std::string_view name) {
    QAccessibleInterface* found =
        QAccessible::queryAccessibleInterface(&Find<QWidget>(std::string(name).c_str()));
    if (found == nullptr) qFatal("No accessible interface for %s", std::string(name).c_str());
    return *found;
  }
};

void AccessibilityTest::eachControlHasTheTablesNameAndItsRole() {
  for (const auto& [control, name] : rumbalis::window::kAccessibleNames) {
    const QByteArray which(control.data(), static_cast<qsizetype>(control.size()));
    QAccessibleInterface& accessible = AccessibleOf(control);
    QVERIFY2(accessible.role() == RoleOf(control), which);
    QCOMPARE(accessible.text(QAccessible::Name), FromUtf8(name));
  }
  // A caption keeps its own text as its name.
  QCOMPARE(AccessibleOf("Label3").text(QAccessible::Name), QStringLiteral("Longitud"));
}

void AccessibilityTest::theControlsTheCommandsUseAllHaveNames() {
  namespace window = rumbalis::window;
  std::vector<std::string_view> named = {window::kCodeListName};
  named.insert(named.end(), window::kFieldNames.begin(), window::kFieldNames.end());
  named.insert(named.end(), window::kValueLabelNames.begin(), window::kValueLabelNames.end());
  named.insert(named.end(), window::kButtonNames.begin(), window::kButtonNames.end());
  for (std::string_view control : named)
    QVERIFY2(!window::AccessibleNameOf(control).empty(), std::string(control).c_str());
}

void AccessibilityTest::aValueLabelReadsItsTextUnderItsCaptionsName() {
  const struct {
    const char* field;
    const char* text;
  } segment[] = {{"Edit1", "-58.5"},
                 {"Edit2", "-34.6"},
                 {"Edit3", "-58.49"},
                 {"Edit4", "-34.595"},
                 {"Edit6", "Hito"}};
  for (const auto& [field, text] : segment) Find<QLineEdit>(field).setText(QLatin1String(text));
  Click("Button1");
  const struct {
    const char* label;
    const char* shown;
  } results[] = {{"Label17", "   1.1"}, {"Label14", "     4"}, {"Label13", "63.4"}};
  for (const auto& [label, shown] : results) {
    QAccessibleInterface& accessible = AccessibleOf(label);
    QAccessibleTextInterface* text = accessible.textInterface();
    QVERIFY2(text != nullptr, label);
    QCOMPARE(text->text(0, text->characterCount()), QLatin1String(shown));
    QCOMPARE(accessible.text(QAccessible::Name),
             FromUtf8(rumbalis::window::AccessibleNameOf(label)));
  }
  // The caret and the characters' places, as a screen reader's review of the text asks them.
  QAccessibleTextInterface& distance = *AccessibleOf("Label17").textInterface();
  const QRect last = distance.characterRect(5);
  QVERIFY(last.width() > 0);
  QCOMPARE(distance.offsetAtPoint(last.center()), 5);
  QCOMPARE(distance.characterRect(6), QRect());
}

void AccessibilityTest::theErrorBoxIsAModalAlertReadWhenItOpens() {
  struct Read {
    QAccessible::Role Role = QAccessible::NoRole;
    QString Name;
    QString Value;
    bool Modal = false;
  } read;
  QTimer poll;
  poll.callOnTimeout([&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    poll.stop();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    read = {accessible->role(), accessible->text(QAccessible::Name),
            accessible->text(QAccessible::Value),
            box->isModal() && box->windowModality() == Qt::ApplicationModal};
    box->button(QMessageBox::Ok)->click();
  });
  poll.start(10);
  Find<QLineEdit>("Edit2").setText(QStringLiteral("0"));
  Find<QLineEdit>("Edit4").setText(QStringLiteral("1e307"));
  Click("Button1");  // returns once the box is closed
  QCOMPARE(read.Role, QAccessible::AlertMessage);
  QCOMPARE(read.Name, QStringLiteral("Unit7_window"));  // the application title
  QCOMPARE(read.Value, QStringLiteral("Floating point overflow."));
  QVERIFY(read.Modal);
}

RUMBALIS_WINDOW_TEST_MAIN(AccessibilityTest)

#include "accessibility_test.moc"
