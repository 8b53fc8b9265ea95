/*
 * Checks how a program's path becomes its title: folders are dropped, the name is cut at its first
 * dot, and all but its first letter turn lower case, within 255 UTF-16 units.
 */
#include "win32/application_title.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TitleCase {
  const wchar_t* program_path;
  const wchar_t* title;
};

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, FromTheProgramFileName) {
  EXPECT_EQ(rumbalis::win32::ApplicationTitle(GetParam().program_path), GetParam().title);
}

// The two Rumbalis rows differ only in their first letter, which keeps the case it has in the
// path.
INSTANTIATE_TEST_SUITE_P(
    Names, ApplicationTitleTest,
    testing::Values(TitleCase{L"C:\\Prog\\TRAMOS.EXE", L"Tramos"},
                    TitleCase{L"C:\\x\\my.seg.tool.exe", L"my"},  // cut at the first '.'
                    TitleCase{L"C:\\Program Files\\Rumbalis\\Rumbalis.exe", L"Rumbalis"},
                    TitleCase{L"C:\\Program Files\\Rumbalis\\rumbalis.exe", L"rumbalis"},
                    TitleCase{L"\\\\server\\share\\MiPrograma", L"Miprograma"},  // no extension
                    TitleCase{L"C:\\a.b\\ÑANDÚ.EXE", L"Ñandú"},  // folders' dots don't count
                    TitleCase{L"C:\\x\\.hidden.exe", L""}, TitleCase{L"", L""}));

TEST(ApplicationTitleTest, AtMost255Characters) {
  const std::wstring name(300, L'A');
  const std::wstring title = rumbalis::win32::ApplicationTitle(L"C:\\" + name + L".exe");
  // The kept capital and 254 lowered letters make 255; the other 45 are dropped.
  EXPECT_EQ(title, L"A" + std::wstring(254, L'a'));
}

TEST(ApplicationTitleTest, NeverHalfACharacter) {
  // 254 letters, then characters outside the Basic Multilingual Plane (two UTF-16 units each).
  std::wstring name = L"X" + std::wstring(253, L'x');
  for (int i = 0; i < 4; ++i) name += L"\U0001D4B3";
  const std::wstring title = rumbalis::win32::ApplicationTitle(name);
  // Unit 255 would be the first half of a surrogate pair, so the title stops at 254.
  EXPECT_EQ(title, L"X" + std::wstring(253, L'x'));
}

}  // namespace
