#!/usr/bin/env python3
"""The launcher and the windows agree, and the toolkit's own options are taken. Started as
"orvant -style fusion", the program opens its main window; every window it shows carries the
WM_CLASS whose class is the StartupWMClass of the desktop entry that is installed, so that a
taskbar groups them under the entry's icon."""

import os

import desktop_windows as dw
import orvant_e2e as e2e

ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data",
                     "internal.orvant.Orvant.desktop")


def startup_wm_class():
    with open(ENTRY, encoding="utf-8") as f:
        for line in f:
            if line.startswith("StartupWMClass="):
                return line.strip().split("=", 1)[1]
    raise e2e.Failure(f"{ENTRY} names no StartupWMClass")


def test(binary):
    e2e.skip_unless_ready(desktop=True)
    wanted = startup_wm_class()
    with e2e.Session(binary, desktop=True) as s:
        app = s.start_orvant("-style", "fusion", zone="Europe/Berlin")
        main = s.wait_for_window("ORVANT", app, kind="NORMAL")
        e2e.wait_until("the clocks of a first start", lambda: len(dw.clocks(s, app)) == 9, 20,
                       alive=app.check_running)
        windows = s.app_windows(app)
        for window in windows:
            found = dw.wm_class(s, window)
            if len(found) != 2 or found[1] != wanted:
                raise e2e.Failure(f"window {window} ({s.window_type(window)}) has WM_CLASS "
                                  f"{found}, the desktop entry StartupWMClass={wanted}")
        e2e.log(f"{len(windows)} windows, WM_CLASS class {wanted!r} on each")
        s.quit_asking_nothing(main, app)


if __name__ == "__main__":
    e2e.run(test)
