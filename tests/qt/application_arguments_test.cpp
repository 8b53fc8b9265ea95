// The program reads no command line: Qt's own options, given to the window program, change
// nothing, and the title still comes from the program file's name.
#include <QApplication>
#include <QTest>

#include "core/arithmetic/float_environment.h"
#include "qt/application.h"
#include "qt/unit7.h"

class ApplicationArgumentsTest : public QObject {
  Q_OBJECT

 private slots:
  void qtOptionsAreNotRead();
};

void ApplicationArgumentsTest::qtOptionsAreNotRead() {
  QCOMPARE(QApplication::arguments(), QStringList{"/opt/bin/TRAMOS.EXE"});
  QCOMPARE(QApplication::applicationName(), QStringLiteral("Tramos"));
  TForm1 window;
  window.show();
  QCOMPARE(window.windowTitle(), QStringLiteral("Rumbalis 1.0 Beta   (by Veltrano)"));
  QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
  QCOMPARE(qApp->styleSheet(), QString());
}

// The window program's start, with Qt's options after the program's name.
int main(int, char*[]) {
  char program[] = "/opt/bin/TRAMOS.EXE";
  char title_option[] = "-qwindowtitle";
  char title[] = "Hacked";
  char reverse[] = "-reverse";
  char style_sheet_option[] = "-stylesheet";
  char style_sheet[] = "/nonexistent/hacked.qss";
  char* arguments[] = {program,     title_option, title, reverse, style_sheet_option,
                       style_sheet, nullptr};
  rumbalis::PutFloatingPointEnvironmentInForce();
  rumbalis::Application application(6, arguments);
  ApplicationArgumentsTest test;
  return QTest::qExec(&test);
}

#include "application_arguments_test.moc"
