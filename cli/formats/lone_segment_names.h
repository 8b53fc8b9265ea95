// The names of a single segment's start and arrival, as the window calls them, for the
// formats that show them.
#pragma once

#include <string_view>

namespace rumbalis::cli {

inline constexpr std::string_view kLoneStartName = "Punto Inicial";
inline constexpr std::string_view kLoneArrivalName = "Punto Llegada";

}  // namespace rumbalis::cli
