#!/usr/bin/env python3
"""The Windows package as a user meets it, in a Windows of its own (a new wine prefix, with a
virtual screen): the zip holds the package's files (the two programs, their licence and the
notices of what is built into them) and nothing else; an older version, installed silently, is
replaced by this one; those files land in Program Files, the Start menu shortcut
carries the application icon and starts the window, whose taskbar entry reads "Rumbalis"; the
list of programs shows one entry, this version; the older package then refuses to install over
it; silent removal leaves neither the files, the shortcut nor the entry.

    install_test.py --wine WINE64 --older-wxs OLDER_WXS --msi MSI --zip ZIP
                    --files RUMBALIS_EXE RUMBALIS_CLI_EXE LICENSE NOTICES --icon ICO
                    --work FOLDER
                    -- WIXL [ARGUMENT...]

The older package is made from OLDER_WXS, the package as it was when it installed the window as
rumbalis.exe, by the same WIXL command, with another version and programs that differ from this
build's. FOLDER receives it and the prefix (about 700 MB, removed when the test passes). Skips
(exit 77) when Xvfb or xdotool is missing.
"""

import argparse
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

OLDER_VERSION = "0.9.0"
# The older package's name for a file of this build's, where it differs. Windows file names are
# blind to case: an upgrade that kept the old file would keep its name.
OLDER_NAMES = {"Rumbalis.exe": "rumbalis.exe"}
WINDOW_TITLE = "Rumbalis 1.0 Beta   (by Veltrano)"
APPLICATION_TITLE = "Rumbalis"  # from the program file's name
PUBLISHER = "Rumbalis developers"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
INSTALLED_PRODUCTS_KEY = r"HKLM\Software\Classes\Installer\Products"  # per-machine installs
INSTALL_FOLDER = r"C:\Program Files\Rumbalis"
START_MENUS = ("ProgramData/Microsoft/Windows/Start Menu/Programs",  # all users'
               "users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")  # a user's


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}", flush=True)


def wait_for(condition, what, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise Failure(f"gave up waiting for {what}")


class Windows:
    """A new wine prefix with its own wine server, on a virtual screen of its own."""

    def __init__(self, wine, prefix):
        self.wine = wine
        self.wineserver = str(pathlib.Path(wine).parent / "wineserver64")
        self.prefix = prefix
        self.drive_c = prefix / "drive_c"
        self.xvfb = None
        self.environment = None

    def start(self):
        prefix = self.prefix
        shutil.rmtree(prefix, ignore_errors=True)
        prefix.mkdir(parents=True)
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                      "1024x768x24", "-nolisten", "tcp"],
                                     pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        # No .NET or web engine to offer for download when the prefix is made, and no menu
        # entries on the machine that runs the test.
        self.environment = dict(os.environ, WINEPREFIX=str(prefix), WINEDEBUG="-all",
                                DISPLAY=f":{number}",
                                WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        subprocess.run([self.wineserver, "-p"],
                       env=self.environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60)
        self.run("wineboot", "--init", timeout=180)
        # No window manager runs: the windows draw their own frames, as on Windows.
        self.run("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "N",
                 "/f")

    def close(self):
        if self.environment:
            subprocess.run([self.wineserver, "-k"], env=self.environment,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=60)
        if self.xvfb:
            self.xvfb.kill()
            self.xvfb.wait()

    def run(self, *command, cwd=None, timeout=120):
        """Runs a Windows program to its end. Its output goes through a file: a pipe would stay
        open as long as the system's services that it may start, which inherit it."""
        with tempfile.TemporaryFile() as output:
            result = subprocess.run([self.wine, *command], env=self.environment, cwd=cwd,
                                    stdin=subprocess.DEVNULL, stdout=output,
                                    stderr=subprocess.DEVNULL, timeout=timeout)
            output.seek(0)
            result.stdout = output.read()
        return result

    def msiexec(self, action, package):
        """Runs msiexec silently on the package, from its folder; its exit status and time."""
        start = time.monotonic()
        result = self.run("msiexec", action, package.name, "/qn", cwd=package.parent)
        seconds = time.monotonic() - start
        print(f"msiexec {action} {package.name}: status {result.returncode}, {seconds:.1f} s",
              flush=True)
        return result.returncode

    def host_path(self, windows_path):
        drive, _, rest = windows_path.partition(":\\")
        if drive.upper() != "C":
            raise Failure(f"{windows_path} is not on drive C")
        return self.drive_c / rest.replace("\\", "/")

    def registry_value(self, key, name):
        result = self.run("reg", "query", key, "/v", name)
        if result.returncode != 0:
            return None
        for line in result.stdout.decode("utf-8", "replace").splitlines():
            fields = line.split(None, 2)
            if len(fields) >= 2 and fields[0] == name:
                return fields[2].strip() if len(fields) == 3 else ""
        return None

    def key_exists(self, key):
        return self.run("reg", "query", key).returncode == 0

    def listed_programs(self):
        """The list of programs (wine's uninstaller): product code to name."""
        result = self.run("uninstaller", "--list")
        if result.returncode != 0:
            raise Failure("the list of programs cannot be read")
        listed = {}
        for line in result.stdout.decode("utf-8", "replace").splitlines():
            code, separator, name = line.strip().partition("|||")
            if separator:
                listed[code] = name
        return listed

    def start_menu_shortcuts(self, name):
        return [path for menu in START_MENUS for path in self.drive_c.glob(f"{menu}/{name}")]


def packed_product_code(code):
    """The form of a product code in the installer's registry keys."""
    digits = code.strip("{}").replace("-", "")
    swapped = "".join(digits[i + 1] + digits[i] for i in range(16, 32, 2))
    return digits[7::-1] + digits[11:7:-1] + digits[15:11:-1] + swapped


def shortcut_strings(path):
    """Target, working folder and icon file of a shell link (.lnk), as Windows paths."""
    data = path.read_bytes()
    check(data[:4] == b"\x4c\x00\x00\x00", f"{path.name} is a shell link")
    flags = int.from_bytes(data[20:24], "little")
    offset = 76
    if flags & 0x01:  # an item list of the target
        offset += 2 + int.from_bytes(data[offset:offset + 2], "little")
    target = None
    if flags & 0x02:  # where the target is
        info = data[offset:]
        base = int.from_bytes(info[16:20], "little")
        target = info[base:info.index(b"\0", base)].decode("latin-1")
        offset += int.from_bytes(info[0:4], "little")
    unicode = bool(flags & 0x80)
    strings = {}
    for flag, name in ((0x04, "name"), (0x08, "relative path"), (0x10, "working folder"),
                       (0x20, "arguments"), (0x40, "icon")):
        if flags & flag:
            count = int.from_bytes(data[offset:offset + 2], "little")
            size = count * 2 if unicode else count
            raw = data[offset + 2:offset + 2 + size]
            strings[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
            offset += 2 + size
    return target, strings.get("working folder"), strings.get("icon")


def rumbalis_entries(windows):
    return {code: windows.registry_value(rf"{UNINSTALL_KEY}\{code}", "DisplayVersion")
            for code, name in windows.listed_programs().items() if name == "Rumbalis"}


def installed_files(windows):
    folder = windows.host_path(INSTALL_FOLDER)
    return {path.name: path.read_bytes() for path in folder.iterdir()} if folder.is_dir() else {}


def check_zip(zip_path, files):
    with zipfile.ZipFile(zip_path) as archive:
        names = sorted(archive.namelist())
        check(names == sorted(path.name for path in files),
              f"the zip holds exactly the package's files (it holds {names})")
        for path in files:
            check(archive.read(path.name) == path.read_bytes(),
                  f"the zip's {path.name} is the build's")


def make_older_package(arguments, folder):
    """The older package's .wxs made into version OLDER_VERSION, with programs unlike this
    build's, under the older names."""
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    files = {}
    for path in arguments.files:
        name = OLDER_NAMES.get(path.name, path.name)
        files[name] = path.read_bytes() + b"\0an older build\0"
        (folder / name).write_bytes(files[name])
    shutil.copyfile(arguments.icon, folder / "rumbalis.ico")
    package = folder / f"rumbalis-{OLDER_VERSION}-win64.msi"
    subprocess.run([*arguments.wixl, "-D", f"Version={OLDER_VERSION}", "--output", str(package),
                    str(arguments.older_wxs)], cwd=folder, check=True, timeout=300,
                   stdout=subprocess.DEVNULL)
    return package, files


def check_installed(windows, arguments, files):
    names = sorted(installed_files(windows))
    for name, older_name in OLDER_NAMES.items():
        check(name in names and older_name not in names,
              f"{INSTALL_FOLDER} holds {name}, no {older_name} ({names})")
    check(installed_files(windows) == files,
          f"{INSTALL_FOLDER} holds this version's files and nothing else")
    check(not windows.host_path(r"C:\Program Files (x86)\Rumbalis").exists(),
          "nothing went to the 32-bit programs' folder")

    entries = rumbalis_entries(windows)
    check(list(entries.values()) == [arguments.version],
          f"the list of programs shows Rumbalis once, version {arguments.version} ({entries})")
    code = next(iter(entries))
    key = rf"{UNINSTALL_KEY}\{code}"
    check(windows.registry_value(key, "Publisher") == PUBLISHER, f"the publisher is {PUBLISHER}")
    check(windows.registry_value(key, "NoModify") == "0x1", "the entry offers no Change")
    product = rf"{INSTALLED_PRODUCTS_KEY}\{packed_product_code(code)}"
    check(windows.registry_value(product, "ProductName") == "Rumbalis",
          "installed for all users (registered under HKLM)")
    product_icon = windows.registry_value(product, "ProductIcon")
    check(product_icon is not None and
          windows.host_path(product_icon).read_bytes() == arguments.icon.read_bytes(),
          "the entry's icon is the application icon")

    shortcuts = windows.start_menu_shortcuts("Rumbalis.lnk")
    check(len(shortcuts) == 1, f"one Start menu shortcut Rumbalis.lnk ({shortcuts})")
    target, working_folder, icon = shortcut_strings(shortcuts[0])
    check(target == INSTALL_FOLDER + r"\Rumbalis.exe", f"the shortcut starts {target}")
    check((working_folder or "").rstrip("\\") == INSTALL_FOLDER,
          f"the shortcut starts it in {working_folder}")
    check(icon is not None and windows.host_path(icon).read_bytes() == arguments.icon.read_bytes(),
          f"the shortcut's icon ({icon}) is the application icon")
    return code, shortcuts[0]


def check_window_starts(windows, shortcut):
    """Starts the program from its shortcut, waits for its window, and closes it."""
    program = subprocess.Popen([windows.wine, "start", "/wait", "/unix", str(shortcut)],
                               env=windows.environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)

    def window():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                "^" + re.escape(WINDOW_TITLE) + "$"],
                               env=windows.environment, capture_output=True, text=True)
        return found.stdout.split()

    x_window = wait_for(window, f'the window "{WINDOW_TITLE}"', 60)[0]
    print("ok: the shortcut starts the installed program, whose window appears", flush=True)
    # Its taskbar entry: the application's own window, which owns the main window. (xdotool
    # finds names whatever their case: each is read back.)
    found = subprocess.run(["xdotool", "search", "--name", "^" + APPLICATION_TITLE + "$"],
                           env=windows.environment, capture_output=True, text=True)
    names = [subprocess.run(["xdotool", "getwindowname", found_window], env=windows.environment,
                            capture_output=True, text=True).stdout.rstrip("\n")
             for found_window in found.stdout.split()]
    check(APPLICATION_TITLE in names,
          f'the taskbar entry reads "{APPLICATION_TITLE}" (windows named so: {names})')
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window, "key", "alt+F4"],
                   env=windows.environment, timeout=30)
    try:
        status = program.wait(timeout=30)
    except subprocess.TimeoutExpired:
        program.kill()
        raise Failure("the window did not close on Alt+F4")
    check(status == 0, f"Alt+F4 ends the program with status 0 (status {status})")
    # The program's end is reported a moment before its window leaves the X screen.
    wait_for(lambda: not window(), "its window to go", 10)
    print("ok: its window is gone", flush=True)


def check_removed(windows, code, shortcut):
    check(rumbalis_entries(windows) == {}, "the list of programs no longer shows Rumbalis")
    check(not windows.key_exists(rf"{UNINSTALL_KEY}\{code}"), "its entry's key is gone")
    check(not windows.host_path(INSTALL_FOLDER).exists(), f"{INSTALL_FOLDER} is gone")
    check(not shortcut.exists() and not windows.start_menu_shortcuts("Rumbalis.lnk"),
          "the Start menu shortcut is gone")
    check(not windows.key_exists(r"HKLM\Software\Rumbalis"), "the program's registry key is gone")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine", required=True)
    parser.add_argument("--older-wxs", type=pathlib.Path, required=True)
    parser.add_argument("--msi", type=pathlib.Path, required=True)
    parser.add_argument("--zip", type=pathlib.Path, required=True)
    parser.add_argument("--files", type=pathlib.Path, nargs="+", required=True)
    parser.add_argument("--icon", type=pathlib.Path, required=True)
    parser.add_argument("--work", type=pathlib.Path, required=True)
    parser.add_argument("wixl", nargs="+", help="the command that makes the package")
    arguments = parser.parse_args()
    arguments.older_wxs = arguments.older_wxs.resolve()  # wixl runs in another folder
    arguments.version = re.search(r"rumbalis-(.+)-win64\.msi$", arguments.msi.name).group(1)
    missing = [tool for tool in ("Xvfb", "xdotool") if shutil.which(tool) is None]
    if missing:
        print(f"SKIP: {' and '.join(missing)} not installed (Debian: xvfb, xdotool)")
        return 77

    started = time.monotonic()
    check_zip(arguments.zip, arguments.files)
    older_package, older_files = make_older_package(arguments, arguments.work / "older")
    current_files = {path.name: path.read_bytes() for path in arguments.files}

    windows = Windows(arguments.wine, arguments.work / "prefix")
    passed = False
    try:
        windows.start()
        print(f"a new Windows in {time.monotonic() - started:.1f} s", flush=True)
        check(windows.msiexec("/i", older_package) == 0, f"version {OLDER_VERSION} installs")
        check(list(rumbalis_entries(windows).values()) == [OLDER_VERSION] and
              installed_files(windows) == older_files, f"version {OLDER_VERSION} is installed")

        check(windows.msiexec("/i", arguments.msi) == 0, f"version {arguments.version} installs")
        code, shortcut = check_installed(windows, arguments, current_files)

        check(windows.msiexec("/i", older_package) != 0,
              f"version {OLDER_VERSION} refuses to install over {arguments.version}")
        check(list(rumbalis_entries(windows).values()) == [arguments.version] and
              installed_files(windows) == current_files,
              f"version {arguments.version} stays installed")

        check_window_starts(windows, shortcut)

        check(windows.msiexec("/x", arguments.msi) == 0, "silent removal succeeds")
        check_removed(windows, code, shortcut)
        passed = True
    except Failure as failure:
        print(f"FAILED: {failure}", flush=True)
    finally:
        windows.close()
        if passed:
            shutil.rmtree(windows.prefix, ignore_errors=True)
    print(f"{time.monotonic() - started:.1f} s in all", flush=True)
    return 0 if passed else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)
