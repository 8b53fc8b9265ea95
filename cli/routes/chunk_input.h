// Bytes that come in chunks, one after the other: a route file, or a file inflated from an
// archive.
#pragma once

#include <string_view>

namespace rumbalis::cli {

class ChunkInput {
 public:
  virtual ~ChunkInput() = default;
  // The next chunk, valid until the next call; empty at the end of the input. Raises
  // InputError when the input cannot be read.
  virtual std::string_view Next() = 0;
};

}  // namespace rumbalis::cli
