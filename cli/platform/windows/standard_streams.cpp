/*
 * Sets the standard descriptors to binary mode and keeps a ConsoleOutput for output and error
 * where each is a console, in an array that StandardConsole looks up by descriptor; until
 * PrepareStandardStreams has run, it answers null.
 */
#include "cli/platform/standard_streams.h"

#include <fcntl.h>
#include <io.h>

#include <optional>

#include "cli/platform/file_io.h"
#include "cli/platform/windows/console_output.h"

namespace rumbalis::cli::platform {
namespace {

// Standard output's and standard error's consoles, by descriptor; found once, at the start.
std::optional<ConsoleOutput> consoles[kStandardError + 1];

}  // namespace

void PrepareStandardStreams() {
  for (const int fd : {kStandardInput, kStandardOutput, kStandardError}) _setmode(fd, _O_BINARY);
  for (const int fd : {kStandardOutput, kStandardError}) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (ConsoleOutput::IsConsole(handle)) consoles[fd].emplace(handle);
  }
}

void FinishStandardStreams() {
  for (std::optional<ConsoleOutput>& console : consoles) {
    if (console) console->Finish();
  }
}

ConsoleOutput* StandardConsole(int fd) {
  // The range comes first because it guards the index: a descriptor above kStandardError would
  // reach past the array.
  if (fd < kStandardOutput || fd > kStandardError || !consoles[fd]) return nullptr;
  return &*consoles[fd];
}

}  // namespace rumbalis::cli::platform
