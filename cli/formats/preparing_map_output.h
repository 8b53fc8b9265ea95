// A map format that writes each marker as a piece of text, which any thread can make: its
// lines come in blocks (code_line_blocks.h), each written out with Emit. `Map` is the part of
// the format that it builds on: MapOutput, or RouteMapOutput for a format that writes the
// route beside the markers.
#pragma once

#include <string_view>

#include "cli/output_buffer.h"
#include "core/segment/code_line_blocks.h"

namespace rumbalis::cli {

template <class Map>
class PreparingMapOutput : public Map, public CodeLineBlocks {
 public:
  void AddCodeLine(const CodeLine& line) final { AddCodeLineAsBlock(line); }

  void PrepareCodeLine(const CodeLine& line, PreparedCodeLines& block) const final {
    if (this->Accepts(line)) {
      AppendMarker(line, block.Text);
    } else {
      ++block.LeftOut;
    }
  }

  void AddCodeLines(const PreparedCodeLines& block) final {
    this->CountLeftOut(block.LeftOut);
    Emit(block.Text);
  }

 protected:
  // `map_arguments` go to Map's constructor.
  template <class... MapArguments>
  explicit PreparingMapOutput(OutputBuffer& out, MapArguments... map_arguments)
      : Map(map_arguments...), out_(out) {}

  // Appends the marker's text, as it follows another marker in the document.
  virtual void AppendMarker(const CodeLine& line, PreparedText& text) const = 0;
  // Writes the text of one or more markers.
  virtual void Emit(std::string_view text) { out_.Append(text); }

  OutputBuffer& out_;
};

}  // namespace rumbalis::cli
