// The system's file calls that rumbalis-cli makes, on descriptors, alike on every system:
// posix/ holds them for Linux and the other POSIX systems, windows/ for Windows (the C
// runtime's descriptors over Win32 handles, always in binary mode). Each call that fails
// returns -1 (or false) with errno set, as the POSIX call does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rumbalis::cli::platform {

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// Up to `size` bytes; 0 at the end of the input.
std::ptrdiff_t ReadSome(int fd, char* data, std::size_t size);

// Some of `size` bytes. A reader that went away (a closed pipe) fails with EPIPE on every
// system.
std::ptrdiff_t WriteSome(int fd, const char* data, std::size_t size);

// Opens the file at `path` (UTF-8) for reading. A folder fails with EISDIR.
int OpenToRead(const std::string& path);

// An unnamed temporary file for reading and writing, gone when it is closed or the program
// ends, however that ends. `where` is set to the name it was made under (or the pattern
// tried), for messages.
int OpenSpoolFile(std::string& where);

// Moves the file's position, for reading it again from there.
bool MoveTo(int fd, std::int64_t position);

// The size of the regular file open as `fd`, in bytes; -1 for anything else (a pipe, a
// terminal), where the position cannot be moved.
std::int64_t RegularFileSize(int fd);

void Close(int fd);

}  // namespace rumbalis::cli::platform
