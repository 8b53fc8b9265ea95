#!/usr/bin/env python3
"""Runs one of the Windows build's programs under wine for a test, as CTest puts it before each
(CMAKE_CROSSCOMPILING_EMULATOR, set in wine.cmake).

    wine_launcher.py PROGRAM [ARGUMENT...]

Wine now and then ends a program as it starts, before the program does anything: status 1, no
output, within a second. That start, and that alone, is made once more, and the test's log says
so on standard error. Any other result is the program's own and is handed on as it is: a test
that fails, fails. The program's standard output and error pass through here (to tell whether
it wrote anything), its standard input is the launcher's.
"""

import os
import subprocess
import sys
import threading
import time

WINE = "/usr/lib/wine/wine64"
# Within this, a status 1 with no output is wine's, not the program's: the test programs and
# rumbalis-cli write before they end with status 1, and take longer to start.
STARTED_WITHIN = 1.0


def relay(source, destination, counted):
    """Copies the child's stream to ours as it comes. Should ours be closed (a reader gone),
    the child's is closed too, so that the child sees the reader gone as it would unlaunched."""
    try:
        while True:
            data = os.read(source, 65536)
            if not data:
                return
            counted.append(len(data))
            try:
                os.write(destination, data)
            except BrokenPipeError:
                return
    finally:
        os.close(source)


def run(command):
    """The program's exit status and whether it wrote anything; its output relayed."""
    started = time.monotonic()
    out_read, out_write = os.pipe()
    err_read, err_write = os.pipe()
    process = subprocess.Popen(command, stdout=out_write, stderr=err_write)
    os.close(out_write)
    os.close(err_write)
    written = []
    relays = [threading.Thread(target=relay, args=(source, destination, written))
              for source, destination in ((out_read, 1), (err_read, 2))]
    for thread in relays:
        thread.start()
    for thread in relays:
        thread.join()
    status = process.wait()
    return status, bool(written), time.monotonic() - started


def main(arguments):
    if not arguments:
        sys.exit(__doc__)
    command = [WINE, *arguments]
    status, wrote, seconds = run(command)
    if status == 1 and not wrote and seconds < STARTED_WITHIN:
        print(f"wine_launcher.py: wine ended {os.path.basename(arguments[0])} as it started "
              f"(status 1, no output, {seconds:.2f} s): starting it once more", file=sys.stderr,
              flush=True)
        status, _, _ = run(command)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
