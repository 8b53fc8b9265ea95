#include "cli/routes/xml_name.h"

namespace rumbalis::cli {

void XmlName::Add(std::string_view text, bool from_reference) {
  if (from_reference) {
    kept_.append(pending_);
    pending_.clear();
    kept_.append(text);
    return;
  }
  for (const char c : text) {
    // An XML reader has made every line end a line feed.
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!blank) {
      kept_.append(pending_);
      pending_.clear();
      kept_ += c;
    } else if (!kept_.empty()) {
      pending_ += c == '\n' ? ' ' : c;
    }
  }
}

}  // namespace rumbalis::cli
