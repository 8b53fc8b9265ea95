// The text of an XML <name>, as a route takes it: blanks at either end are dropped and a line
// break inside becomes a blank, so that a name laid out over several lines reads as one.
// Characters written as references (&#32;, &#10;) are the name's own and stay as they are:
// that is how rumbalis-cli writes a name that begins or ends with a blank.
#pragma once

#include <string>
#include <string_view>

namespace rumbalis::cli {

class XmlName {
 public:
  void Clear() {
    kept_.clear();
    pending_.clear();
  }
  // A piece of the element's text, decoded; `from_reference`: written as a reference.
  void Add(std::string_view text, bool from_reference);
  // The name so far, without the blanks that may yet end it.
  const std::string& Text() const { return kept_; }

 private:
  std::string kept_;
  std::string pending_;  // blanks after the kept text, kept only if more text follows
};

}  // namespace rumbalis::cli
