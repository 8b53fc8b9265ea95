/*
 * Runs the command line between preparing and finishing the standard streams, and exits with the
 * status RunCli returns.
 */
#include "cli/platform/file_io.h"
#include "cli/platform/processor_placement.h"
#include "cli/platform/program_arguments.h"
#include "cli/platform/standard_streams.h"
#include "cli/run_cli.h"

int main(int argc, char** argv) {
  namespace platform = rumbalis::cli::platform;
  platform::PrepareStandardStreams();
  platform::PlaceHelperThreadsOnOtherProcessors();
  // A named local, so it stays alive for the whole RunCli call.
  const platform::ProgramArguments arguments(argc, argv);
  const int status = rumbalis::cli::RunCli(arguments.AfterProgramName(), platform::kStandardOutput,
                                           platform::kStandardError);
  platform::FinishStandardStreams();
  return status;
}
