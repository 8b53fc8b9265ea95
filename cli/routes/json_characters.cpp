/*
 * Consumes one character, updating the position and the run of number characters.
 */
#include "cli/routes/json_characters.h"

namespace rumbalis::cli {
namespace {

bool IsNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

}  // namespace

void JsonCharacters::Advance() {
  const char c = chunk_.front();
  chunk_.remove_prefix(1);
  // The line changes one character late, so a newline still counts in the line it ends.
  if (last_ == '\n') {
    ++line_;
    column_ = 0;
  }
  ++column_;
  last_ = c;
  if (IsNumberCharacter(c)) {
    if (run_ended_) {
      run_.clear();
      run_ended_ = false;
    }
    run_ += c;
  } else if (!run_ended_) {
    ended_run_.swap(run_);
    run_.clear();
    run_ended_ = true;
  }
}

}  // namespace rumbalis::cli
