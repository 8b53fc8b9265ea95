// How fast the window handles the longest lists: Calculate from (0, 0) to (0, 360), 159,999
// marker lines, until the window has painted them; Copy code of that list; and Calculate of the
// longest list the window takes. Drives the real window with its buttons, as the user does.
// Peak memory is the process's at the end of each, so the runs stand in growing order.
// Run: QT_QPA_PLATFORM=offscreen build/release/bench/window/long_list_benchmark
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include "core/arithmetic/float_environment.h"
#include "qt/application.h"
#include "qt/code_list.h"
#include "qt/unit7.h"

namespace {

// Along the meridian from (0, 0): 360 degrees give 159,999 lines, 2250 degrees 999,999 lines,
// the most the code list takes.
void TypeSegment(QWidget& window, const char* arrivalLat) {
  const char* texts[][2] = {
      {"Edit1", "0"}, {"Edit2", "0"}, {"Edit3", "0"}, {"Edit4", arrivalLat}, {"Edit6", "Hito"}};
  for (auto [name, text] : texts) window.findChild<QLineEdit*>(name)->setText(text);
}

void ClickAndPaint(QWidget& window, const char* buttonName) {
  window.findChild<QPushButton*>(buttonName)->click();
  // The window answers again once it has handled what the click left: the paint above all.
  QApplication::processEvents();
}

double PeakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Calculate(benchmark::State& state, QWidget* window, const char* arrivalLat) {
  TypeSegment(*window, arrivalLat);
  for (auto _ : state) ClickAndPaint(*window, "Button1");
  state.counters["lines"] = window->findChild<CodeList*>("Memo1")->lines() - 1;
  state.counters["peak_MiB"] = PeakMemoryMiB();
}

void CopyCode(benchmark::State& state, QWidget* window) {
  TypeSegment(*window, "360");
  ClickAndPaint(*window, "Button1");
  for (auto _ : state) ClickAndPaint(*window, "Button3");
  state.counters["bytes"] = static_cast<double>(QApplication::clipboard()->text().size());
  state.counters["peak_MiB"] = PeakMemoryMiB();
}

}  // namespace

int main(int argc, char* argv[]) {
  rumbalis::PutFloatingPointEnvironmentInForce();
  rumbalis::Application application(argc, argv);
  TForm1 window;
  window.show();

  benchmark::RegisterBenchmark("Calculate/0_0_to_0_360", Calculate, &window, "360")
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("CopyCode/159999_lines", CopyCode, &window)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Calculate/0_0_to_0_2250", Calculate, &window, "2250")
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
