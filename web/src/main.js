// The page's start: the calculation's WebAssembly, the code list, the commands on the buttons and
// the keys, and the focus on the first control of the keyboard order.
import { Calculation } from "./calculation.js";
import { CodeList } from "./code_list.js";
import { ErrorBox } from "./error_box.js";
import { Form } from "./form.js";
import { bindAccessKeys, returnClicksOnce, tabGoesRound } from "./keyboard.js";

/* global createRumbalisCore: the calculation's module script, ahead of this one */
const calculation = createRumbalisCore().then((module) => {
  const ready = new Calculation(module);
  CodeList.warmUp(ready.warmUp());
  return ready;
});
// Both faces at once: a value label's first bold text shows in FreeSans from its first frame.
document.fonts.load(`bold 13px FreeSans`);
document.fonts.load(`11px FreeSans`);

const codeList = new CodeList(document.getElementById("Memo1"));
const errorBox = new ErrorBox(document.getElementById("ErrorBox"), document.getElementById("Form1"));
const form = new Form(document, calculation, codeList, errorBox);

const commands = new Map([
  ["Button1", "Button1Click"],
  ["Button2", "Button2Click"],
  ["Button3", "Button3Click"],
  ["Button4", "Button4Click"],
]);
const buttons = [...commands.keys()].map((name) => document.getElementById(name));
const click = (button) => form.run(commands.get(button.id));
for (const button of buttons) button.addEventListener("click", () => click(button));
bindAccessKeys(window, buttons.filter((button) => button.dataset.accessKey), click, () => errorBox.isOpen);
returnClicksOnce(buttons);

// The keyboard order is the layout's (tabindex 1, 2, ...); the list's stop is its editing surface.
const stops = [...document.querySelectorAll("#Form1 [tabindex]")]
  .filter((element) => element.tabIndex > 0)
  .sort((a, b) => a.tabIndex - b.tabIndex);
tabGoesRound(window, stops);
stops[0]?.focus();

// For the page's tests and for scripts that drive the page: resolves once Calculate can run.
window.rumbalisReady = calculation.then(() => true);
