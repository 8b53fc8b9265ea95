#include "tests/cli/cli_program.h"

#include <cstdlib>
#include <iterator>
#include <string_view>

#include "tests/cli/built_cli_command.h"  // made by CMake

namespace rumbalis::testing {
namespace {

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::vector<std::string> CliCommand() {
  const char* program = Environment("RUMBALIS_CLI");
  if (program == nullptr) return {std::begin(kBuiltCliCommand), std::end(kBuiltCliCommand)};
  std::vector<std::string> command;
  if (const char* launcher = Environment("RUMBALIS_CLI_LAUNCHER")) command.push_back(launcher);
  command.push_back(program);
  return command;
}

bool CliRunsOnWindows() {
  const char* system =
      Environment("RUMBALIS_CLI") ? Environment("RUMBALIS_CLI_SYSTEM") : kBuiltCliSystem;
  return system != nullptr && std::string_view(system) == "Windows";
}

ProgramResult RunCliProgram(const std::vector<std::string>& arguments, const ProgramSetup& setup) {
  std::vector<std::string> command = CliCommand();
  const std::string program = command.front();
  command.erase(command.begin());
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunProgram(program, command, setup);
}

ProgramResult RunCliProgram(const std::vector<std::string>& arguments, const std::string& input) {
  ProgramSetup setup;
  setup.Input = input;
  return RunCliProgram(arguments, setup);
}

}  // namespace rumbalis::testing
