#pragma once

#include <span>

namespace rumbalis::cli {

// Runs rumbalis-cli on its arguments (without the program name), writing to the given
// standard output and standard error descriptors. Returns the exit status.
int RunCli(std::span<const char* const> arguments, int out_fd, int err_fd);

}  // namespace rumbalis::cli
