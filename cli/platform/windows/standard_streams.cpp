/*
 * Switches the C runtime's three standard descriptors to binary mode, which affects only the reads
 * and writes made afterwards.
 */
#include "cli/platform/standard_streams.h"

#include <fcntl.h>
#include <io.h>

#include "cli/platform/file_io.h"

namespace rumbalis::cli::platform {

void TakeStandardStreamsAsBytes() {
  for (const int fd : {kStandardInput, kStandardOutput, kStandardError}) _setmode(fd, _O_BINARY);
}

}  // namespace rumbalis::cli::platform
