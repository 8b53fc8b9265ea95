// What the window tests share: a freshly built window, shown and active, its controls by name,
// and a reader of the error box. Each test program starts the way the program does, so the
// application title, the style and the floating-point settings are the program's own.
#pragma once

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "core/arithmetic/float_environment.h"
#include "qt/application.h"
#include "qt/unit7.h"
#include "tests/same_text.h"

// QVERIFY for long texts (std::string or std::string_view): on a difference, SameText's short
// account of where they part. QCOMPARE shows only the first 256 characters of each text, which
// for a long list are most often the same on both sides.
#define RUMBALIS_VERIFY_SAME_TEXT(actual, expected)              \
  do {                                                           \
    const ::testing::AssertionResult same =                      \
        ::rumbalis::testing_support::SameText(actual, expected); \
    QVERIFY2(same, same.message());                              \
  } while (false)

// The executable is named "Unit7_Window.test": its application title is "Unit7_window".
#define RUMBALIS_WINDOW_TEST_MAIN(TestClass)        \
  int main(int argc, char* argv[]) {                \
    rumbalis::PutFloatingPointEnvironmentInForce(); \
    rumbalis::Application application(argc, argv);  \
    TestClass test;                                 \
    return QTest::qExec(&test, argc, argv);         \
  }

class WindowFixture : public QObject {
  Q_OBJECT

 protected:
  // Builds the window, shows it and waits until it is active. False when it never got active.
  bool OpenWindow();
  void CloseWindow() { window_.reset(); }

  QWidget& Window() { return *window_; }
  // The control of that name and kind; the test program stops when there is none.
  template <typename Control>
  Control& Find(const char* name) {
    auto* control = window_->findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("The window has no control %s of the expected kind", name);
    return *control;
  }
  // Clicks the button by the mouse; returns when its command has ended.
  void Click(const char* buttonName);

 private:
  std::unique_ptr<TForm1> window_;
};

// The plain text on the clipboard, byte for byte (line ends included).
QByteArray ClipboardBytes();

// What an error box showed.
struct ShownBox {
  QString Title;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
  bool Modal = false;
};

// Watches for the next message box while it lives, reads it and closes it with OK.
class ErrorBoxCloser {
 public:
  ErrorBoxCloser();
  const std::optional<ShownBox>& Shown() const { return shown_; }

 private:
  void CloseBoxIfOpen();

  QTimer timer_;
  std::optional<ShownBox> shown_;
};
