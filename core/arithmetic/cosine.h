// The cosine of an extended real, correctly rounded.
#pragma once

#include "core/arithmetic/extended_real.h"

namespace rumbalis {

// cos(x) rounded to the nearest extended real, ties to even, for every finite |x| < 2^63;
// cos(-x) = cos(x) and cos(+-0) = 1. Finite arguments with |x| >= 2^63 give +0, as the
// program treats them. An infinity is an invalid operation and gives the x87 default NaN
// (sign set, exponent 0x7FFF, significand 0xC000000000000000), as do the encodings the x87
// unit refuses (unnormals, pseudo-infinities, pseudo-NaNs); a NaN comes back quiet.
Extended Cos(Extended x);

}  // namespace rumbalis
