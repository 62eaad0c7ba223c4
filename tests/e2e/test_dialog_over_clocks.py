#!/usr/bin/env python3
"""A dialog opened from a row is seen whole. On a first start under openbox the eight separate
clocks stand in a column at the left and the local clock at the top, all kept on top; the user
double-clicks a row's name, and "ORVANT Location Setup" opens transient for the main window,
above every clock that overlaps it (by _NET_CLIENT_LIST_STACKING), at scale 1 and at
QT_SCALE_FACTOR=2, where the same twips are twice as many pixels of the screen. A double-click
on a row's time opens its alarm list, and Return on its first line "Alarm Setup", a dialog over
a dialog, tall enough at scale 2 to reach the local clock's height: neither may stand under a
clock either, the window manager's title bar included."""

import accessible
import desktop_windows as dw
import main_rows
import orvant_e2e as e2e

CASES = {"scale_1": "1", "scale_2": "2"}
TITLE = "ORVANT Location Setup"
ROWS = (3, 2)  # rows that are not the local one


def open_from_row(s, desktop, app, main, main_id, row, label="name_label", title=TITLE,
                  tries=3):
    """Double-clicks the row's name (or time). The accessibility bus gives places in the
    program's logical pixels; the pointer moves in the screen's, as many more as the scale."""
    x, y, w, h = accessible.extents(getattr(main_rows.rows(main)[row], label))
    _, _, logical_width, _ = accessible.extents(main)
    _, _, width, _ = dw.frame(s, main_id)
    extents = s._x("xprop", "-id", str(main_id), "_NET_FRAME_EXTENTS") or ""
    borders = sum(int(v) for v in extents.split("=")[-1].split(",")[:2]) if "=" in extents else 0
    scale = round((width - borders) / logical_width)
    point = (str((x + w // 2) * scale), str((y + h // 2) * scale))
    for attempt in range(1, tries + 1):
        s._x("xdotool", "mousemove", *point, check=True)
        s._x("xdotool", "click", "--repeat", "2", "--delay", "60", "1", check=True)
        try:
            return desktop.window(app, title, timeout=8)
        except e2e.Failure:
            if attempt == tries:
                raise
            e2e.log(f'no window "{title}" after a double-click at {point}; once more')


def check_in_sight(s, app, dialog, shown, what):
    """The dialog's frame is on the screen and no clock that overlaps it stands above it."""
    dw.wait_stacked(s, dialog, app)
    place = dw.frame(s, dialog)
    if not dw.wholly_on(place):
        raise e2e.Failure(f"{what}: the frame {place} is not wholly on the screen")
    order = dw.stacking(s)
    for clock in shown:
        clock_place = dw.frame(s, clock)
        if dw.overlap(place, clock_place) and order.index(clock) > order.index(dialog):
            raise e2e.Failure(f"{what}: the clock at {clock_place} covers the dialog at {place}")
    e2e.log(f"{what}: the dialog stands at {place}, no clock over it")


def test(binary, case):
    e2e.skip_unless_ready(desktop=True)
    with e2e.Session(binary, desktop=True) as s:
        desktop = s.accessible
        app = s.start_orvant(zone="Europe/Berlin", extra_env={"QT_SCALE_FACTOR": CASES[case]})
        main = desktop.window(app, "ORVANT")
        main_id = s.wait_for_window("ORVANT", app, kind="NORMAL")
        shown = e2e.wait_until("the nine clocks", lambda: (lambda c: c if len(c) == 9 else None)(
            dw.clocks(s, app)), 20, alive=app.check_running)
        on_top = [c for c in shown if "ABOVE" in dw.states(s, c)]
        if not on_top:
            raise e2e.Failure("no clock is kept on top: the case shows nothing")
        for row in ROWS:
            open_from_row(s, desktop, app, main, main_id, row)
            dialog = s.wait_for_window(TITLE, app)
            dw.wait_stacked(s, dialog, app)
            if dw.transient_for(s, dialog) != main_id:
                raise e2e.Failure(f"the dialog is transient for {dw.transient_for(s, dialog)}, "
                                  f"not the main window {main_id}")
            check_in_sight(s, app, dialog, shown, f"row {row + 1}")
            desktop.press(accessible.find_one(desktop.window(app, TITLE), "push button",
                                              "Cancel"))
            desktop.gone(app, TITLE)

        open_from_row(s, desktop, app, main, main_id, ROWS[0], label="time_label",
                      title="Alarms")
        alarms = s.wait_for_window("Alarms", app)
        check_in_sight(s, app, alarms, shown, "the alarm list")
        s.keys(alarms, "Return")
        desktop.window(app, "Alarm Setup")
        setup = s.wait_for_window("Alarm Setup", app)
        check_in_sight(s, app, setup, shown, "Alarm Setup over the alarm list")
        s.keys(setup, "Escape")
        desktop.gone(app, "Alarm Setup")
        s.keys(alarms, "Escape")
        desktop.gone(app, "Alarms")
        # The dialogs were cancelled and nothing changed: Quit ends without asking to save.
        desktop.press(accessible.find_one(main, "menu item", "Quit", hidden=True))
        code = app.wait_exit(timeout=10)
        if code != 0:
            raise e2e.Failure(f"exit status {code} after Quit")


if __name__ == "__main__":
    e2e.run(test, CASES)
