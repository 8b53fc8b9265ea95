// How fast each control that could be the Windows window's code list handles the longest usual
// list, the 159,999 lines of the segment 0 0 0 360 P (about 6.7 MB): Calculate, from the click
// until the window has drawn the list, and Copy code, from the click until the list is on the
// clipboard. The window's own commands (window/) drive a window of the main window's size, its
// list at Memo1's place in Memo1's font. Each measurement is checked: the list's line count,
// and the clipboard's text against the calculation's.
//
//   code_list_benchmark [--runs N] [--limit SECONDS] [KIND]...
//
// KIND: none, the calculation alone, into a list that keeps nothing; edit, the system's
// multi-line edit; richedit, Rich Edit (msftedit.dll); scintilla, the window's code list,
// Scintilla's Win32 control, whose Copy code puts the editor's text on the clipboard itself;
// scintilla-editor-copy, the same with the editor's own Copy. Without a KIND, all five. Each runs
// in a process of its own; a step that takes longer than the limit (60 s unless told) is reported
// as such and ends that kind's runs. Prints the least, the median and the greatest time of the runs
// (5 unless told).
#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/win32/benchmark_form.h"
#include "bench/win32/list_controls.h"
#include "bench/win32/run_time_limit.h"
#include "core/arithmetic/float_environment.h"
#include "core/segment/calculate_segment.h"
#include "unit7_layout.h"
#include "win32/wide_text.h"
#include "win32/window_fonts.h"
#include "window/code_line_batch.h"
#include "window/form_commands.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

const std::array<std::string, 5> kSegment{"0", "0", "0", "360", "P"};
constexpr std::size_t kLines = 159'999;
const char* const kKinds[] = {"none", "edit", "richedit", "scintilla", "scintilla-editor-copy"};

struct Options {
  int runs = 5;
  int limit_seconds = 60;
  std::vector<std::string> kinds;
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if ((argument == "--runs" || argument == "--limit") && i + 1 < argc) {
      const int value = std::atoi(argv[++i]);
      (argument == "--runs" ? options.runs : options.limit_seconds) = std::max(value, 1);
    } else {
      options.kinds.emplace_back(argument);
    }
  }
  return options;
}

// The list as the calculation makes it, each line ended by CR LF.
class GatheredLines : public rumbalis::SegmentOutput {
 public:
  std::string Text() { return lines_.Take(); }

 private:
  void ClearCodeList() override {}
  void ShowDistance(std::string_view) override {}
  void ShowMarkerCount(std::string_view) override {}
  void ShowDirection(std::string_view) override {}
  void AddCodeLine(const rumbalis::CodeLine& line) override { lines_.Add(line.Text); }

  rumbalis::window::CodeLineBatch lines_;
};

std::wstring ExpectedClipboardText() {
  GatheredLines output;
  rumbalis::CalculateSegment({kSegment[0], kSegment[1], kSegment[2], kSegment[3], kSegment[4]},
                             output);
  return rumbalis::win32::Widen(output.Text());
}

std::wstring ClipboardText() {
  std::wstring text;
  for (int attempt = 0; attempt < 100 && !OpenClipboard(nullptr); ++attempt) Sleep(10);
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void ClearClipboard(HWND owner) {
  for (int attempt = 0; attempt < 100 && !OpenClipboard(owner); ++attempt) Sleep(10);
  EmptyClipboard();
  CloseClipboard();
}

// Draws what is invalid now and handles every message that follows, until none is left.
void DrawAndSettle(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  GdiFlush();
}

HWND MakeMainWindow() {
  using rumbalis::win32::kFormDesign;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"CodeListBenchmark";
  RegisterClassExW(&windowClass);
  constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;  // as the main window's
  RECT outer{0, 0, kFormDesign.place.width, kFormDesign.place.height};
  AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
  return CreateWindowExW(0, windowClass.lpszClassName, L"Code list benchmark", kStyle,
                         kFormDesign.place.left, kFormDesign.place.top, outer.right - outer.left,
                         outer.bottom - outer.top, nullptr, nullptr, windowClass.hInstance,
                         nullptr);
}

const rumbalis::win32::ControlDesign& Memo1() {
  using rumbalis::win32::kControlDesigns;
  return *std::find_if(
      std::begin(kControlDesigns), std::end(kControlDesigns),
      [](const auto& design) { return design.name == rumbalis::window::kCodeListName; });
}

void PrintTimes(const std::string& kind, const char* step, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const std::size_t n = times.size();
  const double median = n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  std::printf("%-18s  %-22s  min %9.1f ms  median %9.1f ms  max %9.1f ms  (%zu runs)\n",
              kind.c_str(), step, times.front(), median, times.back(), n);
  std::fflush(stdout);
}

bool Fail(const std::string& kind, const std::string& what) {
  std::printf("%-18s  %s\n", kind.c_str(), what.c_str());
  std::fflush(stdout);
  return false;
}

bool Measure(const std::string& kind, const Options& options) {
  rumbalis::PutFloatingPointEnvironmentInForce();
  const std::wstring expected = kind == "none" ? L"" : ExpectedClipboardText();
  const rumbalis::win32::WindowFonts fonts(rumbalis::win32::kFormDesign);
  HWND window = MakeMainWindow();
  const auto& design = Memo1();
  const RECT place{fonts.Scaled(design.place.left), fonts.Scaled(design.place.top),
                   fonts.Scaled(design.place.left + design.place.width),
                   fonts.Scaled(design.place.top + design.place.height)};
  std::unique_ptr<rumbalis::bench::ListControl> list;
  if (kind != "none") {
    list = rumbalis::bench::MakeListControl(kind, window, place, fonts.Font(design.font),
                                            fonts.PointsTimes100());
    if (!list) return Fail(kind, "is no control of this benchmark");
    list->Append(rumbalis::win32::Narrow(design.text));  // the window's list as it starts
  }
  ShowWindow(window, SW_SHOWNORMAL);
  DrawAndSettle(window);

  rumbalis::bench::BenchmarkForm form(kSegment, list.get());
  rumbalis::window::FormCommands commands(form);
  std::vector<double> calculate;
  std::vector<double> copy;
  const auto report = [&] {
    if (!calculate.empty()) PrintTimes(kind, "Calculate to drawn", calculate);
    if (!copy.empty()) PrintTimes(kind, "Copy code to clipboard", copy);
  };
  rumbalis::bench::RunTimeLimit limit(std::chrono::seconds(options.limit_seconds), report);
  for (int run = 1; run <= options.runs; ++run) {
    const std::string runName = kind + " run " + std::to_string(run);
    limit.Start(runName + ", Calculate");
    auto start = std::chrono::steady_clock::now();
    commands.Click(rumbalis::window::Button::Button1);
    DrawAndSettle(window);
    calculate.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    limit.Stop();
    if (!form.Error().empty()) return Fail(kind, "Calculate failed: " + form.Error());
    if (!list) continue;
    if (list->LineCount() != kLines + 1)
      return Fail(kind, "holds " + std::to_string(list->LineCount()) + " lines");

    ClearClipboard(window);
    limit.Start(runName + ", Copy code");
    start = std::chrono::steady_clock::now();
    commands.Click(rumbalis::window::Button::Button3);
    copy.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    limit.Stop();
    DrawAndSettle(window);
    if (!form.Error().empty()) return Fail(kind, "Copy code failed: " + form.Error());
    if (ClipboardText() != expected) return Fail(kind, "put another text on the clipboard");
  }
  report();
  DestroyWindow(window);
  return true;
}

// Runs this program again for `kind` alone and waits for it; its output goes to ours.
bool MeasureInOwnProcess(const std::string& kind, const Options& options) {
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring commandLine =
      L"\"" + std::wstring(program) + L"\" --runs " + std::to_wstring(options.runs) + L" --limit " +
      std::to_wstring(options.limit_seconds) + L" " + rumbalis::win32::Widen(kind);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process))
    return Fail(kind, "could not be started");
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = ReadOptions(argc, argv);
  if (options.kinds.size() == 1) return Measure(options.kinds.front(), options) ? 0 : 1;
  if (options.kinds.empty()) options.kinds.assign(std::begin(kKinds), std::end(kKinds));
  std::printf("The %zu lines of 0 0 0 360 P; %d runs each, at most %d s a step\n", kLines,
              options.runs, options.limit_seconds);
  bool all = true;
  for (const std::string& kind : options.kinds) all = MeasureInOwnProcess(kind, options) && all;
  return all ? 0 : 1;
}
