// How rumbalis-cli ends when the reader of its output has gone (a closed pipe): quietly, with
// no message, as a pipe's writer ends. On POSIX systems that is by SIGPIPE, whatever
// disposition the program inherited (a shell then reports status 141, 128 + 13). Windows has
// no such signal: the program exits with status 141 itself, so that scripts see the same.
#pragma once

namespace rumbalis::cli::platform {

[[noreturn]] void EndForClosedPipe();

}  // namespace rumbalis::cli::platform
