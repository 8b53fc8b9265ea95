#include "cli/routes/held_positions.h"

#include <algorithm>

namespace rumbalis::cli {

// A record: the depth, the group, the count of numbers (2 for two or more: only that many are
// kept), the line, the column, the two texts.
void HeldPositions::Hold(const CoordinatesPosition& position) {
  writer_.Number(position.Depth);
  writer_.Number(position.Group);
  writer_.Number(std::min<std::uint64_t>(position.Numbers, 2));
  writer_.Number(position.At.Line);
  writer_.Number(position.At.Column);
  writer_.Text(position.Lon);
  writer_.Text(position.Lat);
  writer_.End();
}

void HeldPositions::Release(const std::function<void(const CoordinatesPosition&)>& take) {
  RecordReader reader(bytes_);
  CoordinatesPosition position;
  while (!reader.AtEnd()) {
    position.Depth = reader.Number();
    position.Group = reader.Number();
    position.Numbers = reader.Number();
    position.At.Line = reader.Number();
    position.At.Column = reader.Number();
    reader.Text(position.Lon);
    reader.Text(position.Lat);
    take(position);
  }
}

}  // namespace rumbalis::cli
