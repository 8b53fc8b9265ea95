// The text that the error box shows for an error that ends a command.
#include "window/error_text.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "core/arithmetic/math_error.h"

namespace rumbalis::window {
namespace {

// '/' (0x2F) comes just after '.' (0x2E) and gets a point, while '-' (0x2D) comes just before and
// doesn't. Letters and digits sort after it too.
TEST(WithFullStop, FollowsALastCharacterThatSortsAfterThePoint) {
  EXPECT_EQ(WithFullStop("Floating point overflow"), "Floating point overflow.");
  EXPECT_EQ(WithFullStop("Code 7"), "Code 7.");
  EXPECT_EQ(WithFullStop("/"), "/.");
  // Where char is signed this byte is negative, so the comparison has to be unsigned.
  EXPECT_EQ(WithFullStop("\xE9"), "\xE9.");  // a byte above 127 sorts after '.'
  for (const char* unchanged : {"", "Done.", "Trailing ", "Quoted)", "Stop!", "List,", "-"}) {
    EXPECT_EQ(WithFullStop(unchanged), unchanged);
  }
}

TEST(ShownErrorText, SaysWhatEndedTheCommand) {
  EXPECT_EQ(ShownErrorText(std::make_exception_ptr(EOverflow())), "Floating point overflow.");
  // The text of bad_alloc's own what() varies between standard libraries, so a fixed one is shown.
  EXPECT_EQ(ShownErrorText(std::make_exception_ptr(std::bad_alloc())), kOutOfMemoryText);
  EXPECT_EQ(ShownErrorText(std::make_exception_ptr(std::runtime_error("Lista llena."))),
            "Lista llena.");
  EXPECT_EQ(ShownErrorText(std::make_exception_ptr(ClipboardRefused())),
            "El portapapeles no aceptó el código.");
  // An int carries no message to read, which leaves only the general text.
  EXPECT_EQ(ShownErrorText(std::make_exception_ptr(42)), "Error desconocido.");
}

}  // namespace
}  // namespace rumbalis::window
