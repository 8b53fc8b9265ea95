// The positions of a GeoJSON geometry whose "type" comes after its "coordinates", kept until
// the type says what they are: in memory up to a bound, beyond it in an unnamed temporary file
// (see SpooledBytes), so that a geometry of any length takes the same memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "cli/routes/route_file_error.h"
#include "cli/routes/spool_records.h"
#include "cli/spooled_bytes.h"

namespace rumbalis::cli {

// A position (an array of numbers) as a geometry's coordinates give it.
struct CoordinatesPosition {
  std::string Lon;  // its first two numbers' texts
  std::string Lat;
  FilePosition At;            // where its array starts
  std::uint64_t Depth = 0;    // how deep in the coordinates: the coordinates themselves are 0
  std::uint64_t Group = 0;    // which array at depth 1 holds it (a MultiLineString's line)
  std::uint64_t Numbers = 0;  // how many numbers it has (held: 2 stands for two or more)
};

class HeldPositions {
 public:
  static constexpr std::size_t kMostInMemory = 1 << 16;

  explicit HeldPositions(std::size_t most_in_memory = kMostInMemory)
      : bytes_(most_in_memory, SpooledBytes::Failure::kInput), writer_(bytes_) {}

  // Raises InputError when the temporary file cannot be made or written.
  void Hold(const CoordinatesPosition& position);
  // Gives `take` each position held, in order. Once only.
  void Release(const std::function<void(const CoordinatesPosition&)>& take);

 private:
  SpooledBytes bytes_;
  RecordWriter writer_;
};

}  // namespace rumbalis::cli
