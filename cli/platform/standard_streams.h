// Standard input, output and error carry bytes as they are: on Windows, whose C runtime would
// otherwise turn each line feed written into a carriage return and a line feed, and end its
// input at a Ctrl-Z byte, they are switched to binary mode. Elsewhere there is nothing to do.
#pragma once

namespace rumbalis::cli::platform {

void TakeStandardStreamsAsBytes();

}  // namespace rumbalis::cli::platform
