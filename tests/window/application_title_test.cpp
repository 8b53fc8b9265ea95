// The application title rule, from the program file's path.
#include "ui/application_title.h"

#include <QTest>

class ApplicationTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void title_data();
  void title();
};

void ApplicationTitleTest::title_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");
  QTest::newRow("upper case with extension") << "C:\\Programas\\TRAMOS.EXE"
                                             << "Tramos";
  QTest::newRow("cut at the first point") << "my.seg.tool.exe"
                                          << "my";
  QTest::newRow("first character keeps its case") << "/usr/bin/rumbalis"
                                                  << "rumbalis";
  QTest::newRow("the installed window program")
      << "/usr/bin/" RUMBALIS_WINDOW_FILE_NAME << "rumbalis";
  QTest::newRow("last of either separator") << "C:\\a/b\\Rumbalis_V1.exe"
                                            << "Rumbalis_v1";
  QTest::newRow("point in a folder name") << "/opt/r.1/Rumbalis"
                                          << "Rumbalis";
  QTest::newRow("accented letters") << QStringLiteral("/opt/ÁRBOL.bin") << QStringLiteral("Árbol");
  QTest::newRow("nothing before the point") << "/home/u/.rumbalis"
                                            << "";
  QTest::newRow("empty path") << ""
                              << "";
  QTest::newRow("at most 255 characters") << "/x/" + QString(300, u'A') << "A" + QString(254, u'a');
}

void ApplicationTitleTest::title() {
  QFETCH(QString, path);
  QFETCH(QString, title);
  QCOMPARE(rumbalis::ApplicationTitle(path), title);
}

QTEST_APPLESS_MAIN(ApplicationTitleTest)
#include "application_title_test.moc"
