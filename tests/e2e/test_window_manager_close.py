#!/usr/bin/env python3
"""The window manager's close and Escape end ORVANT's windows, under openbox. The about box
hides the main window; after a click on its moving picture, which rearranges the pictures so
that the closing one no longer answers, Alt+F4 (openbox's close) still ends it and the main
window comes back. A row of the main window, focused with Tab, opens its menu with the Menu
key; its location setup opens from there and Escape closes it as Cancel does, so that quitting
then asks nothing."""

import orvant_e2e as e2e

ABOUT = "About   ORVANT"
LOCATION_SETUP = "ORVANT Location Setup"
# The moving picture in the opening layout: the bottom place (2130, 4800 twips), 32 pixels wide.
MOVING_PICTURE = (2130 // 15 + 16, 4800 // 15 + 16)


def gone(s, title):
    return lambda: not s.windows(title)


def test(binary):
    e2e.skip_unless_ready(desktop=True)
    with e2e.Session(binary, desktop=True) as s:
        app = s.start_orvant()
        main = s.wait_for_window("ORVANT", app, timeout=20, kind="NORMAL")

        s.choose_menu(main, app, "alt+h", "a")
        box = s.wait_for_window(ABOUT, app, timeout=10)
        e2e.wait_until("the main window to hide while the about box is open",
                       gone(s, "ORVANT"), 10, alive=app.check_running)
        s._x("xdotool", "mousemove", "--window", str(box), str(MOVING_PICTURE[0]),
             str(MOVING_PICTURE[1]), "click", "1", check=True)
        s.keys(box, "alt+F4")
        e2e.wait_until("the about box to close on Alt+F4", gone(s, ABOUT), 10,
                       alive=app.check_running)
        main = s.wait_for_window("ORVANT", app, timeout=10, kind="NORMAL")

        # The first row is the local one, which asks before its setup opens: the second is
        # one Tab further.
        before = set(s.app_windows(app))
        s.keys(main, "Tab", "Menu")
        # Qt marks only the menu bar's menus with a menu's window type: this one is a new
        # window of the program.
        popup = e2e.wait_until("the row's menu to open", lambda: set(s.app_windows(app)) - before,
                               10, alive=app.check_running)
        e2e.log(f"row menu open ({popup})")
        s._x("xdotool", "key", "--clearmodifiers", "l", check=True)
        setup = s.wait_for_window(LOCATION_SETUP, app, timeout=10)
        s.keys(setup, "Escape")
        e2e.wait_until("the location setup to close on Escape", gone(s, LOCATION_SETUP), 10,
                       alive=app.check_running)

        s.quit_asking_nothing(main, app)


if __name__ == "__main__":
    e2e.run(test)
