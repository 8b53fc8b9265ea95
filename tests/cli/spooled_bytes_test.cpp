// Bytes kept in memory up to a bound and beyond it in a temporary file: they come back whole
// and in order either way, and a temporary file that cannot be made raises the error asked
// for, and only once the bound is passed.
#include "cli/spooled_bytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/cli_errors.h"

namespace {

using rumbalis::cli::InputError;
using rumbalis::cli::OutputError;
using rumbalis::cli::SpooledBytes;

std::string ReadBack(SpooledBytes& bytes, std::size_t* chunks = nullptr) {
  std::string all;
  std::size_t count = 0;
  for (std::string_view chunk = bytes.Next(); !chunk.empty(); chunk = bytes.Next()) {
    all.append(chunk);
    ++count;
  }
  if (chunks) *chunks = count;
  return all;
}

// Every byte value, in pieces of many lengths: some shorter than the bound, some longer.
std::vector<std::string> Pieces() {
  std::vector<std::string> pieces;
  for (std::size_t length : {0, 1, 7, 63, 64, 65, 200, 5000, 3, 100000}) {
    std::string piece(length, '\0');
    for (std::size_t i = 0; i < length; ++i) piece[i] = static_cast<char>((i * 31 + length) % 256);
    pieces.push_back(piece);
  }
  return pieces;
}

TEST(SpooledBytesTest, BytesBeyondTheBoundComeBackWholeAndInOrder) {
  for (const std::size_t bound : {1, 64, 4096, 1 << 20}) {
    SpooledBytes bytes(bound, SpooledBytes::Failure::kInput);
    std::string appended;
    for (const std::string& piece : Pieces()) {
      bytes.Append(piece);
      appended += piece;
    }
    const std::string back = ReadBack(bytes);
    EXPECT_EQ(back.size(), appended.size()) << "bound " << bound;
    EXPECT_TRUE(back == appended) << "bound " << bound;
    EXPECT_TRUE(bytes.Next().empty()) << "the end stays the end";
  }
}

TEST(SpooledBytesTest, NothingAppendedReadsAsNothing) {
  SpooledBytes bytes(64, SpooledBytes::Failure::kOutput);
  EXPECT_TRUE(bytes.Next().empty());
}

// The temporary folder of POSIX systems is TMPDIR; Windows asks the system for its own.
#ifndef _WIN32
class UnusableTemporaryFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("TMPDIR");
    if (folder) saved_ = folder;
    had_ = folder != nullptr;
    setenv("TMPDIR", "/nonexistent-folder", 1);
  }
  void TearDown() override {
    if (had_) {
      setenv("TMPDIR", saved_.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

 private:
  std::string saved_;
  bool had_ = false;
};

TEST_F(UnusableTemporaryFolder, BytesWithinTheBoundNeedNoFile) {
  SpooledBytes bytes(100, SpooledBytes::Failure::kInput);
  bytes.Append(std::string(60, 'a'));
  bytes.Append(std::string(39, 'b'));
  std::size_t chunks = 0;
  EXPECT_EQ(ReadBack(bytes, &chunks), std::string(60, 'a') + std::string(39, 'b'));
  EXPECT_EQ(chunks, 1u);
}

TEST_F(UnusableTemporaryFolder, PassingTheBoundRaisesTheErrorAskedFor) {
  SpooledBytes input(100, SpooledBytes::Failure::kInput);
  input.Append(std::string(99, 'a'));
  try {
    input.Append("b");
    ADD_FAILURE() << "no error";
  } catch (const InputError& error) {
    // The name tried ends in characters of mkstemp's choosing.
    const std::string what = error.what();
    EXPECT_TRUE(what.starts_with("cannot make a temporary file in /nonexistent-folder/rumbalis-") &&
                what.ends_with(": No such file or directory"))
        << what;
  }
  SpooledBytes output(100, SpooledBytes::Failure::kOutput);
  EXPECT_THROW(output.Append(std::string(1000, 'a')), OutputError);
}
#endif

}  // namespace
