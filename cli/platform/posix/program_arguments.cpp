/*
 * Points at argv's own strings after the first, so converted_ stays empty.
 */
#include "cli/platform/program_arguments.h"

namespace rumbalis::cli::platform {

ProgramArguments::ProgramArguments(int argc, char** argv) : pointers_(argv + 1, argv + argc) {}

}  // namespace rumbalis::cli::platform
