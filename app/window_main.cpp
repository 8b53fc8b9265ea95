// rumbalis: the program with its one window.
#include "core/arithmetic/float_environment.h"
#include "qt/application.h"
#include "qt/unit7.h"

int main(int argc, char* argv[]) {
  rumbalis::PutFloatingPointEnvironmentInForce();
  rumbalis::Application application(argc, argv);
  TForm1 Form1;
  application.Run(Form1);
  return 0;
}
