// What ends a run of rumbalis-cli early, each kind with its exit status. A floating-point
// error is no such end: it is reported and the run goes on (see RunSegment).
#pragma once

#include <stdexcept>

namespace rumbalis::cli {

// A wrong combination or number of arguments, or a route line that is not a waypoint.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The route cannot be read (or its points kept for the calculation).
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The output cannot be written (a full disk, say). A reader that went away (a closed pipe) is
// not an error: the program then ends quietly, as a pipe's writer does.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The exit statuses, as --help documents them.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitCalculationError = 1;  // a floating-point error in some segment
inline constexpr int kExitUsage = 2;             // UsageError and InputError
inline constexpr int kExitOutputError = 3;       // OutputError
inline constexpr int kExitInternalError = 4;     // memory ran out, or anything unforeseen

}  // namespace rumbalis::cli
