// The floating-point settings of the processor while the program runs. The extended arithmetic
// is done in whole numbers, always rounding to nearest with ties to even; the settings matter
// for the doubles that hold stored values: round to nearest, no traps, no flush of tiny values
// to zero. The conditions that count as errors (invalid operation, division by zero, overflow)
// are detected from the results themselves by checked_arithmetic.h, so no status flag is read
// and no signal handler is needed.
#pragma once

namespace rumbalis {

// Puts the settings in force and clears any pending condition. Called at program start, on
// each thread that calculates, and before each error is raised.
void PutFloatingPointEnvironmentInForce();

// True when the processor runs with exactly these settings.
bool FloatingPointEnvironmentInForce();

}  // namespace rumbalis
