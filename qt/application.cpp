#include "qt/application.h"

#include <QIcon>
#include <QString>
#include <QWidget>
#include <string>

#include "window/application_title.h"

namespace rumbalis {
namespace {

char no_name[] = "";  // for a program started without even its name

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 72, 96, 128})
    icon.addFile(QString(":/icons/rumbalis-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace

Application::Application(int argc, char** argv)
    : ProgramNameOnly(argc > 0 && argv[0] != nullptr ? argv[0] : no_name),
      QApplication(argc_, argv_) {
  // Not the display name, which Qt would append to every window caption. The program file's
  // name is in the system's encoding; the title rule works on UTF-8.
  const QByteArray path = QString::fromLocal8Bit(argc > 0 ? argv[0] : "").toUtf8();
  const std::string title = window::ApplicationTitle({path.constData(), std::size_t(path.size())});
  setApplicationName(QString::fromStdString(title));
  setWindowIcon(ProgramIcon());
  // The classic look draws the group box caption in the window font (Fusion makes it bold) and
  // gives the window the button-face colour.
  setStyle(QStringLiteral("Windows"));
}

void Application::Run(QWidget& mainWindow) {
  // A plain show(): a maximised or minimised start is the window manager's to apply.
  mainWindow.show();
  exec();
}

}  // namespace rumbalis
