#include <unistd.h>

#include <span>

#include "cli/processor_placement.h"
#include "cli/run_cli.h"

int main(int argc, char** argv) {
  rumbalis::PlaceHelperThreadsOnOtherProcessors();
  return rumbalis::cli::RunCli(std::span<const char* const>(argv + 1, argc - 1), STDOUT_FILENO,
                               STDERR_FILENO);
}
