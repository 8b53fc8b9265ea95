/*
 * Turns a name from the input into XML text in two steps: characters that XML does not allow are
 * replaced, then markup characters and carriage returns are escaped, along with the blanks that
 * the caller's predicate turns down. The two entry points differ only in that predicate.
 */
#include "cli/formats/xml_text.h"

#include "cli/formats/utf8_text.h"

namespace rumbalis::cli {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string Reference(char c) {
  return "&#" + std::to_string(static_cast<int>(c)) + ";";
}

// `keep_blank(i)`: the blank at `i` is written as itself.
template <typename KeepBlank>
std::string Escaped(std::string_view text, KeepBlank keep_blank) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        if (c == '\r' || (IsBlank(c) && !keep_blank(i))) {
          escaped += Reference(c);
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

}  // namespace

std::string XmlMarkerName(std::string_view name) {
  return Escaped(ReplaceInvalidCharacters(name, AllowedCharacters::kXml),
                 [](std::size_t) { return true; });
}

std::string XmlWaypointName(std::string_view name) {
  const std::string valid = ReplaceInvalidCharacters(name, AllowedCharacters::kXml);
  const std::string_view text(valid);
  const std::size_t first = text.find_first_not_of(" \t\n\r");
  const std::size_t last = text.find_last_not_of(" \t\n\r");
  // In " a b " first is 1 and last is 3, so the blanks at 0 and 4 become &#32; and the one at 2
  // stays. In a name of blanks alone first is npos, and each blank becomes a reference.
  return Escaped(text, [&](std::size_t i) {
    return first != std::string_view::npos && i > first && i < last && text[i] != '\n';
  });
}

}  // namespace rumbalis::cli
