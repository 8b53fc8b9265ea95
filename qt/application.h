// The application object: the title from the program file's name, the program's icon, the look
// of the controls, and the message loop.
#pragma once

#include <QApplication>

namespace rumbalis {

// What Qt is given of the command line: the program's name alone. Qt would otherwise take
// options of its own from it (-qwindowtitle, -stylesheet FILE, -reverse, ...), and the
// program reads no command line. A base class, so that it exists before QApplication, which
// keeps a reference to it.
class ProgramNameOnly {
 protected:
  explicit ProgramNameOnly(char* program_name) : argv_{program_name, nullptr} {}

  int argc_ = 1;
  char* argv_[2];
};

class Application : private ProgramNameOnly, public QApplication {
 public:
  // Takes the program's arguments and uses argv[0] alone.
  Application(int argc, char** argv);

  // Shows the main window and runs the message loop until the window is closed.
  void Run(QWidget& mainWindow);
};

}  // namespace rumbalis
