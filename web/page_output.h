// What Calculate shows on the page, gathered in one run and handed to the page's script at once:
// the three value texts as the calculation made them, and the code list as one UTF-8 text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/segment/segment_output.h"
#include "ui/code_line_batch.h"

namespace rumbalis::web {

class PageOutput : public SegmentOutput {
 public:
  // Forgets the previous run, its list included.
  void Reset();

  void ClearCodeList() override;
  void ShowDistance(std::string_view text) override;
  void ShowMarkerCount(std::string_view text) override;
  void ShowDirection(std::string_view text) override;
  // The window's bounds apply: a list beyond them raises CodeListTooLong.
  void ExpectCodeLines(std::uint32_t count, std::size_t first_line_length) override;
  void AddCodeLine(const CodeLine& line) override;

  // Ends the run: the lines gathered become the list.
  void Finish();
  // Forgets the lines gathered: a list that could not be made whole is not shown in part.
  void DropLines();

  // Each value is set only when the run got as far as showing it.
  bool ListCleared() const { return list_cleared_; }
  const std::optional<std::string>& Distance() const { return distance_; }
  const std::optional<std::string>& MarkerCount() const { return marker_count_; }
  const std::optional<std::string>& Direction() const { return direction_; }

  // The list after Finish: every line followed by a carriage return and a line feed, as the
  // window's list and the clipboard hold it.
  const std::string& ListText() const { return list_; }
  // Where each line starts in that text once decoded, in UTF-16 code units (the unit of a
  // script's string), and one more entry for the end of the text.
  const std::vector<std::uint32_t>& LineStarts() const { return line_starts_; }

 private:
  bool list_cleared_ = false;
  std::optional<std::string> distance_;
  std::optional<std::string> marker_count_;
  std::optional<std::string> direction_;
  CodeLineBatch batch_;
  std::vector<std::uint32_t> line_starts_;
  std::uint32_t units_ = 0;  // UTF-16 code units gathered so far
  std::string list_;
};

// The length of a UTF-8 text in UTF-16 code units: one per character, two beyond U+FFFF.
std::uint32_t Utf16Length(std::string_view utf8);

}  // namespace rumbalis::web
