// A zip archive read with minizip (zlib's), from a file whose position can be moved: its
// directory listed once, its files found by name, and each file inflated as a stream of
// chunks, never whole in memory. What a hostile archive could do is refused: more files than
// the zip format holds without its 64-bit extension, an encrypted file, a method other than
// storing and deflating, a file that would inflate to more than kMostInflation times its
// compressed size (a zip bomb), files whose data overlap, a size or check value that the data
// do not match.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/routes/chunk_input.h"

namespace rumbalis::cli {

class ZipArchive {
 public:
  static constexpr std::uint64_t kMostFiles = 65535;
  static constexpr std::uint64_t kMostInflation = 100;
  // A file may always inflate to this much, however small it is compressed.
  static constexpr std::uint64_t kFreeInflation = 1 << 20;

  // A file's place in the archive's directory.
  struct Entry {
    std::uint64_t Offset = 0;
    std::uint64_t Number = 0;
  };

  // Opens the archive held by `fd`, `size` bytes, and lists its files in the directory's
  // order, each to `listed` with its name. Raises InputError when it is not a zip archive or
  // lists too many files.
  ZipArchive(int fd, std::int64_t size,
             const std::function<void(std::string_view name, const Entry& entry)>& listed);
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;
  ~ZipArchive();

  // The file named `name` exactly, if the archive holds one.
  std::optional<Entry> Find(std::string_view name);

  // The file's bytes, inflated as they are read; it may be read while another file is.
  // Raises InputError, saying what is wrong with the file (not naming it), when the file is
  // refused; its chunks raise it when its data turn out damaged or other than its directory
  // entry says.
  std::unique_ptr<ChunkInput> Open(const Entry& entry);

  // The compressed bytes of the files opened so far may not add up to more than the
  // archive's: beyond, the files share their data.
  void Claim(std::uint64_t compressed);

  struct Source;

 private:
  void List(const std::function<void(std::string_view name, const Entry& entry)>& listed);
  static std::uint64_t HashOf(std::string_view name);
  std::string NameAt(const Entry& entry);

  std::unique_ptr<Source> source_;
  void* listing_ = nullptr;  // minizip's handle for the directory
  std::vector<void*> idle_;  // minizip's handles for reading files, not in use
  std::vector<std::pair<std::uint64_t, Entry>> index_;  // each file's name's hash, sorted
  std::string name_buffer_;
  std::uint64_t claimed_ = 0;
};

}  // namespace rumbalis::cli
