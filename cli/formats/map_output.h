// The common part of the map formats (csv, gpx, geojson): each marker line becomes one point
// with the line's own coordinate texts, and a marker whose texts have no valid form in the
// format is counted and left out, so that the document is never broken.
#pragma once

#include <cstdint>
#include <string_view>

#include "cli/formats/format_output.h"
#include "cli/formats/marker_fields.h"
#include "cli/output_buffer.h"

namespace rumbalis::cli {

class MapOutput : public FormatOutput {
 public:
  void BeginSegment(std::string_view marker_name) final {
    name_length_ = marker_name.size();
    SetMarkerName(marker_name);
  }
  void AddCodeLine(std::string_view line) final;
  std::uint64_t LeftOut() const final { return left_out_; }

 protected:
  // Every marker of the coming segment is named `marker_name` followed by its index: a
  // format prepares the name once per segment, not once per marker.
  virtual void SetMarkerName(std::string_view marker_name) = 0;
  // Whether the texts have a valid form in this format; by default, both plain decimals.
  virtual bool Accepts(const MarkerFields& marker) const;
  // The same for texts known to be plain decimals; by default, yes.
  virtual bool AcceptsPlain(const MarkerFields& marker) const {
    static_cast<void>(marker);
    return true;
  }
  virtual void WriteMarker(const MarkerFields& marker) = 0;

  void CountLeftOut(std::uint64_t count) { left_out_ += count; }

 private:
  std::size_t name_length_ = 0;
  std::uint64_t left_out_ = 0;
};

// A map format that writes each marker as a piece of text, which any thread can make: long
// lists come as blocks prepared by the list's two threads, short ones marker by marker, and
// both end in Emit.
class PreparingMapOutput : public MapOutput, private CodeLinePreparer {
 public:
  const CodeLinePreparer* Preparer() const final { return this; }
  void AddPreparedCodeLines(const PreparedCodeLines& block) final;

 protected:
  explicit PreparingMapOutput(OutputBuffer& out) : out_(out) {}

  // Appends the marker's text, as it follows another marker in the document.
  virtual void AppendMarker(const MarkerFields& marker, PreparedText& text) const = 0;
  // Writes the text of one or more markers; `large` for a whole block, written straight out.
  virtual void Emit(std::string_view text, bool large);

  OutputBuffer& out_;

 private:
  void WriteMarker(const MarkerFields& marker) final;
  void Prepare(const CodeLine& line, PreparedCodeLines& block) const final;

  PreparedText marker_text_;  // reused for each marker written on its own
};

}  // namespace rumbalis::cli
