/*
 * Serves the same input bytes from a memory file that can be rewound or from a socket fed by a
 * second thread. The cuts for the socket come from a generator seeded with a hash of the bytes.
 * That thread only views the bytes, so they must outlive the PacketPipe.
 */
#include "fuzz/route_inputs.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "fuzz/fuzz_check.h"

namespace rumbalis::fuzz {
namespace {

std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  return hash;
}

std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

}  // namespace

MemoryFile::MemoryFile() : fd_(memfd_create("route", MFD_CLOEXEC)) {
  FUZZ_CHECK(fd_ >= 0);
}

MemoryFile::MemoryFile(std::string_view bytes) : MemoryFile() {
  // One write may take only part of the bytes; empty input skips the loop and leaves an empty
  // file.
  while (!bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    FUZZ_CHECK(written > 0);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

MemoryFile::~MemoryFile() {
  close(fd_);
}

// The offset belongs to the one shared descriptor, so a new call also moves any earlier reader
// back to the start.
int MemoryFile::Rewound() const {
  FUZZ_CHECK(lseek(fd_, 0, SEEK_SET) == 0);
  return fd_;
}

std::vector<std::size_t> PieceLengthsFor(std::string_view bytes) {
  std::uint64_t state = Fnv1a(bytes);
  std::vector<std::size_t> lengths;
  std::size_t total = 0;
  const std::size_t small_pieces = SplitMix(state) % 6;
  while (total < bytes.size()) {
    const std::uint64_t draw = SplitMix(state);
    std::size_t length;
    if (lengths.size() < small_pieces) {
      length = 1 + draw % 2;
    } else if (draw % 3 == 0) {
      length = 1 + (draw >> 8) % 8;
    } else {
      // Gives 1 to 1024, never 0: an empty packet would look like the end of the input to the
      // reader.
      length = 1 + (draw >> 8) % 1024;
    }
    lengths.push_back(length);
    total += length;
  }
  return lengths;
}

PacketPipe::PacketPipe(std::string_view bytes, std::vector<std::size_t> lengths) {
  int ends[2];
  FUZZ_CHECK(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) == 0);
  read_end_ = ends[0];
  write_end_ = ends[1];
  // Sending here could block on a full socket buffer, as nobody reads until the constructor
  // returns.
  writer_ = std::thread([this, bytes, lengths = std::move(lengths)] {
    std::size_t from = 0;
    for (std::size_t i = 0; from < bytes.size(); ++i) {
      // The last length is replaced by whatever is left: 5 bytes with lengths 2 and 8 go as 2 and
      // 3.
      const std::size_t length =
          i + 1 < lengths.size() ? std::min(lengths[i], bytes.size() - from) : bytes.size() - from;
      // A reader that stopped early closed its end: the rest is not wanted.
      if (send(write_end_, bytes.data() + from, length, MSG_NOSIGNAL) < 0) break;
      from += length;
    }
    close(write_end_);
  });
}

PacketPipe::~PacketPipe() {
  close(read_end_);
  writer_.join();
}

}  // namespace rumbalis::fuzz
