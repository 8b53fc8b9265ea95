/*
 * Does nothing, which leaves the placing of helper threads to the system.
 */
#include "cli/platform/processor_placement.h"

namespace rumbalis::cli::platform {

void PlaceHelperThreadsOnOtherProcessors() {}

}  // namespace rumbalis::cli::platform
