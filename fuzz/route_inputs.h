// A route file's bytes as the route fuzzer hands them to the reading: as a file (an unnamed
// file in memory, which reads and seeks as one on disk does), or through a socket of packets
// (SOCK_SEQPACKET), which gives each piece to one read as a pipe may split its bytes, and
// which, like a pipe, cannot seek.
#pragma once

#include <cstddef>
#include <string_view>
#include <thread>
#include <vector>

namespace rumbalis::fuzz {

class MemoryFile {
 public:
  MemoryFile();
  explicit MemoryFile(std::string_view bytes);
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile();

  // The descriptor, at the file's start.
  int Rewound() const;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

// Cuts of `bytes` into pieces: a few of a byte or two at the start (a byte order mark, the
// head), then pieces of any length up to a kilobyte, all chosen from the bytes themselves, so
// that an input is replayed with the very same pieces.
std::vector<std::size_t> PieceLengthsFor(std::string_view bytes);

class PacketPipe {
 public:
  // A writer thread sends `bytes` in pieces of `lengths` (the last one runs to the end),
  // then closes its end.
  PacketPipe(std::string_view bytes, std::vector<std::size_t> lengths);
  PacketPipe(const PacketPipe&) = delete;
  PacketPipe& operator=(const PacketPipe&) = delete;
  // Closes the reading end first, so that a writer that still has pieces stops.
  ~PacketPipe();

  int ReadEnd() const { return read_end_; }

 private:
  int read_end_ = -1;
  int write_end_ = -1;
  std::thread writer_;
};

}  // namespace rumbalis::fuzz
