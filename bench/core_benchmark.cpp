// Speed of the number conversions and of the marker list:
//   build/release/bench/core_benchmark
#include <benchmark/benchmark.h>

#include <string_view>

#include "core/arithmetic/float_environment.h"
#include "core/segment/calculate_segment.h"
#include "core/segment/code_line_blocks.h"
#include "core/text/format_text.h"
#include "core/text/parse_text.h"

namespace {

using rumbalis::Extended;

void BM_ParseRealText(benchmark::State& state) {
  const std::string_view texts[] = {"-58.38125", "-34.6", "  12.5", "1.5E-2", "-58,38", ""};
  for (auto _ : state) {
    for (std::string_view text : texts) benchmark::DoNotOptimize(rumbalis::ParseRealText(text));
  }
  state.SetItemsProcessed(state.iterations() * std::size(texts));
}
BENCHMARK(BM_ParseRealText);

// The shapes the program uses: marker coordinates (3, 5), distance (6, 1), direction (3, 1).
// FormatFixedText takes extended values; the stored working values, doubles, have a faster
// entry of their own.
std::size_t WriteText(char* out, Extended value, int width, int decimals) {
  return rumbalis::WriteFixedText(out, value, width, decimals);
}
std::size_t WriteText(char* out, double value, int width, int decimals) {
  return rumbalis::WriteStoredFixedText(out, value, width, decimals);
}

template <class Value>
void BM_FormatFixedText(benchmark::State& state) {
  const Value values[] = {-58.4975, -34.59875, 0.00203, 359.99775, 123.9, 63.4};
  const int width = static_cast<int>(state.range(0));
  const int decimals = static_cast<int>(state.range(1));
  rumbalis::NumberTextBuffer buffer;
  for (auto _ : state) {
    for (Value value : values) {
      benchmark::DoNotOptimize(WriteText(buffer.data(), value, width, decimals));
    }
  }
  state.SetItemsProcessed(state.iterations() * std::size(values));
}
BENCHMARK(BM_FormatFixedText<Extended>)->Args({3, 5})->Args({6, 1})->Args({3, 1});
BENCHMARK(BM_FormatFixedText<double>)->Args({3, 5})->Args({6, 1});

class CountingOutput : public rumbalis::SegmentOutput {
 public:
  void ClearCodeList() override {}
  void ShowDistance(std::string_view) override {}
  void ShowMarkerCount(std::string_view) override {}
  void ShowDirection(std::string_view) override {}
  void AddCodeLine(const rumbalis::CodeLine& line) override {
    benchmark::DoNotOptimize(line.Text.data());
    ++lines;
  }
  std::int64_t lines = 0;
};

void MarkerLines(benchmark::State& state, const rumbalis::SegmentTexts& segment) {
  CountingOutput output;
  for (auto _ : state) rumbalis::CalculateSegment(segment, output);
  state.SetItemsProcessed(output.lines);
}

// Along a meridian, start 0 0 and arrival 0 360 (40000 km, 159,999 lines): every longitude
// text is the same.
void BM_MarkerLinesMeridian(benchmark::State& state) {
  MarkerLines(state, {"0", "0", "0", "360", "Hito"});
}
BENCHMARK(BM_MarkerLinesMeridian)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same list for a receiver that takes it in blocks (as rumbalis-cli's formats do): built
// by two threads, each block handed over whole.
class PreparingOutput : public CountingOutput, public rumbalis::CodeLineBlocks {
 public:
  void PrepareCodeLine(const rumbalis::CodeLine& line,
                       rumbalis::PreparedCodeLines& block) const override {
    block.Text.append(line.Text);
    block.Text += '\n';
  }
  void AddCodeLines(const rumbalis::PreparedCodeLines& block) override {
    benchmark::DoNotOptimize(block.Text.data());
  }
};

void BM_MarkerLinesMeridianPrepared(benchmark::State& state) {
  const rumbalis::SegmentTexts meridian = {"0", "0", "0", "360", "Hito"};
  PreparingOutput output;
  for (auto _ : state) rumbalis::CalculateSegment(meridian, output);
  CountingOutput counting;  // how many lines, from the same list made line by line
  rumbalis::CalculateSegment(meridian, counting);
  state.SetItemsProcessed(state.iterations() * counting.lines);
}
BENCHMARK(BM_MarkerLinesMeridianPrepared)->Unit(benchmark::kMillisecond)->UseRealTime();

// A diagonal, start 0 0 and arrival 254 254 (131,751 lines): both texts change on every line.
void BM_MarkerLinesDiagonal(benchmark::State& state) {
  MarkerLines(state, {"0", "0", "254", "254", "Hito"});
}
BENCHMARK(BM_MarkerLinesDiagonal)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  rumbalis::PutFloatingPointEnvironmentInForce();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
