// The program's arguments after its name, as texts for RunCli: on Windows, which hands a
// program its arguments in UTF-16, converted to UTF-8, so that names in any language arrive
// whole; elsewhere the bytes given, unchanged.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace rumbalis::cli::platform {

class ProgramArguments {
 public:
  ProgramArguments(int argc, char** argv);

  std::span<const char* const> AfterProgramName() const { return pointers_; }

 private:
  std::vector<std::string> converted_;  // the texts, where the system's had to be converted
  std::vector<const char*> pointers_;
};

}  // namespace rumbalis::cli::platform
