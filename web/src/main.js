// The page's start: the code list, the error box, the controls that the window's commands (in
// the WebAssembly module) work on, the buttons and keys that run them, and the focus on the first
// control of the keyboard order.
import { centreCaptionsOnWholePixels } from "./button_captions.js";
import { CodeList } from "./code_list.js";
import { ErrorBox } from "./error_box.js";
import { bindAccessKeys, returnClicksOnce, tabGoesRound } from "./keyboard.js";
import { PageControls } from "./page_controls.js";
import { kButtons, kCodeList, kFocusStops } from "page-table";

const codeList = new CodeList(document.getElementById("Memo1"));
const errorBox = new ErrorBox(document.getElementById("ErrorBox"), document.getElementById("Form1"));
/* global createRumbalisCore: the module's script, ahead of this one */
let ready = null; // the module, once it can run the commands
const whenReady = (run) => (ready ? run(ready) : core.then(run));
const controls = new PageControls(document, codeList, errorBox, () => whenReady((module) => module._RumbalisCopyRefused()));

const core = createRumbalisCore().then((module) => {
  module.rumbalisControls = controls;
  module._RumbalisWarmUp();
  ready = module;
  return module;
});

// In the order of the commands' Button, whose numbers the module takes.
const buttons = kButtons.map((name) => document.getElementById(name));

// Both faces at once: a value label's first bold text shows in FreeSans from its first frame.
// The captions are measured in the window's face.
const fonts = Promise.all([document.fonts.load(`bold 13px FreeSans`), document.fonts.load(`11px FreeSans`)]);
const captionsPlaced = fonts.then(() => centreCaptionsOnWholePixels(buttons));

// The module runs the command, its failures and its error box included: at once, within the
// click, as the window does, or once it is ready for a click that came before.
const click = (button) => {
  const number = buttons.indexOf(button);
  whenReady((module) => module._RumbalisClick(number));
};
for (const button of buttons) button.addEventListener("click", () => click(button));
bindAccessKeys(window, buttons, click, () => errorBox.isOpen);
returnClicksOnce(buttons);

// The keyboard order is the layout's; the list's stop is its editing surface. The first control
// of the order takes the focus.
const focusTarget = (name) => (name === kCodeList ? codeList.view.contentDOM : document.getElementById(name));
tabGoesRound(window, focusTarget);
focusTarget(Object.keys(kFocusStops)[0])?.focus();

// For the page's tests and for scripts that drive the page: resolves once Calculate can run.
window.rumbalisReady = Promise.all([core, captionsPlaced]).then(() => true);
