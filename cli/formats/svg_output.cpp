#include "cli/formats/svg_output.h"

#include <charconv>
#include <utility>
#include <vector>

#include "cli/formats/lone_segment_names.h"
#include "cli/formats/svg_frame.h"
#include "cli/formats/svg_legend.h"
#include "cli/formats/svg_number.h"
#include "cli/formats/utf8_text.h"

namespace rumbalis::cli {
namespace {

constexpr double kLabelOffset = 9;   // pixels from the dot's middle
constexpr double kLabelHeight = 14;  // the waypoint label's font size

std::string FitForXml(std::string_view text) {
  return ReplaceInvalidCharacters(text, AllowedCharacters::kXml);
}

std::string CountText(std::uint64_t count) {
  char digits[20];
  return {digits, std::to_chars(digits, digits + sizeof digits, count).ptr};
}

}  // namespace

SvgOutput::SvgOutput(OutputBuffer& out, const RouteExtent& extent, bool route,
                     const SegmentValues& read)
    : out_(out), route_(route), read_(read), view_(extent), elements_(out), dots_(out) {}

void SvgOutput::BeginDocument() {
  out_.Append(PictureStart(view_));
}

SvgOutput::HeldWaypoint SvgOutput::Hold(const Waypoint& waypoint) {
  HeldWaypoint held;
  held.Lon = waypoint.Lon;
  held.Lat = waypoint.Lat;
  held.Label = route_ ? FitForXml(waypoint.Name)
                      : std::string(waypoints_ == 0 ? kLoneStartName : kLoneArrivalName);
  held.Title = held.Label + ": " + FitForXml(waypoint.Lon) + " " + FitForXml(waypoint.Lat);
  ++waypoints_;
  return held;
}

void SvgOutput::ShowWaypoint(const Waypoint& waypoint) {
  if (arrival_) PassArrival();  // the segment to it never came
  HeldWaypoint held = Hold(waypoint);
  if (!start_) {
    start_ = std::move(held);
    return;
  }
  arrival_ = std::move(held);
}

// The calculation has read the segment's four texts: its ends are placed, and its line goes
// under its markers.
void SvgOutput::ClearCodeList() {
  if (!start_ || !arrival_) return;
  start_->At = DrawablePlace(read_.StartLon, read_.StartLat);
  arrival_->At = DrawablePlace(read_.ArrivalLon, read_.ArrivalLat);
  start_->Placed = arrival_->Placed = true;
  DrawSegment(start_->At, arrival_->At);
}

// The segment is drawn: its start is done with, and its arrival starts the next one.
void SvgOutput::PassArrival() {
  Draw(*start_);
  start_ = std::move(arrival_);
  arrival_.reset();
}

void SvgOutput::Draw(HeldWaypoint& waypoint) {
  if (!waypoint.Placed) waypoint.At = DrawablePlace(waypoint.Lon, waypoint.Lat);
  if (!waypoint.At) {
    ++waypoints_not_drawn_;
    return;
  }
  const PixelPoint at = view_.Project(waypoint.At->Lon, waypoint.At->Lat);
  // Beside the dot, away from the nearer side edge, and above it unless that is off the map.
  const bool before = at.X > view_.Width() / 2;
  const PixelPoint label_at = {before ? at.X - kLabelOffset : at.X + kLabelOffset,
                               at.Y - kLabelOffset < kLabelHeight
                                   ? at.Y + kLabelOffset + kLabelHeight
                                   : at.Y - kLabelOffset};
  elements_.Waypoint(at, label_at, before, waypoint.Label, waypoint.Title);
}

void SvgOutput::DrawSegment(const std::optional<Place>& from, const std::optional<Place>& to) {
  if (!from || !to) return;
  out_.Append("<line class=\"segment\" x1=\"" + PixelText(view_.X(from->Lon)) + "\" y1=\"" +
              PixelText(view_.Y(from->Lat)) + "\" x2=\"" + PixelText(view_.X(to->Lon)) +
              "\" y2=\"" + PixelText(view_.Y(to->Lat)) + "\"/>\n");
}

void SvgOutput::SetMarkerName(std::string_view marker_name) {
  marker_name_ = FitForXml(marker_name);
}

void SvgOutput::ShowDistance(std::string_view text) {
  distance_ = text;
}

void SvgOutput::ShowMarkerCount(std::string_view text) {
  marker_count_ = text;
}

void SvgOutput::ShowDirection(std::string_view text) {
  direction_ = text;
}

void SvgOutput::ExpectCodeLines(std::uint32_t count, std::size_t) {
  as_elements_ = count <= elements_left_;
  if (as_elements_) elements_left_ -= count;
}

void SvgOutput::AddCodeLine(const CodeLine& line) {
  ++markers_;
  if (!Accepts(line)) return CountLeftOut(1);
  const PixelPoint at = view_.Project(line.MarkerLon, line.MarkerLat);
  // Only where a segment's end lies beyond drawing (drawable_place.h).
  if (!view_.Contains(at)) return CountLeftOut(1);
  if (!as_elements_) {
    ++dotted_markers_;
    return dots_.Add(at);
  }
  title_.assign(marker_name_).append(line.Index).append(": ");
  title_.append(line.Lon).append(" ").append(line.Lat);
  elements_.Marker(at, title_);
}

void SvgOutput::FinishSegment() {
  dots_.End();
  ++segments_;
  if (arrival_) PassArrival();
}

void SvgOutput::EndSegment() {
  FinishSegment();
}

void SvgOutput::EndSegment(std::string_view error) {
  FinishSegment();
  ++failed_segments_;
  error_ = error;
}

// The chain's last waypoint is drawn; the next chain starts afresh.
void SvgOutput::EndChain() {
  if (arrival_) PassArrival();
  if (start_) Draw(*start_);
  start_.reset();
}

void SvgOutput::EndDocument() {
  WriteCaption();
  out_.Append(Legend(view_));
  out_.Append(kPictureEnd);
}

// A single segment's results as --summary shows them, or a route's counts; then what the
// picture does not show as the other formats would.
void SvgOutput::WriteCaption() {
  std::vector<std::string> lines;
  if (route_) {
    lines.push_back("Tramos: " + CountText(segments_));
    lines.push_back("Marcadores: " + CountText(markers_));
    if (failed_segments_ > 0) lines.push_back("Tramos con error: " + CountText(failed_segments_));
  } else {
    if (!distance_.empty()) lines.push_back("Distancia recta: " + distance_ + " Kmtrs");
    if (!marker_count_.empty()) lines.push_back("Cantidad de Marcadores: " + marker_count_);
    if (!direction_.empty()) lines.push_back("Direcci\xC3\xB3n del Comp\xC3\xA1s: " + direction_);
    if (!error_.empty()) lines.push_back("Error del c\xC3\xA1lculo: " + error_ + ".");
  }
  if (dotted_markers_ > 0) {
    lines.push_back("M\xC3\xA1s de " + CountText(kMostMarkerElements) + " marcadores: " +
                    CountText(dotted_markers_) + " dibujados como puntos, sin t\xC3\xADtulo");
  }
  if (LeftOut() > 0) lines.push_back("Marcadores fuera del mapa: " + CountText(LeftOut()));
  if (waypoints_not_drawn_ > 0) {
    lines.push_back("Puntos sin lugar en el mapa: " + CountText(waypoints_not_drawn_));
  }
  double y = view_.Height() + kCaptionFirstLine;
  for (const std::string& line : lines) {
    elements_.CaptionLine({kCaptionLeft, y}, line);
    y += kCaptionLineHeight;
  }
}

}  // namespace rumbalis::cli
