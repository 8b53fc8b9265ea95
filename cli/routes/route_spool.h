// A route's points as its reading gave them, kept for the calculation so that a route file is
// parsed once: the checking pass records them here, and the calculation pass replays them.
// Each is kept compactly (its texts, its line as the step from the previous one, a name equal
// to the previous point's as a flag), in memory up to a bound and beyond it in an unnamed
// temporary file (see SpooledBytes), so that a route of any length takes the same memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/routes/route_points.h"
#include "cli/routes/spool_records.h"
#include "cli/spooled_bytes.h"

namespace rumbalis::cli {

class RouteSpool : public RouteVisitor {
 public:
  static constexpr std::size_t kMostInMemory = 1 << 18;

  explicit RouteSpool(std::size_t most_in_memory = kMostInMemory)
      : bytes_(most_in_memory, SpooledBytes::Failure::kInput), writer_(bytes_) {}

  // Recording; raises InputError when the temporary file cannot be made or written.
  void BeginLine() override;
  void LinePoint(const RoutePoint& point) override;
  void LoosePoint(const RoutePoint& point) override;

  // Gives `visitor` what was recorded, in order (skipped geometries are not kept). Once only.
  void Replay(RouteVisitor& visitor);

 private:
  void Record(unsigned char kind, const RoutePoint& point);

  SpooledBytes bytes_;
  RecordWriter writer_;
  std::uint64_t last_line_ = 0;
  std::string last_name_;
  bool has_last_name_ = true;  // false after a long name, which is not kept
};

}  // namespace rumbalis::cli
