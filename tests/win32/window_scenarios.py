"""The window scenarios that every window runs (tests/window/scenarios.json), in the Windows
window under wine: typed into with xdotool's keyboard and clicked with its pointer as a person
does, and read from inside Windows by window_probe.exe. window_test.py makes each scenario one
of its tests, in a window started for it, and lends it its means (the probe, the keys, the
window's start)."""

import functools
import json
import os
import sys
import time

WINDOW = "win32"  # the name by which the table speaks of this window
PATIENCE = 60  # seconds for the window to show what a step expects: a long list takes a while
PARTS = {"type", "paste", "click", "x", "focus", "press", "clipboard", "expect", "qt", "win32",
         "web"}

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window",
                       "scenarios.json"), encoding="utf-8") as table_file:
    TABLE = json.load(table_file)


def not_shown_here(key):
    """Why this window cannot show an expectation of that name; None when it can."""
    return TABLE.get("notShownIn", {}).get(WINDOW, {}).get(key)


def merged(under, over):
    """`over` put over `under`: dicts merged key by key, anything else replaced."""
    if not isinstance(under, dict) or not isinstance(over, dict):
        return over
    result = dict(under)
    for key, value in over.items():
        result[key] = merged(under.get(key), value)
    return result


def expectations_of(step):
    """What the window should show after the step: its expectations, with what this window shows
    instead (the step's "win32", whose "why" is required) put over them."""
    instead = dict(step.get(WINDOW, {}))
    if instead and not instead.pop("why", None):
        raise AssertionError(f"a step says what the Windows window shows instead, but not why: "
                             f"{step}")
    return merged(step.get("expect", {}), instead)


def xdotool_keys(keys):
    """Keys as the table names them ("Alt+C", "Ctrl+End", "Shift+Tab") as xdotool does."""
    names = {"Alt": "alt", "Ctrl": "ctrl", "Shift": "shift", "Space": "space"}
    return "+".join(names.get(part, part.lower() if len(part) == 1 else part)
                    for part in keys.split("+"))


def described(shown, expected):
    """Where two byte strings part, in a line."""
    at = next((i for i, (a, b) in enumerate(zip(shown, expected)) if a != b),
              min(len(shown), len(expected)))
    excerpt = lambda data: data[max(0, at - 20):at + 40]
    return (f"{len(shown)} bytes, not {len(expected)}; from byte {at}: {excerpt(shown)!r} where "
            f"{excerpt(expected)!r}")


class ScenarioRun:
    """One scenario in a window that `test` (a window_test.WindowTest) starts and reads."""

    def __init__(self, test, cli_lines):
        self.test = test
        self.cli_lines = functools.lru_cache(cli_lines)  # rumbalis-cli's lines, CR LF ended
        self.notes = set()

    def text_of(self, value):
        """A text of the table as bytes: a string, {repeat, times}, {linesOf, from} or a list
        of such parts."""
        if isinstance(value, str):
            return value.encode("utf-8")
        if isinstance(value, list):
            return b"".join(self.text_of(part) for part in value)
        if "repeat" in value:
            return value["repeat"].encode("utf-8") * value["times"]
        lines = self.cli_lines(*value["linesOf"])
        if "from" not in value:
            return lines
        return lines.decode("utf-8")[value["from"]:].encode("utf-8")

    def run(self, scenario):
        why = scenario.get("notIn", {}).get(WINDOW)
        if why:
            self.test.skipTest(f"not in the Windows window: {why}")
        self.test.start(scenario.get("startedAs", "Rumbalis.exe"))
        for index, step in enumerate(scenario["steps"], 1):
            self.act(step)
            expected = expectations_of(step)
            if expected:
                self.check(index, step, expected)
        for note in sorted(self.notes):
            print(note, file=sys.stderr)

    # What a person does.

    def act(self, step):
        unknown = set(step) - PARTS
        if unknown:
            raise AssertionError(f"no such part of a step: {', '.join(sorted(unknown))}")
        test = self.test
        for name, text in step.get("type", {}).items():
            self.type(name, self.text_of(text).decode("utf-8"))
        for name, text in step.get("paste", {}).items():
            test.paste_into(name, self.text_of(text).decode("utf-8"))
        if "click" in step:
            self.click(step["click"], step.get("x"))
        if "focus" in step:
            test.focus_on(step["focus"])
        if "press" in step:
            test.keys(xdotool_keys(step["press"]))
        if step.get("clipboard") == "refuses":
            test.assertEqual(test.probe.ask("hold-clipboard"), b"held\n")  # as another program may
            test.addCleanup(test.probe.ask, "release-clipboard")
        elif step.get("clipboard") == "accepts":
            test.probe.ask("release-clipboard")
        elif "clipboard" in step:
            raise AssertionError(f"the clipboard refuses or accepts, not {step['clipboard']}")
        # What it was sent has been handled before anything is read.
        test.assertEqual(test.probe.ask("idle"), b"idle\n")

    def type(self, name, text):
        if not (text.isascii() and text.isprintable()):
            raise AssertionError(f"the keyboard here types plain ASCII: paste {text!r} instead")
        if name == "Memo1":
            self.test.focus_on(name)  # the caret where it stands
            self.test.xdo("type", "--", text)
        else:
            self.test.type_into(name, text)

    def click(self, name, x):
        """Clicks the control at its middle, or x pixels from its left edge."""
        left, top = map(int, self.test.window()["client-origin"].split())
        place_left, place_top, width, height = self.test.controls()[name]["in_window"]
        at = (left + place_left + (width // 2 if x is None else x), top + place_top + height // 2)
        # No --sync: it waits for the pointer to move, and forever when it stands there already.
        # The X server takes the move before the click all the same. (A click's --delay is the
        # time after it, before a repeat.)
        self.test.xdo("mousemove", str(at[0]), str(at[1]), "click", "--delay", "0", "1")

    # What the window shows.

    def check(self, index, step, expected):
        deadline = time.monotonic() + PATIENCE
        found = self.differences(expected)
        while found and time.monotonic() < deadline:
            time.sleep(0.01)
            found = self.differences(expected)
        if found:
            self.test.fail(f"step {index} {json.dumps(step, ensure_ascii=False)[:300]}\n   " +
                           "\n   ".join(found))

    def differences(self, expected):
        test = self.test
        found = []
        controls = {}

        def control(name):
            if not controls:
                controls.update(test.controls())
            return controls[name]

        def compare(what, shown, wanted):
            if shown != wanted:
                found.append(f"{what}: {shown!r} where {wanted!r} was expected")

        for what, value in expected.items():
            if what == "texts":
                for name, text in value.items():
                    compare(name, control(name)["text"], text)
            elif what in ("list", "clipboard"):
                shown = test.list_bytes() if what == "list" else test.probe.ask("clipboard")
                wanted = self.text_of(value)
                if shown != wanted:
                    found.append(f"{what}: {described(shown, wanted)}")
            elif what == "focus":
                compare(what, test.focus(), value)
            elif what == "selection":
                for name, (start, end) in value.items():
                    compare(f"the selection in {name}",
                            tuple(map(int, control(name)["selection"].split())), (start, end))
            elif what == "listSelected":
                start, end, length = map(int, control("Memo1")["selection"].split())
                compare("the whole list selected", start == 0 and end == length, value)
            elif what == "listScrollsDown":
                compare(what, control("Memo1")["bars"][1] == "a", value)
            elif what == "errorBox":
                self.compare_error_box(found, value)
            elif what == "taskbar":
                compare(what, test.probe.ask("taskbar").decode("utf-8").rstrip("\n"), value)
            elif not_shown_here(what):
                self.notes.add(f"not shown in the Windows window: {what} ({not_shown_here(what)})")
            else:
                found.append(f"no means to check {what}")
        return found

    def compare_error_box(self, found, expected):
        answer = self.test.probe.ask("error-box").decode("utf-8")
        if expected is None:
            if answer != "none\n":
                found.append(f"an error box is open: {answer!r}")
            return
        if answer == "none\n":
            found.append("no error box is open")
            return
        lines = answer.splitlines()
        shown = {"title": next((line[6:] for line in lines if line.startswith("title ")), None),
                 "text": "\n".join(line[7:] for line in lines if line.startswith("Static ")),
                 "icon": next((line[5:] for line in lines if line.startswith("icon ")), None),
                 "buttons": [line[7:] for line in lines if line.startswith("Button ")],
                 # The box is modal: the window takes no input meanwhile.
                 "modal": self.test.window().get("enabled") == "0"}
        for part, wanted in expected.items():
            if shown.get(part) != wanted:
                found.append(f"the error box's {part}: {shown.get(part)!r} where {wanted!r} was "
                             "expected")


def add_scenario_tests(test_class, cli_lines):
    """One test of `test_class` for each scenario of the table, named by its place in it."""
    for number, scenario in enumerate(TABLE["scenarios"], 1):
        def test(self, scenario=scenario):
            ScenarioRun(self, cli_lines).run(scenario)
        test.__doc__ = scenario["name"]
        setattr(test_class, f"test_scenario_{number:02d}", test)
