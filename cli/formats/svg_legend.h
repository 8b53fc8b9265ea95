// The scale bar and the north arrow, at the right of the caption band below the map.
#pragma once

#include <string>

#include "cli/formats/map_view.h"

namespace rumbalis::cli {

// A bar of a round number of kilometres, at most 160 pixels long, labelled with its length,
// and an arrow pointing north (up, as in every view).
std::string Legend(const MapView& view);

}  // namespace rumbalis::cli
