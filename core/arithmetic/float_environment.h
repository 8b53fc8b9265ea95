// The floating-point settings under which all arithmetic of the program runs: 64-bit significand,
// round to nearest with ties to even, no hardware traps. The conditions that count as errors
// (invalid operation, division by zero, overflow) are detected from the results themselves by
// checked_arithmetic.h, so no status flag is read and no signal handler is needed.
#pragma once

namespace rumbalis {

// Puts the settings in force and clears any pending condition. Called at program start and
// before each error is raised.
void PutFloatingPointEnvironmentInForce();

// True when the x87 unit and SSE unit run with exactly these settings.
bool FloatingPointEnvironmentInForce();

}  // namespace rumbalis
