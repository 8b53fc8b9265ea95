/*
 * Both calls do nothing on POSIX, where descriptors have no text mode.
 */
#include "cli/platform/standard_streams.h"

namespace rumbalis::cli::platform {

void PrepareStandardStreams() {}
void FinishStandardStreams() {}

}  // namespace rumbalis::cli::platform
