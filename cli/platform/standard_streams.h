// Standard input, output and error carry bytes as they are: on Windows, whose C runtime would
// otherwise turn each line feed written into a carriage return and a line feed, and end its
// input at a Ctrl-Z byte, they are switched to binary mode. There, standard output or error
// that is a console shows the text instead, in any script (windows/console_output.h).
// Elsewhere there is nothing to do.
#pragma once

namespace rumbalis::cli::platform {

// Before anything is read or written.
void PrepareStandardStreams();
// After the last write: a console shows what is left of a character cut short at the end.
void FinishStandardStreams();

}  // namespace rumbalis::cli::platform
