// The marker lines that one command adds to the code list, gathered so that they reach the
// editor in one insertion: added one at a time, a long segment would take the editor minutes.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rumbalis::window {

// The longest segment on the globe, from (-180, -90) to (180, 90), gives 178,883 marker lines:
// the code list holds a million lines, with room to spare for any real route. Beyond that the
// coordinates are not a place on Earth, and holding the lines would take gigabytes.
inline constexpr std::size_t kCodeListMaxLines = 1'000'000;
// A marker name thousands of characters long makes each line as long: 64 MiB of text in all
// keeps the editor within a few hundred megabytes.
inline constexpr std::size_t kCodeListMaxBytes = 64 * 1024 * 1024;

class CodeListTooLong : public std::runtime_error {
 public:
  CodeListTooLong();
};

class CodeLineBatch {
 public:
  // Adds the line and its line break (carriage return, line feed). Past either limit it drops
  // every line gathered so far and raises CodeListTooLong.
  void Add(std::string_view line);
  // Refuses at once, with CodeListTooLong, a list known to come to more than the limit;
  // otherwise makes room for it, its lines about as long as `line_length`.
  void Expect(std::size_t lines, std::size_t line_length);
  std::size_t Lines() const { return lines_; }
  bool Empty() const { return text_.empty(); }
  void Clear();
  // The lines gathered, each ended by its line break; the batch is empty afterwards.
  std::string Take();

 private:
  std::string text_;
  std::size_t lines_ = 0;
};

}  // namespace rumbalis::window
