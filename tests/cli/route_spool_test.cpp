// A route's points kept by RouteSpool come back as they were given, in order, from memory or
// from its temporary file: lines, points of lines, loose points, their texts byte for byte
// (long ones too), names given again or changed, and lines in any order.
#include "cli/routes/route_spool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using rumbalis::cli::RoutePoint;
using rumbalis::cli::RouteSpool;
using rumbalis::cli::RouteVisitor;

struct Event {
  char Kind;  // 'B' begins a line, 'P' a point of it, 'L' a loose point
  std::string Lon, Lat, Name;
  std::uint64_t Line = 0;
  bool operator==(const Event&) const = default;
};

void PrintTo(const Event& event, std::ostream* os) {
  *os << event.Kind << " " << ::testing::PrintToString(event.Lon) << " "
      << ::testing::PrintToString(event.Lat) << " name of " << event.Name.size() << " bytes, line "
      << event.Line;
}

class Recorder : public RouteVisitor {
 public:
  void BeginLine() override { events.push_back({'B', {}, {}, {}, 0}); }
  void LinePoint(const RoutePoint& point) override { Add('P', point); }
  void LoosePoint(const RoutePoint& point) override { Add('L', point); }

  std::vector<Event> events;

 private:
  void Add(char kind, const RoutePoint& point) {
    events.push_back({kind, std::string(point.Lon), std::string(point.Lat), std::string(point.Name),
                      point.Line});
  }
};

void Give(RouteVisitor& visitor, const Event& event) {
  const RoutePoint point{event.Lon, event.Lat, event.Name, event.Line};
  if (event.Kind == 'B') return visitor.BeginLine();
  event.Kind == 'P' ? visitor.LinePoint(point) : visitor.LoosePoint(point);
}

std::vector<Event> Route() {
  const std::uint64_t kLastLine = std::numeric_limits<std::uint64_t>::max();
  const std::string long_name(70000, 'N');
  std::vector<Event> route = {
      {'L', "-58.5", "-34.6", "", 3},
      {'L', "-58.49", "-34.595", "Hito", 4},
      {'B', {}, {}, {}, 0},
      {'P', "1", "2", "Hito", 9},  // the previous point's name
      {'P', "-0.50", "0.000", "", 9},
      {'P', "", "", "", 1},  // empty texts, and a line before the previous one
      {'P', std::string("a\0b", 3), "\xFF\x80", " Norte & Sur ", kLastLine},
      {'B', {}, {}, {}, 0},
      {'B', {}, {}, {}, 0},
      {'P', std::string(300, '7'), "0", long_name, 20},
      {'P', "1", "1", long_name, 21},  // a long name given again
      {'L', "5", "6", "", 0},
  };
  for (std::uint64_t i = 0; i < 2000; ++i) {
    route.push_back({'P', "-58." + std::to_string(i), "-34." + std::to_string(i * 7),
                     i % 3 ? "" : "P" + std::to_string(i), 100 + i * 4});
  }
  return route;
}

void ExpectSameAfterReplay(RouteSpool& spool) {
  const std::vector<Event> route = Route();
  for (const Event& event : route) Give(spool, event);
  Recorder recorder;
  spool.Replay(recorder);
  ASSERT_EQ(recorder.events.size(), route.size());
  for (std::size_t i = 0; i < route.size(); ++i) EXPECT_EQ(recorder.events[i], route[i]) << i;
}

TEST(RouteSpoolTest, ReplaysWhatItKeptInMemory) {
  RouteSpool spool(1 << 20);
  ExpectSameAfterReplay(spool);
}

// A bound of a few bytes: most records run across the chunks read back from the file.
TEST(RouteSpoolTest, ReplaysWhatItKeptInItsTemporaryFile) {
  for (const std::size_t bound : {1, 5, 1000}) {
    SCOPED_TRACE(bound);
    RouteSpool spool(bound);
    ExpectSameAfterReplay(spool);
  }
}

TEST(RouteSpoolTest, AnEmptySpoolReplaysNothing) {
  RouteSpool spool;
  Recorder recorder;
  spool.Replay(recorder);
  EXPECT_TRUE(recorder.events.empty());
}

}  // namespace
