// Zip archives made byte by byte for the tests, so that a test can make one as its maker
// would (stored or deflated files, in the order it likes) or as an attacker would: sizes and
// check values that lie, flags and methods, files that share their data, a directory that
// claims more files than it lists.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rumbalis::testing {

// A file of the archive, deflated unless told otherwise, and what it writes instead of the
// truth.
struct ZipMember {
  ZipMember(std::string name, std::string data) : Name(std::move(name)), Data(std::move(data)) {}
  ZipMember& Stored() {
    Deflated = false;
    return *this;
  }
  ZipMember& WithFlags(std::uint16_t flags) {
    Flags = flags;
    return *this;
  }
  ZipMember& WithMethod(std::uint16_t method) {
    Method = method;
    return *this;
  }
  ZipMember& WithSize(std::uint32_t size) {
    Size = size;
    return *this;
  }
  ZipMember& WithCrc(std::uint32_t crc) {
    Crc = crc;
    return *this;
  }
  ZipMember& SharingDataWith(std::size_t member) {
    SharesDataWith = member;
    return *this;
  }
  // Sizes and check value after the data, as a writer to a stream (Java's) puts them.
  ZipMember& WithDataDescriptor() {
    Flags |= 8;
    return *this;
  }

  std::string Name;
  std::string Data;
  bool Deflated = true;
  std::uint16_t Flags = 0;
  std::optional<std::uint16_t> Method;        // written instead of the true one
  std::optional<std::uint32_t> Size;          // the size written, instead of the true one
  std::optional<std::uint32_t> Crc;           // the check value written
  std::optional<std::size_t> SharesDataWith;  // an earlier member whose local entry it names
};

// Raw deflate (no zlib header), as zip files hold it.
inline std::string Deflated(const std::string& data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2");
  }
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

class ZipBytes {
 public:
  void Add16(std::uint16_t v) { Add(v, 2); }
  void Add32(std::uint32_t v) { Add(v, 4); }
  void Add64(std::uint64_t v) { Add(v, 8); }
  void Add(const std::string& bytes) { bytes_ += bytes; }
  std::size_t Size() const { return bytes_.size(); }
  const std::string& Bytes() const { return bytes_; }

 private:
  void Add(std::uint64_t v, int count) {
    for (int i = 0; i < count; ++i) bytes_ += static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  std::string bytes_;
};

// The archive of `members`, its directory in their order. `declared_files`, when given, is
// the count that its (64-bit) end record claims.
inline std::string ZipArchiveOf(const std::vector<ZipMember>& members,
                                std::optional<std::uint64_t> declared_files = std::nullopt) {
  struct Written {
    std::uint32_t Offset, Crc, Compressed, Size;
    std::uint16_t Method;
  };
  ZipBytes zip;
  std::vector<Written> written;
  for (const ZipMember& member : members) {
    if (member.SharesDataWith) {
      written.push_back(written[*member.SharesDataWith]);
      continue;
    }
    const std::string data = member.Deflated ? Deflated(member.Data) : member.Data;
    const auto crc =
        static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(member.Data.data()),
                                         static_cast<uInt>(member.Data.size())));
    const Written w{static_cast<std::uint32_t>(zip.Size()), member.Crc.value_or(crc),
                    static_cast<std::uint32_t>(data.size()),
                    member.Size.value_or(static_cast<std::uint32_t>(member.Data.size())),
                    member.Method.value_or(member.Deflated ? 8 : 0)};
    written.push_back(w);
    const bool described_after = (member.Flags & 8) != 0;
    zip.Add32(0x04034B50);
    zip.Add16(20);
    zip.Add16(member.Flags);
    zip.Add16(w.Method);
    zip.Add32(0);  // time and date
    zip.Add32(described_after ? 0 : w.Crc);
    zip.Add32(described_after ? 0 : w.Compressed);
    zip.Add32(described_after ? 0 : w.Size);
    zip.Add16(static_cast<std::uint16_t>(member.Name.size()));
    zip.Add16(0);
    zip.Add(member.Name);
    zip.Add(data);
    if (described_after) {
      zip.Add32(0x08074B50);
      zip.Add32(w.Crc);
      zip.Add32(w.Compressed);
      zip.Add32(w.Size);
    }
  }
  const std::size_t directory = zip.Size();
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Written& w = written[i];
    zip.Add32(0x02014B50);
    zip.Add16(20);
    zip.Add16(20);
    zip.Add16(members[i].Flags);
    zip.Add16(w.Method);
    zip.Add32(0);
    zip.Add32(w.Crc);
    zip.Add32(w.Compressed);
    zip.Add32(w.Size);
    zip.Add16(static_cast<std::uint16_t>(members[i].Name.size()));
    zip.Add16(0);  // extra
    zip.Add16(0);  // comment
    zip.Add16(0);  // disk
    zip.Add16(0);  // internal attributes
    zip.Add32(0);  // external attributes
    zip.Add32(w.Offset);
    zip.Add(members[i].Name);
  }
  const std::size_t directory_size = zip.Size() - directory;
  if (declared_files) {
    const std::size_t end64 = zip.Size();
    zip.Add32(0x06064B50);
    zip.Add64(44);
    zip.Add16(45);
    zip.Add16(45);
    zip.Add32(0);
    zip.Add32(0);
    zip.Add64(*declared_files);
    zip.Add64(*declared_files);
    zip.Add64(directory_size);
    zip.Add64(directory);
    zip.Add32(0x07064B50);
    zip.Add32(0);
    zip.Add64(end64);
    zip.Add32(1);
  }
  zip.Add32(0x06054B50);
  zip.Add16(0);
  zip.Add16(0);
  const auto count = static_cast<std::uint16_t>(declared_files ? 0xFFFF : members.size());
  zip.Add16(count);
  zip.Add16(count);
  zip.Add32(declared_files ? 0xFFFFFFFF : static_cast<std::uint32_t>(directory_size));
  zip.Add32(declared_files ? 0xFFFFFFFF : static_cast<std::uint32_t>(directory));
  zip.Add16(0);
  return zip.Bytes();
}

}  // namespace rumbalis::testing
