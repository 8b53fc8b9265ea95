// Prints the conversions and segment results of a fixed series of pseudo-random inputs, one
// line each. Every build of the program must print the same bytes: fuzz/run.sh compares the g++
// release build with the clang fuzz build, so that the arithmetic the fuzzers test is the
// arithmetic that ships, and the other processors' builds are compared with it too.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/arithmetic/float_environment.h"
#include "core/arithmetic/math_error.h"
#include "core/segment/calculate_segment.h"
#include "core/text/format_text.h"
#include "core/text/parse_text.h"

namespace {

using rumbalis::Extended;

// splitmix64: the same series on every platform and compiler.
class Series {
 public:
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Between(int low, int high) {
    return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
  }

 private:
  std::uint64_t state_ = 0;
};

// The 80 bits as the x87 unit would store them, most significant first.
std::string Hex(const Extended& value) {
  char text[21];
  std::snprintf(text, sizeof text, "%04x%016llx",
                static_cast<unsigned>((value.SignBit() ? 0x8000 : 0) | value.BiasedExponent()),
                static_cast<unsigned long long>(value.Significand()));
  return text;
}

// Mostly values of everyday size, some anywhere in the range, with any bit pattern.
Extended NextValue(Series& series) {
  std::uint64_t significand = series.Next();
  int exponent_field = series.Between(0, 7) == 0 ? series.Between(0, 0x7FFF)
                                                 : series.Between(16383 - 140, 16383 + 140);
  if (series.Between(0, 3) != 0) significand |= 1ull << 63;  // mostly normal numbers
  const int sign = series.Between(0, 1);
  return Extended::FromBits(sign != 0, static_cast<std::uint16_t>(exponent_field), significand);
}

std::string Parsed(std::string_view text) {
  try {
    const rumbalis::RealTextValue read = rumbalis::ParseRealText(text);
    return Hex(read.Value) + " " + std::to_string(read.ErrorPosition);
  } catch (const rumbalis::EMathError& error) {
    return error.what();
  }
}

void PrintFormats(Series& series, int count) {
  for (int i = 0; i < count; ++i) {
    const Extended value = NextValue(series);
    const int width = series.Between(-2, 30);
    const int decimals =
        series.Between(0, 15) == 0 ? series.Between(-300, 300) : series.Between(-2, 20);
    const std::string text = rumbalis::FormatFixedText(value, width, decimals);
    std::printf("format %s %d %d [%s] %s\n", Hex(value).c_str(), width, decimals, text.c_str(),
                Parsed(text).c_str());
  }
}

// Decimal texts with a few digits and an exponent anywhere in the range.
void PrintParses(Series& series, int count) {
  for (int i = 0; i < count; ++i) {
    std::string text = series.Between(0, 1) ? "-" : "";
    text += std::to_string(series.Next() >> series.Between(0, 63));
    text.insert(text.size() - static_cast<std::size_t>(series.Between(0, 1)), 1, '.');
    text += 'e';
    text += std::to_string(series.Between(-5200, 5200));
    std::printf("parse %s %s\n", text.c_str(), Parsed(text).c_str());
  }
}

class PrintedOutput : public rumbalis::SegmentOutput {
 public:
  void ClearCodeList() override { std::printf(" clear"); }
  void ShowDistance(std::string_view text) override { Print(text); }
  void ShowMarkerCount(std::string_view text) override { Print(text); }
  void ShowDirection(std::string_view text) override { Print(text); }
  void AddCodeLine(const rumbalis::CodeLine& line) override {
    if (++lines_ <= 3) Print(line.Text);
  }

 private:
  static void Print(std::string_view text) {
    std::printf(" [%.*s]", static_cast<int>(text.size()), text.data());
  }
  int lines_ = 0;
};

void PrintSegments(Series& series, int count) {
  for (int i = 0; i < count; ++i) {
    // Short segments anywhere: a few hundred lines each.
    std::string texts[4];
    for (int k = 0; k < 4; ++k) {
      const int degrees = k < 2 ? series.Between(-89, 89) : series.Between(-1, 1);
      texts[k] = std::to_string(degrees) + "." + std::to_string(series.Next() % 100000);
    }
    texts[2] = std::to_string(std::stod(texts[0]) + std::stod(texts[2]) / 4);
    texts[3] = std::to_string(std::stod(texts[1]) + std::stod(texts[3]) / 4);
    std::printf("segment %s %s %s %s", texts[0].c_str(), texts[1].c_str(), texts[2].c_str(),
                texts[3].c_str());
    PrintedOutput output;
    try {
      rumbalis::CalculateSegment({texts[0], texts[1], texts[2], texts[3], "M"}, output);
    } catch (const rumbalis::EMathError& error) {
      std::printf(" %s", error.what());
    }
    std::printf("\n");
  }
}

}  // namespace

int main() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // line feeds as they are, the same bytes as elsewhere
#endif
  rumbalis::PutFloatingPointEnvironmentInForce();
  Series series;
  PrintFormats(series, 100000);
  PrintParses(series, 20000);
  PrintSegments(series, 300);
}
