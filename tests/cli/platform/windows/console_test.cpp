// rumbalis-cli.exe in a console, as a Windows user runs it from a command prompt: this program
// makes a console of its own, starts rumbalis-cli.exe in it and reads the screen back. Under
// wine a console needs a display (an X server).
//   console_test RUMBALIS_CLI_EXE [GOOGLETEST OPTIONS]
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "cli/platform/windows/console_output.h"

namespace {

std::wstring cli_program;  // from the command line

// The summary and the lines of the worked example with the marker name `name`.
std::vector<std::wstring> WorkedExample(const std::wstring& name) {
  return {L"Distancia recta:    1.1 Kmtrs",
          L"Cantidad de Marcadores:      4",
          L"Direcci\u00F3n del Comp\u00E1s: 63.4",
          L"Marker ( -58.49750 -34.59875 " + name + L"1 2 )",
          L"Marker ( -58.49500 -34.59750 " + name + L"2 2 )",
          L"Marker ( -58.49250 -34.59625 " + name + L"3 2 )"};
}

std::vector<std::wstring> WorkedExampleArguments(const std::wstring& name) {
  return {L"--summary", L"-58.5", L"-34.6", L"-58.49", L"-34.595", name};
}

std::string Utf8(std::wstring_view text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

std::string Lines(const std::vector<std::wstring>& lines, std::string_view end = "\n") {
  std::string bytes;
  for (const std::wstring& line : lines) bytes += Utf8(line) + std::string(end);
  return bytes;
}

// This program's console, made afresh, whose screen the programs it starts write to.
class Console {
 public:
  Console() {
    FreeConsole();
    if (!AllocConsole()) return;
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    screen_ =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
  }
  ~Console() {
    if (screen_ != INVALID_HANDLE_VALUE) CloseHandle(screen_);
    FreeConsole();
  }
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  bool Made() const { return screen_ != INVALID_HANDLE_VALUE; }
  HANDLE Screen() const { return screen_; }

  // The rows up to the cursor's, without the blanks that end them.
  std::vector<std::wstring> Rows() const {
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    GetConsoleScreenBufferInfo(screen_, &screen);
    std::vector<std::wstring> rows;
    for (SHORT y = 0; y <= screen.dwCursorPosition.Y; ++y) {
      std::wstring row(static_cast<std::size_t>(screen.dwSize.X), L' ');
      DWORD read = 0;
      ReadConsoleOutputCharacterW(screen_, row.data(), static_cast<DWORD>(row.size()), {0, y},
                                  &read);
      row.resize(read);
      row.erase(row.find_last_not_of(L' ') + 1);
      rows.push_back(row);
    }
    if (!rows.empty() && rows.back().empty()) rows.pop_back();  // where the cursor waits
    return rows;
  }

 private:
  HANDLE screen_ = INVALID_HANDLE_VALUE;
};

// Starts rumbalis-cli with the arguments, its standard output and error the handles given (no
// input), and returns its exit status once it has ended.
DWORD RunCli(const std::vector<std::wstring>& arguments, HANDLE out, HANDLE err) {
  std::wstring command_line = L"\"" + cli_program + L"\"";
  for (const std::wstring& argument : arguments) command_line += L" \"" + argument + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(cli_program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      nullptr, &startup, &process)) {
    ADD_FAILURE() << "rumbalis-cli does not start: error " << GetLastError();
    return ~DWORD{0};
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status;
}

// A file of the test's own, inherited by rumbalis-cli as its output; read back as bytes.
class OutputFile {
 public:
  OutputFile() {
    wchar_t folder[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, folder);
    path_ = std::filesystem::path(folder) /
            ("rumbalis-console-test-" + std::to_string(GetCurrentProcessId()) + ".txt");
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    handle_ = CreateFileW(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_TEMPORARY, nullptr);
  }
  ~OutputFile() {
    CloseHandle(handle_);
    std::filesystem::remove(path_);
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  HANDLE Handle() const { return handle_; }
  std::string Bytes() const {
    std::ifstream file(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  std::filesystem::path path_;
  HANDLE handle_;
};

class ConsoleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(console_.Made()) << "no console: error " << GetLastError();
    ASSERT_TRUE(SetConsoleOutputCP(850));
  }
  Console console_;
};

// The code pages of a command prompt in Western Europe and in the United States, where UTF-8
// bytes written as they are show as "Direcci├│n".
struct Shown {
  UINT CodePage;
  std::wstring Name;
};

void PrintTo(const Shown& shown, std::ostream* os) {
  *os << "code page " << shown.CodePage << ", " << Utf8(shown.Name);
}

class ConsoleShowsAnyScript : public ConsoleTest, public testing::WithParamInterface<Shown> {};

TEST_P(ConsoleShowsAnyScript, WhateverTheCodePage) {
  ASSERT_TRUE(SetConsoleOutputCP(GetParam().CodePage));
  const HANDLE screen = console_.Screen();
  EXPECT_EQ(RunCli(WorkedExampleArguments(GetParam().Name), screen, screen), 0u);
  EXPECT_EQ(console_.Rows(), WorkedExample(GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ConsoleShowsAnyScript,
    testing::Values(Shown{850, L"Ca\u00F1ada"}, Shown{437, L"Ca\u00F1ada"},
                    Shown{850, L"\u039F\u03C1\u03CC\u03C3\u03B7\u03BC\u03BF"},  // Greek
                    Shown{437, L"\u9053\u6A19"},                                // Japanese
                    Shown{850, L"Hito\U0001F642"}));  // beyond UTF-16's first 65,536

// Lines ended as on the clipboard show as any others.
TEST_F(ConsoleTest, CarriageReturnsEndLinesAsLineFeedsDo) {
  const HANDLE screen = console_.Screen();
  std::vector<std::wstring> arguments = WorkedExampleArguments(L"Ca\u00F1ada");
  arguments.insert(arguments.begin(), L"--crlf");
  EXPECT_EQ(RunCli(arguments, screen, screen), 0u);
  EXPECT_EQ(console_.Rows(), WorkedExample(L"Ca\u00F1ada"));
}

TEST_F(ConsoleTest, ErrorsShowOnTheConsoleToo) {
  OutputFile out;
  EXPECT_EQ(
      RunCli({L"--route", L"\u00D1and\u00FA-\u9053\u6A19.txt"}, out.Handle(), console_.Screen()),
      2u);
  const std::vector<std::wstring> rows = console_.Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(
      rows[0].rfind(L"rumbalis-cli: cannot open the route \u00D1and\u00FA-\u9053\u6A19.txt: ", 0),
      0u)
      << Utf8(rows[0]);
  EXPECT_EQ(out.Bytes(), "");
}

// A route file's names may be any bytes: those that are not UTF-8 show as U+FFFD.
TEST_F(ConsoleTest, BytesThatAreNotUtf8ShowAsReplacementCharacters) {
  const std::filesystem::path route =
      std::filesystem::temp_directory_path() /
      ("rumbalis-console-route-" + std::to_string(GetCurrentProcessId()) + ".txt");
  std::ofstream(route, std::ios::binary) << "-58.5 -34.6\n-58.49 -34.595 Ca\xF1"
                                            "ada\n";
  const HANDLE screen = console_.Screen();
  EXPECT_EQ(RunCli({L"--route", route.wstring()}, screen, screen), 0u);
  std::filesystem::remove(route);
  const std::vector<std::wstring> rows = console_.Rows();
  const std::vector<std::wstring> example = WorkedExample(L"Ca\uFFFDada");
  EXPECT_EQ(rows, std::vector<std::wstring>(example.begin() + 3, example.end()));
}

// A file or a pipe gets the program's bytes as they are: UTF-8, line ends as asked.
TEST_F(ConsoleTest, FilesAndPipesKeepTheBytes) {
  for (const bool crlf : {false, true}) {
    std::vector<std::wstring> arguments = WorkedExampleArguments(L"Ca\u00F1ada \u9053\u6A19");
    if (crlf) arguments.insert(arguments.begin(), L"--crlf");
    const std::string expected =
        Lines(WorkedExample(L"Ca\u00F1ada \u9053\u6A19"), crlf ? "\r\n" : "\n");
    OutputFile file;
    EXPECT_EQ(RunCli(arguments, file.Handle(), console_.Screen()), 0u);
    EXPECT_EQ(file.Bytes(), expected);

    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    ASSERT_TRUE(CreatePipe(&read_end, &write_end, &inherited, 1 << 16));
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    EXPECT_EQ(RunCli(arguments, write_end, console_.Screen()), 0u);
    CloseHandle(write_end);
    std::string piped;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(read_end, chunk, sizeof chunk, &read, nullptr) && read > 0) {
      piped.append(chunk, read);
    }
    CloseHandle(read_end);
    EXPECT_EQ(piped, expected);
  }
  EXPECT_TRUE(console_.Rows().empty());  // nothing went to the console
}

// A long list reaches the console in writes of many lines: the screen ends as the file does.
TEST_F(ConsoleTest, ALongListEndsAsInAFile) {
  const std::vector<std::wstring> arguments = {L"0", L"0", L"0", L"2", L"\u9053\u6A19"};
  OutputFile file;
  ASSERT_EQ(RunCli(arguments, file.Handle(), console_.Screen()), 0u);
  const std::string bytes = file.Bytes();
  ASSERT_GT(bytes.size(), 20000u);
  const HANDLE screen = console_.Screen();
  ASSERT_EQ(RunCli(arguments, screen, screen), 0u);
  const std::vector<std::wstring> rows = console_.Rows();
  ASSERT_GT(rows.size(), 10u);
  std::string last_rows = Lines({rows.end() - 10, rows.end()});
  EXPECT_EQ(last_rows, bytes.substr(bytes.size() - last_rows.size()));
}

// The writer itself: a character whose bytes two writes share shows once whole, and one that
// the last write cuts short shows as U+FFFD at the end.
TEST_F(ConsoleTest, ACharacterSplitBetweenWritesShowsWhole) {
  rumbalis::cli::platform::ConsoleOutput output(console_.Screen());
  for (const std::string_view piece : {"Ca\xC3", "\xB1", "ada \xE9\x81", "\x93\xE6\xA8\x99\n",
                                       "Hito\xF0\x9F", "\x99\x82\n", "A\xC3"}) {
    EXPECT_EQ(output.Write(piece.data(), piece.size()), static_cast<std::ptrdiff_t>(piece.size()));
  }
  output.Finish();
  EXPECT_EQ(console_.Rows(), (std::vector<std::wstring>{L"Ca\u00F1ada \u9053\u6A19",
                                                        L"Hito\U0001F642", L"A\uFFFD"}));
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: console_test RUMBALIS_CLI_EXE [GOOGLETEST OPTIONS]\n");
    return 2;
  }
  // A path of the machine that runs wine names its file on drive Z.
  const std::string path = argv[1];
  cli_program = std::filesystem::path(path[0] == '/' ? "Z:" + path : path).make_preferred();
  return RUN_ALL_TESTS();
}
