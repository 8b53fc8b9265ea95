// What the page's script calls: a click on one of the window's four buttons, the commands run
// here (form/) on the page's controls (page_controls.h), and the warm-up before the first click.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "form/form_commands.h"
#include "web/page_controls.h"

namespace {

rumbalis::form::FormCommands& Commands() {
  static rumbalis::web::PageControls controls;
  static rumbalis::form::FormCommands commands(controls);
  return commands;
}

}  // namespace

extern "C" {

// `button` 1 to 4: Button1 (Calcular) to Button4 (Próximo Tramo).
EMSCRIPTEN_KEEPALIVE void RumbalisClick(std::uint32_t button) {
  if (button < 1 || button > 4) return;
  Commands().Click(static_cast<rumbalis::form::Button>(button - 1));
}

// Runs Calculate once on a segment of 15,999 markers, whose list goes to the script's warm-up
// rather than to the page: the browser compiles the busy code of the calculation, and of the
// script's reading of a list, at its best before the first click instead of during it.
EMSCRIPTEN_KEEPALIVE void RumbalisWarmUp() {
  rumbalis::web::WarmUpControls controls;
  rumbalis::form::FormCommands(controls).Click(rumbalis::form::Button::Button1);
}

}  // extern "C"
