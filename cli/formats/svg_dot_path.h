// The markers of a long list as one path of dots: each dot a stroke of no length with round
// caps, written as a move from the dot before in whole hundredths of a pixel, so that every
// dot lies exactly where a separate element would put it and the text stays short. A marker
// that lands on the dot before draws nothing new and is not written again.
#pragma once

#include <cstdint>
#include <string>

#include "cli/formats/map_view.h"
#include "cli/output_buffer.h"

namespace rumbalis::cli {

class SvgDotPath {
 public:
  explicit SvgDotPath(OutputBuffer& out) : out_(out) {}

  void Add(PixelPoint at);  // the first dot opens the path
  void End();               // closes the path, if a dot opened it

 private:
  OutputBuffer& out_;
  bool open_ = false;
  std::int64_t x_ = 0;  // the dot before, in hundredths of a pixel
  std::int64_t y_ = 0;
  std::string text_;  // one dot's text, reused
};

}  // namespace rumbalis::cli
