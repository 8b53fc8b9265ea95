/*
 * Does nothing, since POSIX descriptors carry bytes unchanged.
 */
#include "cli/platform/standard_streams.h"

namespace rumbalis::cli::platform {

void TakeStandardStreamsAsBytes() {}

}  // namespace rumbalis::cli::platform
