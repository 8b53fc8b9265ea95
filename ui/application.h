// The application object: the title from the program file's name, the program's icon, the look
// of the controls, and the message loop.
#pragma once

#include <QApplication>

namespace rumbalis {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  // Shows the main window and runs the message loop until the window is closed.
  void Run(QWidget& mainWindow);
};

}  // namespace rumbalis
