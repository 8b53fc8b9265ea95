// The readers of GeoJSON and CSV given a file's bytes in chunks that end anywhere after its
// first line, as a pipe may hand them over: the same points, names, lines and messages as from
// one chunk. (The kind of a file is told from its whole first line, which ByteInput::Start
// waits for.) A socket of packets (SOCK_SEQPACKET) hands each write to one read, so that the
// chunks are the test's.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <exception>
#include <string>
#include <vector>

#include "cli/routes/byte_input.h"
#include "cli/routes/route_file.h"

namespace rumbalis::cli {
namespace {

// What a reading gives, one line of text per event.
class RecordedRoute : public RouteVisitor {
 public:
  void BeginLine() override { text += "line\n"; }
  void LinePoint(const RoutePoint& point) override { Add("point", point); }
  void LoosePoint(const RoutePoint& point) override { Add("loose", point); }
  void SkippedGeometry(std::string_view kind) override { text += "skipped " + std::string(kind); }
  std::string text;

 private:
  void Add(const char* kind, const RoutePoint& point) {
    text += std::string(kind) + " [" + std::string(point.Lon) + "] [" + std::string(point.Lat) +
            "] [" + std::string(point.Name) + "] " + std::to_string(point.Line) + "\n";
  }
};

// The route read from `bytes` handed over in chunks that end at `cuts`, or its error.
std::string ReadInChunks(const std::string& bytes, const std::vector<std::size_t>& cuts) {
  int sockets[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets) != 0) {
    ADD_FAILURE() << "no socket pair";
    return {};
  }
  std::size_t from = 0;
  for (std::size_t cut : cuts) {
    EXPECT_EQ(write(sockets[1], bytes.data() + from, cut - from), static_cast<ssize_t>(cut - from));
    from = cut;
  }
  EXPECT_EQ(write(sockets[1], bytes.data() + from, bytes.size() - from),
            static_cast<ssize_t>(bytes.size() - from));
  close(sockets[1]);
  RecordedRoute route;
  try {
    ByteInput input(sockets[0]);
    const RouteHead head = input.Start();
    ReadRouteFile(KindOfRouteFile(head), head, input, route);
  } catch (const std::exception& error) {
    route.text += std::string("error: ") + error.what();
  }
  close(sockets[0]);
  return route.text;
}

class SplitReads : public ::testing::TestWithParam<std::string> {};

TEST_P(SplitReads, GiveWhatOneChunkGives) {
  const std::string& file = GetParam();
  const std::string whole = ReadInChunks(file, {});
  ASSERT_NE(whole.find("point"), std::string::npos) << whole;
  std::vector<std::size_t> every_byte;
  for (std::size_t cut = file.find('\n') + 1; cut < file.size(); ++cut) {
    EXPECT_EQ(ReadInChunks(file, {cut}), whole) << "cut at " << cut;
    every_byte.push_back(cut);
  }
  EXPECT_EQ(ReadInChunks(file, every_byte), whole) << "a byte at a time";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SplitReads,
    ::testing::Values(
        "\xEF\xBB\xBF{\n\"type\":\"Feature\",\"properties\":{\"name\":\"a\\\"b\\\\\\u00f1 2\"},\n"
        "\"geometry\":{\"type\":\"LineString\",\"coordinates\":[[-58.5,-34.6e-0],\n"
        "[-0.50,1e99999],[12345678901234567890,-0]]}}",
        // A sequence whose second text is cut short: the same message.
        "\x1E{\"type\":\"Point\",\"coordinates\":[1,2]}\n\x1E{\"type\":\"Feature\",\"geometry\":"
        "{\"coordinates\":[[3,4],[5,6]],\"type\":\"LineString\"},\"properties\":{\"name\":7}}\n"
        "\x1E{\"type\":\"Point\",\"coordinates\":[7,\x1E",
        "\xEF\xBB\xBFname;lon;lat\r\n\"Inicio; "
        "\"\"sur\"\"\";-58.5;-34.6\r\n\"dos\r\nl\xC3\xADneas\";"
        " -58.49 ;-34.595\r\n\r\n;;\r\nfin;0;1e400\r\n",
        "lon,lat,name\n0,0,A\n0,1,\"B\n"),
    [](const ::testing::TestParamInfo<std::string>& info) {
      return std::string(info.index < 2 ? "GeoJson" : "Csv") + std::to_string(info.index);
    });

}  // namespace
}  // namespace rumbalis::cli
