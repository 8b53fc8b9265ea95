/*
 * Reads a zip archive through minizip, using callbacks over one shared file descriptor. The
 * constructor opens a listing handle, walks the directory once and keeps a sorted index of name
 * hashes and directory positions. Find searches that index and rereads names from the directory to
 * settle a match. Open checks an entry, then lends a separate handle to a ZipFileInput, which puts
 * it back in `idle_` when destroyed. Each handle has its own position but the descriptor's is
 * shared, so a read moves it first and two threads must not read at once.
 */
#include "cli/routes/zip_archive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"

namespace rumbalis::cli {

// Streams keep a reference to this, so it sits on the heap at a fixed address for the archive's
// life. The descriptor is borrowed: closing a stream leaves it open.
struct ZipArchive::Source {
  int Fd;
  std::uint64_t Size;
};

namespace {

constexpr std::size_t kReadBuffer = 1 << 14;
constexpr std::size_t kChunk = 1 << 16;
constexpr unsigned long kEncrypted = 1;  // the general purpose flag's bit 0
constexpr unsigned long kStored = 0;

// What minizip reads through: the archive's file, its position of its own (several files
// are read at once), and a buffer, as minizip reads a directory entry a byte at a time. It
// is called from C: nothing here may throw.
struct Stream {
  explicit Stream(const ZipArchive::Source& of) : Of(of) {}
  const ZipArchive::Source& Of;
  std::uint64_t Position = 0;
  std::uint64_t BufferStart = 0;
  std::size_t Buffered = 0;
  int Error = 0;
  char Buffer[kReadBuffer];
};

// Reads at `position`, as much as there is up to `size`.
std::size_t ReadAt(Stream& stream, std::uint64_t position, char* data, std::size_t size) {
  // Another stream may have moved the shared descriptor since the last read, so the position is
  // set each time.
  if (!platform::MoveTo(stream.Of.Fd, static_cast<std::int64_t>(position))) {
    stream.Error = errno;
    return 0;
  }
  std::size_t done = 0;
  while (done < size) {
    const std::ptrdiff_t n = platform::ReadSome(stream.Of.Fd, data + done, size - done);
    // An interrupted read is tried again, and a count of 0 is the end of the file. After an error
    // the bytes already read are still returned, with the errno left in the stream.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) stream.Error = errno;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

// Without memory the result is null, which minizip takes as a file that did not open.
voidpf ZCALLBACK OpenStream(voidpf opaque, const void*, int) {
  return new (std::nothrow) Stream(*static_cast<const ZipArchive::Source*>(opaque));
}

// Serves the request from the buffer first. With 84 bytes left there, a request for 20000 copies
// those 84 and reads the other 19916 directly, as that is at least kReadBuffer (16384); a request
// for 100 copies 84, refills the buffer and copies 16 more.
uLong ZCALLBACK ReadStream(voidpf, voidpf data, void* to, uLong size) {
  Stream& stream = *static_cast<Stream*>(data);
  char* out = static_cast<char*>(to);
  std::size_t done = 0;
  while (done < size) {
    const std::uint64_t at = stream.Position;
    if (at >= stream.BufferStart && at < stream.BufferStart + stream.Buffered) {
      const std::size_t offset = static_cast<std::size_t>(at - stream.BufferStart);
      const std::size_t piece = std::min<std::size_t>(size - done, stream.Buffered - offset);
      std::copy_n(stream.Buffer + offset, piece, out + done);
      done += piece;
      stream.Position += piece;
      continue;
    }
    if (size - done >= kReadBuffer) {  // compressed data: straight where they go
      const std::size_t read = ReadAt(stream, at, out + done, size - done);
      done += read;
      stream.Position += read;
      // ReadAt stops only when the request is filled, the file ends or a read fails, so another
      // round would gain nothing.
      break;
    }
    stream.BufferStart = at;
    stream.Buffered = ReadAt(stream, at, stream.Buffer, kReadBuffer);
    if (stream.Buffered == 0) break;
  }
  return static_cast<uLong>(done);
}

uLong ZCALLBACK WriteStream(voidpf, voidpf, const void*, uLong) {
  return 0;
}

ZPOS64_T ZCALLBACK TellStream(voidpf, voidpf data) {
  return static_cast<Stream*>(data)->Position;
}

long ZCALLBACK SeekStream(voidpf, voidpf data, ZPOS64_T offset, int origin) {
  Stream& stream = *static_cast<Stream*>(data);
  // The offset is unsigned, so a backward move arrives as a huge number and the sum wraps round to
  // the right place. Seeking to the very end is allowed; beyond it the position stays as it was.
  // The buffer is kept, so a short move within it costs no read.
  std::uint64_t position = offset;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR) position = stream.Position + offset;
  if (origin == ZLIB_FILEFUNC_SEEK_END) position = stream.Of.Size + offset;
  if (position > stream.Of.Size) return -1;
  stream.Position = position;
  return 0;
}

int ZCALLBACK CloseStream(voidpf, voidpf data) {
  delete static_cast<Stream*>(data);
  return 0;
}

// ReadStream can only return a short count; this is how minizip tells a failed read from the end
// of the file.
int ZCALLBACK StreamError(voidpf, voidpf data) {
  return static_cast<Stream*>(data)->Error;
}

unzFile OpenArchive(ZipArchive::Source& source) {
  // minizip copies this table, so it may be a local; `source` comes back to OpenStream as
  // `opaque`, and the name is ignored there.
  zlib_filefunc64_def functions{OpenStream, ReadStream,  WriteStream, TellStream,
                                SeekStream, CloseStream, StreamError, &source};
  return unzOpen2_64("", &functions);
}

// minizip finds no directory that starts at the file's first byte: that of an archive
// without any file.
bool IsEmptyArchive(const ZipArchive::Source& source) {
  Stream stream(source);
  char start[4];
  return ReadAt(stream, 0, start, 4) == 4 && std::string_view(start, 4) == "PK\x05\x06";
}

unz64_file_pos PositionOf(const ZipArchive::Entry& entry) {
  return {entry.Offset, entry.Number};
}

// One file being inflated, through a minizip handle of its own while it is read, which then
// goes back to `idle` for the next file.
class ZipFileInput : public ChunkInput {
 public:
  // `file` must already have its entry open for reading. `idle` belongs to the archive, so the
  // archive must outlive this object.
  ZipFileInput(unzFile file, const unz_file_info64& info, std::vector<void*>& idle)
      : file_(file), declared_(info.uncompressed_size), idle_(idle), chunk_(kChunk) {}
  ZipFileInput(const ZipFileInput&) = delete;
  ZipFileInput& operator=(const ZipFileInput&) = delete;
  ~ZipFileInput() override {
    // Reached with the entry open when the reader stopped early or a read failed; the handle must
    // be free of it before it is used again.
    if (open_) unzCloseCurrentFile(file_);
    idle_.push_back(file_);
  }

  // The view points into `chunk_` and is overwritten by the next call. The size and the check
  // value are judged only once the data end, so a caller that stops early has not had them
  // checked.
  std::string_view Next() override {
    if (!open_) return {};
    const int read = unzReadCurrentFile(file_, chunk_.data(), static_cast<unsigned>(chunk_.size()));
    if (read < 0) throw InputError("its compressed data are damaged");
    if (read > 0) {
      inflated_ += static_cast<std::uint64_t>(read);
      return {chunk_.data(), static_cast<std::size_t>(read)};
    }
    // minizip gives no more than the directory says: fewer bytes, or others, are a lie.
    open_ = false;
    // minizip compares the CRC only when it has delivered the full declared size, so a file that
    // ends early closes without a CRC error. The byte count has to be compared as well, and comes
    // first as the more exact message.
    const bool checked = unzCloseCurrentFile(file_) == UNZ_OK;
    if (inflated_ != declared_) {
      throw InputError("it holds " + std::to_string(inflated_) +
                       " bytes, where the archive's "
                       "directory says " +
                       std::to_string(declared_));
    }
    if (!checked) throw InputError("its data do not match its check value (CRC-32)");
    return {};
  }

 private:
  unzFile file_;
  bool open_ = true;
  const std::uint64_t declared_;
  std::uint64_t inflated_ = 0;
  std::vector<void*>& idle_;
  std::vector<char> chunk_;
};

}  // namespace

ZipArchive::ZipArchive(int fd, std::int64_t size,
                       const std::function<void(std::string_view, const Entry&)>& listed)
    : source_(std::make_unique<Source>(Source{fd, static_cast<std::uint64_t>(size)})),
      name_buffer_(1 << 16, '\0') {
  // For an archive without files the handle stays null, and Find then answers that nothing is
  // there. The name buffer's 65536 bytes hold the longest name possible, as a zip name's length is
  // a 16-bit field.
  listing_ = OpenArchive(*source_);
  if (!listing_ && IsEmptyArchive(*source_)) return;
  if (!listing_) {
    throw InputError(
        "the route begins as a zip archive but is none: its directory is missing "
        "or damaged");
  }
  try {
    List(listed);
  } catch (...) {
    unzClose(listing_);  // no destructor runs for an object whose making failed
    throw;
  }
}

void ZipArchive::List(const std::function<void(std::string_view, const Entry&)>& listed) {
  unz_global_info64 global{};
  if (unzGetGlobalInfo64(listing_, &global) != UNZ_OK) {
    throw InputError("the zip archive's directory is damaged");
  }
  if (global.number_entry > kMostFiles) {
    throw InputError("a zip archive of " + std::to_string(global.number_entry) +
                     " files, more than " + std::to_string(kMostFiles) +
                     ": a KMZ holds a KML document and the few files it shows");
  }
  if (global.number_entry == 0) return;
  // The status is tested inside the loop, so a failed step to the first or next file raises an
  // error instead of passing for the end of the list.
  for (int status = unzGoToFirstFile(listing_); status != UNZ_END_OF_LIST_OF_FILE;
       status = unzGoToNextFile(listing_)) {
    unz_file_info64 info{};
    unz64_file_pos position{};
    if (status != UNZ_OK ||
        unzGetCurrentFileInfo64(listing_, &info, name_buffer_.data(), name_buffer_.size(), nullptr,
                                0, nullptr, 0) != UNZ_OK ||
        unzGetFilePos64(listing_, &position) != UNZ_OK) {
      throw InputError("the zip archive's directory is damaged");
    }
    // The name is a view into `name_buffer_`, which the next entry overwrites: `listed` must copy
    // what it wants to keep.
    const std::string_view name(name_buffer_.data(),
                                std::min<std::size_t>(info.size_filename, name_buffer_.size()));
    const Entry entry{position.pos_in_zip_directory, position.num_of_file};
    index_.emplace_back(HashOf(name), entry);
    listed(name, entry);
  }
  // Find's binary search needs this order. Where two entries have the same name, it returns
  // whichever comes first here.
  std::sort(index_.begin(), index_.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
}

ZipArchive::~ZipArchive() {
  // Handles lent to a ZipFileInput are not in `idle_`, so every such input must be destroyed
  // before the archive.
  if (listing_) unzClose(listing_);
  for (void* handle : idle_) unzClose(handle);
}

// FNV-1a, 64 bits: names that share a hash are told apart by comparing them.
std::uint64_t ZipArchive::HashOf(std::string_view name) {
  std::uint64_t hash = 0xCBF29CE484222325u;
  for (const char c : name) {
    // Without the cast, a byte above 127 would be sign-extended where char is signed and change
    // the upper bits of the hash too.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3u;
  }
  return hash;
}

// Moves the listing handle and overwrites `name_buffer_`, so the name is returned as a copy.
std::string ZipArchive::NameAt(const Entry& entry) {
  const unz64_file_pos position = PositionOf(entry);
  unz_file_info64 info{};
  if (unzGoToFilePos64(listing_, &position) != UNZ_OK ||
      unzGetCurrentFileInfo64(listing_, &info, name_buffer_.data(), name_buffer_.size(), nullptr, 0,
                              nullptr, 0) != UNZ_OK) {
    throw InputError("the zip archive's directory is damaged");
  }
  return name_buffer_.substr(0, std::min<std::size_t>(info.size_filename, name_buffer_.size()));
}

std::optional<ZipArchive::Entry> ZipArchive::Find(std::string_view name) {
  if (!listing_) return std::nullopt;
  const std::uint64_t hash = HashOf(name);
  auto it = std::lower_bound(index_.begin(), index_.end(), hash,
                             [](const auto& item, std::uint64_t h) { return item.first < h; });
  // Equal hashes lie side by side; each candidate's name is read from the directory until one
  // matches.
  for (; it != index_.end() && it->first == hash; ++it) {
    if (NameAt(it->second) == name) return it->second;
  }
  return std::nullopt;
}

void ZipArchive::Claim(std::uint64_t compressed) {
  // The sum only grows: opening an entry twice counts it twice, and a claim is kept if the opening
  // fails later. In an archive of 1000 bytes, claims of 600 and then 500 make 1100 and the second
  // raises.
  claimed_ += compressed;
  if (claimed_ > source_->Size) {
    throw InputError("its data overlap another file's in the archive, as a zip bomb's do");
  }
}

std::unique_ptr<ChunkInput> ZipArchive::Open(const Entry& entry) {
  // A handle for each file read at once (a file and those its links bring in), opened once.
  unzFile file = nullptr;
  if (idle_.empty()) {
    file = OpenArchive(*source_);
    if (!file) throw InputError("the zip archive cannot be read again");
  } else {
    file = idle_.back();
    idle_.pop_back();
  }
  // Despite its name this closes nothing: it returns the handle to the idle ones, as each failure
  // below must do before it throws.
  auto close = [&] { idle_.push_back(file); };
  const unz64_file_pos position = PositionOf(entry);
  unz_file_info64 info{};
  if (unzGoToFilePos64(file, &position) != UNZ_OK ||
      unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
    close();
    throw InputError("the zip archive's directory is damaged");
  }
  std::string refused;
  if (info.flag & kEncrypted) {
    refused = "it is encrypted: a KMZ is read as its maker wrote it, without a password";
  } else if (info.compression_method != kStored && info.compression_method != Z_DEFLATED) {
    refused = "it is compressed by method " + std::to_string(info.compression_method) +
              ", where only stored and deflated files (methods 0 and 8) are read";
  } else if (info.uncompressed_size > kFreeInflation &&
             info.uncompressed_size / kMostInflation > info.compressed_size) {
    refused = "it would inflate from " + std::to_string(info.compressed_size) + " bytes to " +
              std::to_string(info.uncompressed_size) + " bytes, more than " +
              std::to_string(kMostInflation) + " times as many, as a zip bomb does";
  }
  if (!refused.empty()) {
    close();
    throw InputError(refused);
  }
  try {
    // Claimed after the refusals, so a refused file does not count towards the sum.
    Claim(info.compressed_size);
  } catch (...) {
    close();
    throw;
  }
  if (unzOpenCurrentFile(file) != UNZ_OK) {
    close();
    throw InputError("its entry in the archive is damaged or differs from its directory's");
  }
  try {
    // If making the input throws, its destructor does not run, so the entry is closed and the
    // handle returned below. Once it is made, its destructor does both.
    return std::make_unique<ZipFileInput>(file, info, idle_);
  } catch (...) {
    unzCloseCurrentFile(file);
    close();
    throw;
  }
}

}  // namespace rumbalis::cli
