#include "cli/platform/closed_pipe.h"

#include <cstdlib>

namespace rumbalis::cli::platform {
namespace {

// 128 + SIGPIPE (13), as a POSIX shell reports a writer that SIGPIPE ended.
constexpr int kClosedPipeStatus = 141;

}  // namespace

void EndForClosedPipe() {
  std::_Exit(kClosedPipeStatus);
}

}  // namespace rumbalis::cli::platform
