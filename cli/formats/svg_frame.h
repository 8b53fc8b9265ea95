// The fixed frame of the picture: the document's start with its style sheet, the map's
// ground (the globe, and the grey beyond its edges) and its graticule, and the document's end.
// The caption band below the map holds the caption's lines, the scale bar and the north arrow.
#pragma once

#include <string>
#include <string_view>

#include "cli/formats/map_view.h"

namespace rumbalis::cli {

inline constexpr double kCaptionHeight = 150;  // pixels: room for seven lines
inline constexpr double kCaptionLeft = 12;
inline constexpr double kCaptionFirstLine = 26;  // below the map's bottom edge
inline constexpr double kCaptionLineHeight = 18;

std::string PictureStart(const MapView& view);
inline constexpr std::string_view kPictureEnd = "</svg>\n";

}  // namespace rumbalis::cli
