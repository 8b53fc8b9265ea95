/*
 * Passes the arguments after the program name to RunCli, returning its status.
 */
#include <unistd.h>

#include <span>

#include "run_cli.h"

int main(int argc, char** argv) {
  return rumbalis::cli::RunCli(std::span<const char* const>(argv + 1, argc - 1), STDOUT_FILENO,
                               STDERR_FILENO);
}
