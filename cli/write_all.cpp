/*
 * Drops what each write accepted from the front of the view until nothing is left, so empty text
 * returns 0 without any write.
 */
#include "cli/write_all.h"

#include <cerrno>

#include "cli/platform/file_io.h"

namespace rumbalis::cli {

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const std::ptrdiff_t written = platform::WriteSome(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace rumbalis::cli
