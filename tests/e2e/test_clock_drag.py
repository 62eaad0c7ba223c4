#!/usr/bin/env python3
"""A clock dragged by its name on a real X server stays where it was put across a restart. The
layout enables clock 2 alone; the user drags it with the mouse and quits; with "Save Positions"
on, quitting writes "orvant.ini" without a question, and the next start shows the clock at its
new place. Without a window manager the clock follows the pointer by itself, to the pixel.
With openbox (when it is installed) the drag is handed to the manager's own move once the
pointer has travelled a few pixels, which may cost the pixels of the first step, and the
manager keeps the clock above other windows."""

import struct

import orvant_e2e as e2e

CLOCK = 2
START = (200, 200)  # pixels: 3000 twips each way
TRAVEL = (190, 215)
FIRST_STEP = 5


def layout_bytes():
    data = bytearray(188)
    struct.pack_into("<hhhhhh", data, 0, 1300, 2350, 4000, 4725, 0, 0)
    top, left = START[1] * 15, START[0] * 15
    struct.pack_into("<hhhhhh", data, 80 + 12 * CLOCK, 1, top, left, 0, 7, 1)
    return bytes(data)


def clock_place(layout):
    top, left = struct.unpack_from("<hh", layout, 80 + 12 * CLOCK + 2)
    return left, top


def find_clock(s, app, place):
    def look():
        for window in s.app_windows(app):
            if s.window_type(window) == "UTILITY" and s.window_place(window) == place:
                return window
        return None

    return e2e.wait_until(f"clock {CLOCK} at {place}", look, 20, alive=app.check_running)


def test(binary):
    e2e.skip_unless_ready()
    if e2e.missing_tools(desktop=True):
        e2e.log("no openbox or accessibility bus: the drag under a window manager is not tried")
    else:
        # The harness's desktop: openbox managing the screen before the program starts.
        with e2e.Session(binary, desktop=True) as s:
            run_session(s, managed=True)
    with e2e.Session(binary) as s:
        run_session(s, managed=False)


def start_showing(s, managed):
    """Starts the program and waits for its main window. On a heavily loaded machine openbox
    has at times never managed the windows of a program that was running normally in its event
    loop (nothing in _NET_CLIENT_LIST, nothing mapped); that start is tried once more, and the
    log says so."""
    app = s.start_orvant()
    try:
        return app, s.wait_for_window("ORVANT", app, timeout=20, kind="NORMAL")
    except e2e.Failure:
        if not managed or s.app_windows(app):
            raise
    e2e.log("openbox managed none of the program's windows; starting it once more")
    s.stop_orvant(app)
    app = s.start_orvant()
    return app, s.wait_for_window("ORVANT", app, timeout=20, kind="NORMAL")


def run_session(s, managed):
        s.write("orvant.cfg", e2e.config_bytes(settings={"savePositions": 1}))
        s.write("orvant.alm", e2e.alarm_file_bytes([]))
        s.write("orvant.ini", layout_bytes())
        app, main = start_showing(s, managed)
        clock = find_clock(s, app, START)

        grip = (START[0] + 20, START[1] + 6)  # on the name line
        end = (grip[0] + TRAVEL[0], grip[1] + TRAVEL[1])
        s._x("xdotool", "mousemove", "--sync", str(grip[0]), str(grip[1]), check=True)
        s._x("xdotool", "mousedown", "1", check=True)
        for step in (FIRST_STEP, 30, 100):
            s._x("xdotool", "mousemove", "--sync", str(grip[0] + step), str(grip[1] + step),
                 check=True)
        s._x("xdotool", "mousemove", "--sync", str(end[0]), str(end[1]), check=True)
        s._x("xdotool", "mouseup", "1", check=True)
        travelled = (START[0] + TRAVEL[0], START[1] + TRAVEL[1])
        slack = FIRST_STEP if managed else 0

        def arrived():
            x, y = s.window_place(clock)
            return abs(x - travelled[0]) <= slack and abs(y - travelled[1]) <= slack

        try:
            e2e.wait_until(f"the clock to stand at {travelled}", arrived, 5)
        except e2e.Failure:
            raise e2e.Failure(f"the clock stands at {s.window_place(clock)}, not {travelled}")
        moved = s.window_place(clock)

        # Save Positions on: the places are written without a question.
        s.quit_asking_nothing(main, app, "first run")
        saved = clock_place(s.read("orvant.ini"))
        if saved != (moved[0] * 15, moved[1] * 15):
            raise e2e.Failure(f"the clock was saved at {saved} twips")

        again = s.start_orvant()
        s.wait_for_window("ORVANT", again, timeout=20, kind="NORMAL")
        clock = find_clock(s, again, moved)
        state = s._x("xprop", "-id", str(clock), "_NET_WM_STATE") or ""
        if managed and "_NET_WM_STATE_ABOVE" not in state:
            raise e2e.Failure(f"the clock does not stay on top: {state}")
        main = s.wait_for_window("ORVANT", again, timeout=5, kind="NORMAL")
        s.quit_asking_nothing(main, again, "second run")


if __name__ == "__main__":
    e2e.run(test)
