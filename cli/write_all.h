#pragma once

#include <string_view>

namespace rumbalis::cli {

// Writes all of `text` to `fd`, again after a write that a signal interrupted or cut short.
// Returns 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view text);

}  // namespace rumbalis::cli
