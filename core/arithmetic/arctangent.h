// The arctangent of an extended real, correctly rounded.
#pragma once

#include "core/arithmetic/extended_real.h"

namespace rumbalis {

// atan(x) rounded to the nearest extended real, ties to even, for every argument: zeros keep
// their sign, tiny arguments (subnormals included) give x itself, the infinities give the
// nearest extended real to +-pi/2, and atan(-x) = -atan(x). A NaN comes back quiet; the
// encodings the x87 unit refuses (unnormals, pseudo-infinities, pseudo-NaNs) give the x87
// default NaN.
Extended ArcTan(Extended x);

}  // namespace rumbalis
