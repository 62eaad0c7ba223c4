#!/usr/bin/env python3
"""The show interval brings a minimised main window back. With an interval of 15 minutes the
main window, minimised through the window manager at 04:59:50, is shown again, no longer
hidden, when the program's clock reaches 05:00."""

import datetime

import desktop_windows as dw
import orvant_e2e as e2e

START = datetime.datetime(2027, 3, 10, 4, 59, 50, tzinfo=datetime.timezone.utc)


def test(binary):
    e2e.skip_unless_ready(need_faketime=True, desktop=True)
    with e2e.Session(binary, desktop=True) as s:
        s.write("orvant.cfg", e2e.config_bytes(settings={"showInterval": 15}))
        s.write("orvant.alm", e2e.alarm_file_bytes([]))
        s.write("orvant.ini", dw.layout_bytes(2350, 1300))
        app = s.start_orvant(fake_start=START)
        main = s.wait_for_window("ORVANT", app, kind="NORMAL")
        dw.wait_stacked(s, main, app)
        s._x("xdotool", "windowminimize", "--sync", str(main), check=True)
        e2e.wait_until("the main window to be minimised", lambda: "HIDDEN" in dw.states(s, main),
                       5, alive=app.check_running)
        if app.clock() >= START.replace(minute=59, second=59):
            raise e2e.Failure(f"minimised only at {app.clock():%H:%M:%S}: the mark came too soon")
        e2e.log(f"minimised at {app.clock():%H:%M:%S}")
        e2e.wait_until("the main window to come back at 05:00",
                       lambda: "HIDDEN" not in dw.states(s, main) and main in s.windows("ORVANT"),
                       25, alive=app.check_running)
        back = app.clock()
        if back < START.replace(hour=5, minute=0, second=0):
            raise e2e.Failure(f"the main window came back at {back:%H:%M:%S}, before the mark")
        e2e.log(f"back at {back:%H:%M:%S}")
        s.quit_asking_nothing(main, app)


if __name__ == "__main__":
    e2e.run(test)
