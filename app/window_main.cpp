// rumbalis: the program with its one window.
#include "core/arithmetic/float_environment.h"
#include "ui/application.h"
#include "ui/unit7.h"

int main(int argc, char* argv[]) {
  rumbalis::PutFloatingPointEnvironmentInForce();
  rumbalis::Application application(argc, argv);
  TForm1 Form1;
  application.Run(Form1);
  return 0;
}
