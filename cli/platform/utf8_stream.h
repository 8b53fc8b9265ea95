// UTF-8 that arrives in pieces, as the output buffer writes it, converted to UTF-16 piece by
// piece: a character that a piece cuts short is kept until the next piece completes it, so that
// the pieces convert exactly as the whole text would (bytes that are not UTF-8 become U+FFFD,
// as in Utf8ToUtf16). A console on Windows takes its text so.
#pragma once

#include <string>
#include <string_view>

namespace rumbalis::cli::platform {

class Utf8Stream {
 public:
  // The UTF-16 of what was kept and `piece`, but for a character cut short at its end, which is
  // kept for the next piece.
  std::u16string Convert(std::string_view piece);
  // At the end of the text: what was kept can no longer be completed, and becomes U+FFFD.
  std::u16string Finish();
  // What is kept, as bytes, for a writer that cannot convert them; the stream starts afresh.
  std::string TakeKept();

 private:
  std::string kept_;  // at most three bytes: the start of a character
};

}  // namespace rumbalis::cli::platform
