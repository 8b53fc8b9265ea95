// The graticule of the picture's map: meridians and parallels at a round step of degrees,
// 80 pixels apart or more, each labelled with its degrees.
#pragma once

#include <string>

#include "cli/formats/map_view.h"

namespace rumbalis::cli {

std::string Graticule(const MapView& view);

}  // namespace rumbalis::cli
