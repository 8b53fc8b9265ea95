// rumbalis-cli --route on arbitrary bytes: a route file of any kind (a text route, GPX, KML,
// KMZ, GeoJSON and its sequences, CSV), read and calculated by the program's own pieces
// (RouteSource, the format writers), in this process.
//
// Checked:
// - the bytes read from a file and through a socket that hands them over in pieces chosen from
//   the input (as a pipe may split them) give the same: the same error, or the same points,
//   names, lines and line numbers, skipped geometries and links, and extent;
// - an error is one line of a few hundred bytes at most, without control characters;
// - an XML file without NetworkLinks, zipped as a KMZ's doc.kml, reads as it reads on its own
//   (from a file and through the socket), a message about it naming doc.kml, but that a GPX
//   document is no KMZ's;
// - a route that reads, written as gpx, kml and geojson, reads back to the same segments (their
//   ends, names, marker lines and errors), but for those to and from the waypoints that the
//   format leaves out, which its count accounts for exactly. Where no segment is left, the
//   document holds no line: it reads back as the places it was written with (the waypoints and
//   markers a format writes as points), or, with fewer than two of them or a line of a single
//   point, as a route without a segment.
// A run that would list more than RecordedRun::kMostMarkerBytes of marker lines is checked as
// far as its reading, to keep each input fast.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_errors.h"
#include "cli/command_line.h"
#include "cli/formats/coordinate_text.h"
#include "cli/formats/make_format_output.h"
#include "cli/formats/utf8_text.h"
#include "cli/output_buffer.h"
#include "cli/route_source.h"
#include "cli/routes/byte_input.h"
#include "cli/routes/route_file.h"
#include "core/arithmetic/float_environment.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/route_inputs.h"
#include "fuzz/route_records.h"
#include "tests/cli/routes/zip_builder.h"

namespace {

using rumbalis::cli::OutputFormat;
using rumbalis::cli::RouteSource;
using rumbalis::fuzz::MemoryFile;
using rumbalis::fuzz::RecordedPoints;
using rumbalis::fuzz::RecordedRun;

int null_fd = -1;  // where the failed segments' messages go

constexpr std::size_t kLongestMessage = 600;

[[noreturn]] void Differ(const char* what, std::string_view expected, std::string_view found) {
  std::fprintf(stderr, "%s differ:\n--- expected\n%.*s\n--- found\n%.*s\n", what,
               static_cast<int>(std::min<std::size_t>(expected.size(), 4000)), expected.data(),
               static_cast<int>(std::min<std::size_t>(found.size(), 4000)), found.data());
  std::abort();
}

void CheckSame(const char* what, std::string_view expected, std::string_view found) {
  if (expected != found) Differ(what, expected, found);
}

// What reading the route open as `fd` gives, or its error, as text.
std::string Reading(int fd) {
  try {
    RouteSource source(fd, /*with_extent=*/true);
    RecordedPoints points;
    source.Replay(points);
    const rumbalis::cli::RouteExtent& extent = source.Extent();
    char box[160] = "";
    if (!extent.IsEmpty()) {
      std::snprintf(box, sizeof box, " %a %a %a %a", extent.West(), extent.East(), extent.South(),
                    extent.North());
    }
    return points.events + "takes lines " + std::to_string(source.TakesLines()) + ", skipped " +
           std::to_string(source.SkippedGeometries()) + ", links " +
           std::to_string(source.SkippedLinks()) + ", extent" + box + "\n";
  } catch (const rumbalis::cli::UsageError& error) {
    return std::string("usage error: ") + error.what();
  } catch (const rumbalis::cli::InputError& error) {
    return std::string("input error: ") + error.what();
  }
}

bool IsError(std::string_view reading) {
  return reading.starts_with("usage error: ") || reading.starts_with("input error: ");
}

// A message is one short line, without a control character (which could end it or act on a
// terminal), whatever the file quoted in it holds.
void CheckMessage(std::string_view reading) {
  const std::string_view message = reading.substr(reading.find(": ") + 2);
  const bool controls = std::any_of(message.begin(), message.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  if (message.size() > kLongestMessage || controls) {
    Differ("the message and one short line", "", message);
  }
}

// What the bytes read as when they come through a socket, in pieces chosen from them, or the
// error; it must be what `from_file` is.
void CheckSameThroughAPipe(std::string_view bytes, const std::string& from_file) {
  const rumbalis::fuzz::PacketPipe pipe(bytes, rumbalis::fuzz::PieceLengthsFor(bytes));
  CheckSame("a file and a pipe", from_file, Reading(pipe.ReadEnd()));
}

rumbalis::cli::RouteFileKind KindOf(const MemoryFile& file) {
  rumbalis::cli::ByteInput input(file.Rewound());
  return KindOfRouteFile(input.Start());
}

// The XML document `bytes`, which reads as `reading` on its own, as the doc.kml of a KMZ.
void CheckAsKmz(std::string_view bytes, const std::string& reading) {
  const std::string kmz = rumbalis::testing::ZipArchiveOf({{"doc.kml", std::string(bytes)}});
  const MemoryFile file(kmz);
  const std::string from_kmz = Reading(file.Rewound());
  CheckSameThroughAPipe(kmz, from_kmz);
  constexpr std::string_view kInput = "input error: ";
  constexpr std::string_view kNoSegment = "input error: the route has no segment";
  // A GPX document is refused as it starts.
  if (from_kmz.starts_with("input error: doc.kml: line ") &&
      from_kmz.ends_with("its root element is <gpx>, not <kml>")) {
    return;
  }
  if (!IsError(reading) || reading.starts_with(kNoSegment)) {
    return CheckSame("a KML file and its KMZ", reading, from_kmz);
  }
  // A KMZ's document can only be KML.
  std::string message = std::string(kInput) + "doc.kml: " + reading.substr(kInput.size());
  constexpr std::string_view kUnknownRoot = ", neither <gpx> nor <kml>";
  if (message.ends_with(kUnknownRoot)) {
    message.replace(message.size() - kUnknownRoot.size(), kUnknownRoot.size(), ", not <kml>");
  }
  CheckSame("a KML file's message and its KMZ's", message, from_kmz);
}

// The calculation of the route in `file`, or nothing when it lists too many markers.
std::optional<RecordedRun> Calculate(const MemoryFile& file) {
  RouteSource source(file.Rewound(), false);
  RecordedRun run;
  rumbalis::cli::OutputBuffer out(null_fd);
  try {
    source.Run(run, out, null_fd);
  } catch (const rumbalis::fuzz::TooManyMarkers&) {
    return std::nullopt;
  }
  return run;
}

// What a format writes, as it reads back.
struct FormatRules {
  OutputFormat Format;
  const char* Name;
  bool Xml;
  // The waypoints that the format writes as points of their own (kml).
  bool WaypointsArePoints;
  // A line with each waypoint is written even where it holds no segment (gpx's rte).
  bool LinesOfSinglePoints;
};

constexpr FormatRules kFormats[] = {
    {OutputFormat::kGpx, "gpx", true, false, true},
    {OutputFormat::kKml, "kml", true, true, false},
    {OutputFormat::kGeoJson, "geojson", false, false, false},
};

bool Holds(const FormatRules& format, const RecordedRun::Place& waypoint) {
  if (format.Format == OutputFormat::kGeoJson) {
    return rumbalis::cli::IsJsonNumberText(waypoint.Lon) &&
           rumbalis::cli::IsJsonNumberText(waypoint.Lat);
  }
  return rumbalis::cli::IsDecimalPlaceOnTheGlobe(waypoint.Lon, waypoint.Lat);
}

bool Accepts(const FormatRules& format, const RecordedRun::Place& marker) {
  return format.Format == OutputFormat::kGeoJson ? marker.Plain : marker.OnTheGlobe;
}

// A name as the format writes it: valid UTF-8 (and XML's characters only, in XML).
std::string Written(const FormatRules& format, std::string_view name) {
  return rumbalis::cli::ReplaceInvalidCharacters(
      name, format.Xml ? rumbalis::cli::AllowedCharacters::kXml
                       : rumbalis::cli::AllowedCharacters::kUnicode);
}

// A place's name as it reads back from a point of its own (`written`: its name as the format
// writes it): XML drops the blanks at the ends of a marker's, which it writes as they are.
std::string ReadBack(const FormatRules& format, const RecordedRun::Place& place,
                     const std::string& written) {
  std::string name = written + place.Index;
  if (!format.Xml || !place.Marker) return name;
  const std::size_t first = name.find_first_not_of(" \t\n\r");
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(" \t\n\r") + 1 - first);
}

std::string Text(const RecordedRun::Segment& segment, const RecordedRun& run,
                 const FormatRules& format) {
  std::string text = "from " + segment.Start.Lon + " " + segment.Start.Lat + " to " +
                     segment.Arrival.Lon + " " + segment.Arrival.Lat + " named [" +
                     Written(format, segment.MarkerName) + "]:";
  for (const std::size_t marker : segment.Markers) {
    const RecordedRun::Place& place = run.places[marker];
    text += " " + place.Lon + "," + place.Lat + "," + place.Index;
  }
  return text + " error [" + segment.Error + "]\n";
}

// The route written in `format`, read back.
void CheckRoundTrip(const MemoryFile& file, const RecordedRun& run, const FormatRules& format) {
  const MemoryFile written;
  {
    RouteSource source(file.Rewound(), false);
    rumbalis::cli::OutputBuffer out(written.Fd());
    rumbalis::cli::CommandLine command;
    command.Route = true;
    command.Format = format.Format;
    const auto output = MakeFormatOutput(command, out, rumbalis::cli::RouteExtent());
    output->BeginDocument();
    source.Run(*output, out, null_fd);
    output->EndDocument();
    out.Flush();

    std::uint64_t waypoints_left_out = 0;
    std::uint64_t markers_left_out = 0;
    for (const RecordedRun::Place& place : run.places) {
      if (place.Marker ? !Accepts(format, place) : !Holds(format, place)) {
        ++(place.Marker ? markers_left_out : waypoints_left_out);
      }
    }
    FUZZ_CHECK(output->WaypointsLeftOut() == waypoints_left_out);
    FUZZ_CHECK(output->LeftOut() == markers_left_out);
  }

  std::string expected;
  for (const RecordedRun::Segment& segment : run.segments) {
    if (Holds(format, segment.Start) && Holds(format, segment.Arrival)) {
      expected += Text(segment, run, format);
    }
  }
  if (!expected.empty()) {
    RouteSource back(written.Rewound(), false);
    // A byte of a name that is not UTF-8 is written as the three of U+FFFD.
    RecordedRun back_run(3 * RecordedRun::kMostMarkerBytes);
    rumbalis::cli::OutputBuffer out(null_fd);
    back.Run(back_run, out, null_fd);
    std::string found;
    for (const RecordedRun::Segment& segment : back_run.segments) {
      found += Text(segment, back_run, format);
    }
    return CheckSame(format.Name, expected, found);
  }

  // No segment left: the places written as points are the route, when there are two.
  bool single_point_lines = false;
  std::string places;
  std::size_t place_count = 0;
  std::string name, written_name;  // the last name met, and as the format writes it
  for (const RecordedRun::Place& place : run.places) {
    const bool written_as_point =
        place.Marker ? Accepts(format, place) : Holds(format, place) && format.WaypointsArePoints;
    if (!place.Marker && Holds(format, place) && format.LinesOfSinglePoints) {
      single_point_lines = true;
    }
    if (!written_as_point) continue;
    ++place_count;
    if (place.Name != name) written_name = Written(format, name = place.Name);
    places += place.Lon + " " + place.Lat + " [" + ReadBack(format, place, written_name) + "]\n";
  }
  const std::string reading = Reading(written.Rewound());
  if (single_point_lines || place_count < 2) {
    if (!reading.starts_with("input error: the route has no segment")) {
      Differ(format.Name, "input error: the route has no segment...", reading);
    }
    return;
  }
  RouteSource back(written.Rewound(), false);
  RecordedPoints points;
  back.Replay(points);
  FUZZ_CHECK(!back.TakesLines());
  std::string found;
  for (const RecordedPoints::Point& point : points.loose) {
    found += point.Lon + " " + point.Lat + " [" + point.Name + "]\n";
  }
  CheckSame(format.Name, places, found);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rumbalis::PutFloatingPointEnvironmentInForce();
  std::signal(SIGPIPE, SIG_IGN);
  null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  FUZZ_CHECK(null_fd >= 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const MemoryFile file(bytes);
  const std::string from_file = Reading(file.Rewound());
  CheckSameThroughAPipe(bytes, from_file);
  if (KindOf(file) == rumbalis::cli::RouteFileKind::kXml &&
      bytes.find("NetworkLink") == std::string_view::npos) {
    CheckAsKmz(bytes, from_file);
  }
  if (IsError(from_file)) {
    CheckMessage(from_file);
    return 0;
  }
  const std::optional<RecordedRun> run = Calculate(file);
  if (!run) return 0;
  for (const FormatRules& format : kFormats) CheckRoundTrip(file, *run, format);
  FUZZ_CHECK(rumbalis::FloatingPointEnvironmentInForce());
  return 0;
}
