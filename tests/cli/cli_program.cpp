#include "tests/cli/cli_program.h"

#include <chrono>
#include <cstdio>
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

// Wine reports on standard error a thread whose call to its server the program's exit cut
// short ("wine client error:..."), a closed pipe's quick exit, say: wine's words, not the
// program's, and no Windows system says them.
void RemoveWineReports(std::string& err) {
  const std::string_view report = "wine client error:";
  for (std::size_t at = err.find(report); at != std::string::npos; at = err.find(report, at)) {
    const std::size_t line_end = err.find('\n', at);
    err.erase(at, line_end == std::string::npos ? std::string::npos : line_end + 1 - at);
  }
}

constexpr std::chrono::seconds kStartedWithin{1};

// Wine's loader now and then fails its own check as wine's process ends, after the program has
// ended and written all it writes ("Inconsistency detected by ld.so: dl-fini.c..."), and the
// status is then 127, the loader's, instead of the program's.
bool WineFailedAtItsEnd(const ProgramResult& result) {
  return result.ExitStatus == 127 &&
         result.Err.find("Inconsistency detected by ld.so:") != std::string::npos;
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
  const bool launched = Environment("RUMBALIS_CLI_LAUNCHER") != nullptr;
  const auto started = std::chrono::steady_clock::now();
  ProgramResult result = RunProgram(program, command, setup);
  // Wine now and then ends a program as it starts: status 1, no output, within a second. That
  // start, and that alone, is made once more; rumbalis-cli writes why whenever it ends with 1.
  if (launched && result.ExitStatus == 1 && result.Out.empty() && result.Err.empty() &&
      setup.OutputPath.empty() && std::chrono::steady_clock::now() - started < kStartedWithin) {
    std::fprintf(stderr, "%s ended as it started (status 1, no output): starting it once more\n",
                 program.c_str());
    result = RunProgram(program, command, setup);
  } else if (launched && WineFailedAtItsEnd(result)) {
    std::fprintf(stderr,
                 "%s: wine's loader failed as wine ended (status 127): running it once more\n",
                 program.c_str());
    result = RunProgram(program, command, setup);
  }
  if (launched) RemoveWineReports(result.Err);
  return result;
}

ProgramResult RunCliProgram(const std::vector<std::string>& arguments, const std::string& input) {
  ProgramSetup setup;
  setup.Input = input;
  return RunCliProgram(arguments, setup);
}

}  // namespace rumbalis::testing
