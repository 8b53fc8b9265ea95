// What the page's script calls: a click on one of the window's four buttons, the commands run
// here (window/) on the page's controls (page_controls.h), a copy that the browser refused, and
// the warm-up before the first click.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "web/page_controls.h"
#include "window/form_commands.h"

namespace {

rumbalis::window::FormCommands& Commands() {
  static rumbalis::web::PageControls controls;
  static rumbalis::window::FormCommands commands(controls);
  return commands;
}

}  // namespace

extern "C" {

// `button`: the button's number in Button, as the script has it from page_table.js (kButtons).
EMSCRIPTEN_KEEPALIVE void RumbalisClick(std::uint32_t button) {
  if (button >= rumbalis::window::kButtonNames.size()) return;
  Commands().Click(static_cast<rumbalis::window::Button>(button));
}

// The browser refused the clipboard the list that Copy code handed it: the error box says so.
EMSCRIPTEN_KEEPALIVE void RumbalisCopyRefused() {
  Commands().ShowRefusedCopy();
}

// Runs Calculate once on a segment of 15,999 markers, whose list goes to the script's warm-up
// rather than to the page: the browser compiles the busy code of the calculation, and of the
// script's reading of a list, at its best before the first click instead of during it.
EMSCRIPTEN_KEEPALIVE void RumbalisWarmUp() {
  rumbalis::web::WarmUpControls controls;
  rumbalis::window::FormCommands(controls).Click(rumbalis::window::Button::Button1);
}

}  // extern "C"
