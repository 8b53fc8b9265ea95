// What is wrong with a route file, where: "line L, column C: WHAT" (the column where the
// reader knows it). It ends the run before any output, as a route that cannot be read does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/cli_errors.h"

namespace rumbalis::cli {

struct FilePosition {
  std::uint64_t Line = 0;    // from 1
  std::uint64_t Column = 0;  // from 1; 0 when unknown
};

inline InputError RouteFileError(FilePosition at, std::string_view what) {
  std::string message = "line " + std::to_string(at.Line);
  if (at.Column > 0) message += ", column " + std::to_string(at.Column);
  return InputError(message.append(": ").append(what));
}

// A text from the file as a message shows it: at most a few dozen characters of it, cut
// between characters and then ending in "...", each control character in it (a line break, a
// tab, an escape) a blank, as in a name (see name_controls.h).
std::string Excerpt(std::string_view text);
// The same within quotation marks.
std::string Quoted(std::string_view text);

}  // namespace rumbalis::cli
