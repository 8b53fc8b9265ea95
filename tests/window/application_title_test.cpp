// The application title rule, from the program file's path: the same title in every window.
#include "window/application_title.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using rumbalis::window::ApplicationTitle;

struct TitleCase {
  const char* Path;
  std::string Title;
};

std::ostream& operator<<(std::ostream& out, const TitleCase& c) {
  return out << '"' << c.Path << '"';
}

// The title of the window program as it is built and installed: rumbalis on Linux, Rumbalis.exe
// on Windows.
#ifdef _WIN32
constexpr char kInstalledTitle[] = "Rumbalis";
#else
constexpr char kInstalledTitle[] = "rumbalis";
#endif

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, FromTheProgramFileName) {
  EXPECT_EQ(ApplicationTitle(GetParam().Path), GetParam().Title);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ApplicationTitleTest,
    testing::Values(TitleCase{"C:\\Programas\\TRAMOS.EXE", "Tramos"},
                    TitleCase{"my.seg.tool.exe", "my"},  // cut at the first '.'
                    TitleCase{"/usr/bin/rumbalis", "rumbalis"},
                    TitleCase{"/usr/bin/" RUMBALIS_WINDOW_FILE_NAME, kInstalledTitle},
                    TitleCase{"C:\\Program Files\\Rumbalis\\Rumbalis.exe", "Rumbalis"},
                    TitleCase{"C:\\a/b\\Rumbalis_V1.exe", "Rumbalis_v1"},  // either separator
                    TitleCase{"\\\\server\\share\\MiPrograma", "Miprograma"},
                    TitleCase{"/opt/r.1/Rumbalis", "Rumbalis"},  // folders' points don't count
                    TitleCase{"/opt/ÁRBOL.bin", "Árbol"}, TitleCase{"C:\\a.b\\ÑANDÚ.EXE", "Ñandú"},
                    TitleCase{"/home/u/.rumbalis", ""}, TitleCase{"", ""}));

TEST(ApplicationTitleTest, AtMost255Characters) {
  EXPECT_EQ(ApplicationTitle("/x/" + std::string(300, 'A') + ".exe"), "A" + std::string(254, 'a'));
}

// Characters are counted, not bytes: 255 of them whatever their length, and none cut in two.
TEST(ApplicationTitleTest, NeverPartOfACharacter) {
  std::string name = "Ñ";
  for (int i = 0; i < 299; ++i) name += "Ú";  // two bytes each
  std::string title = "Ñ";
  for (int i = 0; i < 254; ++i) title += "ú";
  EXPECT_EQ(ApplicationTitle("C:\\" + name + ".EXE"), title);

  // 254 letters, then characters of four bytes (beyond UTF-16's first plane): one is kept.
  const std::string flags = "X" + std::string(253, 'x') + "🚩🚩🚩";
  EXPECT_EQ(ApplicationTitle(flags), "X" + std::string(253, 'x') + "🚩");
}

}  // namespace
