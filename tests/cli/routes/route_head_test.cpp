// The start of a route file, read through a pipe in pieces of every size: the kind it tells
// and the first line it shows are the same however the pipe splits the bytes (a byte order
// mark that comes alone, blanks that fill the reader's buffer), and every byte still comes
// back, in order, from the first.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "cli/routes/byte_input.h"
#include "cli/routes/route_file.h"

namespace rumbalis::cli {
namespace {

struct Read {
  RouteFileKind Kind = RouteFileKind::kText;
  std::string Line;
  bool Empty = false;
  std::string All;
};

// Writes each piece once the reader has taken the one before, so that each read takes at
// most one piece.
Read ThroughPipe(const std::vector<std::string>& pieces) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
  std::thread writer([&] {
    for (const std::string& piece : pieces) {
      int waiting = 1;
      while (ioctl(fds[0], FIONREAD, &waiting) == 0 && waiting > 0) sched_yield();
      for (std::size_t done = 0; done < piece.size();) {
        const ssize_t n = write(fds[1], piece.data() + done, piece.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
    }
    close(fds[1]);
  });
  Read read;
  ByteInput input(fds[0]);
  const RouteHead head = input.Start();
  read.Kind = KindOfRouteFile(head);
  read.Line.assign(head.Line);
  read.Empty = head.Empty;
  for (std::string_view chunk = input.Next(); !chunk.empty(); chunk = input.Next()) {
    read.All.append(chunk);
  }
  writer.join();
  close(fds[0]);
  return read;
}

struct HeadCase {
  const char* Label;
  std::string Bytes;
  RouteFileKind Kind;
  std::string Line;  // the head's line
};

// Whole; each byte of the first dozen alone; and cut in two at each of those bytes and
// around where the blanks end.
void ExpectTheSameHoweverThePipeSplits(const HeadCase& c) {
  std::vector<std::vector<std::string>> splits = {{c.Bytes}};
  std::vector<std::string> bytewise;
  const std::size_t few = std::min<std::size_t>(c.Bytes.size(), 12);
  for (std::size_t i = 0; i < few; ++i) bytewise.emplace_back(1, c.Bytes[i]);
  bytewise.push_back(c.Bytes.substr(few));
  splits.push_back(bytewise);
  std::vector<std::size_t> cuts;
  for (std::size_t i = 1; i < few; ++i) cuts.push_back(i);
  const std::size_t content = c.Bytes.find_first_not_of(std::string(" \t\r\n\0", 5));
  for (const std::size_t around : {content - 1, content, content + 1, content + 2}) {
    if (content != std::string::npos && around > 0 && around < c.Bytes.size()) {
      cuts.push_back(around);
    }
  }
  for (const std::size_t cut : cuts)
    splits.push_back({c.Bytes.substr(0, cut), c.Bytes.substr(cut)});
  for (const auto& pieces : splits) {
    const Read read = ThroughPipe(pieces);
    SCOPED_TRACE("first piece of " + std::to_string(pieces[0].size()) + " bytes, " +
                 std::to_string(pieces.size()) + " pieces");
    EXPECT_EQ(read.Kind, c.Kind);
    EXPECT_EQ(read.Line, c.Line);
    EXPECT_EQ(read.Empty, c.Bytes.empty());
    EXPECT_TRUE(read.All == c.Bytes) << read.All.size() << " bytes back of " << c.Bytes.size();
  }
}

const std::string kGpx = "<gpx><wpt lat='1' lon='2'/></gpx>";

std::string Utf16LittleEndian(const std::string& ascii) {
  std::string bytes;
  for (const char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

std::string Utf16BigEndian(const std::string& ascii) {
  std::string bytes;
  for (const char c : ascii) bytes += std::string{'\0', c};
  return bytes;
}

const std::vector<HeadCase> kStarts = {
    HeadCase{"Gpx", kGpx + "\n", RouteFileKind::kXml, kGpx},
    HeadCase{"GpxAfterMark", "\xEF\xBB\xBF" + kGpx, RouteFileKind::kXml, kGpx},
    // More blanks than the reader's buffer holds, a line end among them.
    HeadCase{"GpxAfterManyBlanks", std::string(65536, ' ') + "\r\n" + kGpx, RouteFileKind::kXml,
             kGpx},
    HeadCase{"GpxAfterMarkAndBlanks", "\xEF\xBB\xBF" + std::string(200000, '\n') + kGpx,
             RouteFileKind::kXml, kGpx},
    HeadCase{"Utf16WithMark", "\xFF\xFE" + Utf16LittleEndian("\n " + kGpx), RouteFileKind::kXml,
             Utf16LittleEndian(kGpx)},
    HeadCase{"Utf16BigEndianWithoutMark", Utf16BigEndian("<?xml version='1.0'?>\n" + kGpx),
             RouteFileKind::kXml, Utf16BigEndian("<?xml version='1.0'?>")},
    HeadCase{"Utf16AfterManyBlanks", Utf16LittleEndian(std::string(40000, ' ') + kGpx),
             RouteFileKind::kXml, Utf16LittleEndian(kGpx)},
    HeadCase{"Utf16Text", "\xFF\xFE" + Utf16LittleEndian("1 2 A\r\n3 4 B\r\n"),
             RouteFileKind::kUtf16, Utf16LittleEndian("1 2 A\r")},
    HeadCase{"Json", "\n\n  {\"type\": \"Point\",\n \"coordinates\": [1, 2]}", RouteFileKind::kJson,
             "{\"type\": \"Point\","},
    HeadCase{"Zip", std::string("PK\x03\x04\x14\0\0\0\x08\0", 10) + "doc.kml", RouteFileKind::kZip,
             std::string("PK\x03\x04\x14\0\0\0\x08\0", 10) + "doc.kml"},
    HeadCase{"TextAfterMark", "\xEF\xBB\xBF-58.5 -34.6\n-58.49 -34.595 Hito\n",
             RouteFileKind::kText, "-58.5 -34.6"},
    HeadCase{"CommentFirst", "  # a route\n1 2\n3 4\n", RouteFileKind::kText, "# a route"},
    HeadCase{"LongFirstLine", "1 2 " + std::string(10000, 'n') + "\n3 4\n", RouteFileKind::kText,
             "1 2 " + std::string(4092, 'n')},
    HeadCase{"Nuls", std::string(1000, '\0'), RouteFileKind::kText, std::string(1000, '\0')},
    HeadCase{"Blanks", std::string(70000, '\t'), RouteFileKind::kText, ""},
    HeadCase{"Empty", "", RouteFileKind::kText, ""}};

// (The cases of a table run in one test: each test is a process of its own.)
TEST(RouteHeadTest, IsTheSameHoweverThePipeSplitsTheBytes) {
  for (const HeadCase& c : kStarts) {
    SCOPED_TRACE(c.Label);
    ExpectTheSameHoweverThePipeSplits(c);
  }
}

}  // namespace
}  // namespace rumbalis::cli
