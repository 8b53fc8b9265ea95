/*
 * Turns a link's href into an archive path, or into nothing as soon as a step refuses it. The
 * fragment is cut and schemes and queries are refused on the text as written; only then are
 * escapes decoded and the parts joined to the linking file's folder. Parts are thus judged
 * decoded: "%2e%2e/a.kml" is refused like "../a.kml".
 */
#include "cli/routes/archive_link.h"

#include <algorithm>
#include <cctype>

namespace rumbalis::cli {
namespace {

// "http:", "file:", "C:": a scheme, or a Windows drive, before the first separator.
bool HasScheme(std::string_view href) {
  const std::size_t colon = href.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    // A separator is no scheme character, so "a/b:c" stays a relative path with a colon in a name.
    const auto c = static_cast<unsigned char>(href[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return std::isalpha(static_cast<unsigned char>(href[0])) != 0;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      plain += text[i];
      continue;
    }
    // Both digits must lie within the text: a final "%4" gives -1 and refuses the whole href,
    // while "%20" gives 2 * 16 + 0 = 32, a space.
    const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
    if (low < 0) return std::nullopt;
    plain += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return plain;
}

}  // namespace

std::optional<std::string> ArchiveLinkTarget(std::string_view from, std::string_view href) {
  href = href.substr(0, href.find('#'));
  if (href.empty() || HasScheme(href) || href.find('?') != std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<std::string> path = Unescaped(href);
  if (!path || path->empty() || path->front() == '/' || path->front() == '\\' ||
      path->find('\0') != std::string::npos) {
    return std::nullopt;
  }
  // The linking file's folder, then each part of the path; Windows' separator counts too.
  std::string target(from.substr(0, from.find_last_of("/\\") + 1));
  std::string_view rest(*path);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find_first_of("/\\"), rest.size());
    const std::string_view part = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (part == "..") return std::nullopt;
    if (part.empty() || part == ".") continue;
    target.append(part);
    if (!rest.empty()) target += '/';
  }
  // An href such as "a/." ends with target "a/", a folder and no file.
  if (target.empty() || target.back() == '/') return std::nullopt;
  return target;
}

}  // namespace rumbalis::cli
