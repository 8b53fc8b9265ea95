// Bytes kept in the order they are appended, in memory up to a bound and beyond it in an
// unnamed temporary file, so that any amount of them takes the memory of the bound; then read
// back once, from the start, in chunks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rumbalis::cli {

class SpooledBytes {
 public:
  // Which error a temporary file that fails raises: InputError or OutputError.
  enum class Failure { kInput, kOutput };

  SpooledBytes(std::size_t most_in_memory, Failure failure)
      : most_in_memory_(most_in_memory), failure_(failure) {}
  SpooledBytes(const SpooledBytes&) = delete;
  SpooledBytes& operator=(const SpooledBytes&) = delete;
  ~SpooledBytes();

  // Only before the reading has begun.
  void Append(std::string_view bytes);
  // The next chunk of all the bytes appended, valid until the next call; empty at the end.
  std::string_view Next();

 private:
  std::string_view StartReading();
  void Spill();
  void WriteToFile(std::string_view bytes);
  [[noreturn]] void Fail(const std::string& what, int error) const;

  const std::size_t most_in_memory_;
  const Failure failure_;
  std::string memory_;  // the bytes not spilled yet; once reading, the chunk read last
  int file_ = -1;
  bool reading_ = false;
};

}  // namespace rumbalis::cli
