/*
 * Ends the process by SIGPIPE's default action, or by _exit when the signal is blocked.
 */
#include "cli/platform/closed_pipe.h"

#include <unistd.h>

#include <csignal>

namespace rumbalis::cli::platform {

void EndForClosedPipe() {
  std::signal(SIGPIPE, SIG_DFL);
  std::raise(SIGPIPE);
  _exit(128 + SIGPIPE);
}

}  // namespace rumbalis::cli::platform
