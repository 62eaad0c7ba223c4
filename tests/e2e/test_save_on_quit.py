#!/usr/bin/env python3
"""A user's world survives a restart. On a first start ORVANT asks nothing; the user turns on
"&GMT Display", moves the main window, and chooses "&Quit": the save dialog "ORVANT: QUIT"
asks, Enter (its default button, Save) writes "orvant.cfg" and "orvant.ini" and ends the
program. The next start shows GMT and opens the main window where it was left."""

import struct

import orvant_e2e as e2e

GMT_DISPLAY_LINE = 22  # 0-based line of "orvant.cfg" that ends with gmtDisplay


def gmt_display(config):
    return int(config.split(b"\r\n")[GMT_DISPLAY_LINE].split(b",")[5])


def main_place(layout):
    top, left = struct.unpack_from("<hh", layout, 0)
    return top, left


def test(binary):
    e2e.skip_unless_ready()
    with e2e.Session(binary) as s:
        app = s.start_orvant()
        main = s.wait_for_window("ORVANT", app, timeout=20, kind="NORMAL")
        config = s.read("orvant.cfg")
        if gmt_display(config) != 1:
            raise e2e.Failure("a first start does not take the default GMT display")

        s.choose_menu(main, app, "alt+s", "g")  # GMT Display off
        s.move_window(main, 300, 200)
        s.choose_menu(main, app, "alt+x", "q")
        dialog = s.wait_for_window("ORVANT: QUIT", app, timeout=10)
        s.keys(dialog, "Return")
        code = app.wait_exit(timeout=10)
        if code != 0:
            raise e2e.Failure(f"exit status {code}, not 0; output:\n{app.output()}")
        if gmt_display(s.read("orvant.cfg")) != 0:
            raise e2e.Failure("Save did not write the GMT display that was switched off")
        layout = s.read("orvant.ini")
        if len(layout) != 188:
            raise e2e.Failure(f"orvant.ini is {len(layout)} bytes, not 188")
        if main_place(layout) != (200 * 15, 300 * 15):
            raise e2e.Failure(f"the main window was saved at {main_place(layout)} twips")

        again = s.start_orvant()
        main = s.wait_for_window("ORVANT", again, timeout=20, kind="NORMAL")
        place = s.window_place(main)
        if place != (300, 200):
            raise e2e.Failure(f"the main window opened at {place}, not where it was left")
        # Nothing changed this time: Quit asks nothing.
        s.quit_asking_nothing(main, again, "second run")


if __name__ == "__main__":
    e2e.run(test)
