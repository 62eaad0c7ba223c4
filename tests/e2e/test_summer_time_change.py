#!/usr/bin/env python3
"""A computer in Berlin keeps its clock in UTC and moves its local time by itself. Across the
start of summer time 2027, with Berlin the local row, "--print" shows on every row what the zone
database says, before and after the change; a running ORVANT notices the change when it comes
(and not at start-up) and keeps the new state; nothing sets the clock ("&Autochange" is off,
and the computer's clock moved itself)."""

import datetime
import time
import zoneinfo

import orvant_e2e as e2e

UTC = datetime.timezone.utc
CHANGE = datetime.datetime(2027, 3, 28, 1, 0, 0, tzinfo=UTC)  # 02:00 CET becomes 03:00 CEST
LOCAL_DST_LINE = 21  # 0-based line of "orvant.cfg" that ends with autoChange, localDstNow

PLACES = [
    (("Berlin", 1, 2, 0, 0, 1), "Europe/Berlin"),
    (("New York", -5, -4, 0, 0, 2), "America/New_York"),
    (("Tokyo", 9, 9, 0, 0, 0), "Asia/Tokyo"),
    (("Sydney", 10, 11, 0, 0, 4121), "Australia/Sydney"),
    (("Kolkata", 5.5, 5.5, 0, 0, 0), "Asia/Kolkata"),
]


def row_text(zone, moment):
    return moment.astimezone(zoneinfo.ZoneInfo(zone)).strftime("%d %b  %H:%M")


def summer_state(config):
    auto_change, local_dst_now = config.split(b"\r\n")[LOCAL_DST_LINE].split(b",")[3:5]
    return int(auto_change), int(local_dst_now)


def test(binary):
    e2e.skip_unless_ready(need_faketime=True)
    with e2e.Session(binary) as s:
        slots = [place for place, _ in PLACES] + [("London", 0, 0, 0, 0, 0)] * 15
        s.write("orvant.cfg", e2e.config_bytes(slots, {"autoChange": 0, "localDstNow": 0}))
        s.write("orvant.dat", e2e.city_list_bytes())
        s.write("orvant.alm", b"0\r\n")

        # Twenty seconds into a minute, so that the moment printed is the moment asked for.
        for moment in (CHANGE - datetime.timedelta(seconds=40),
                       CHANGE + datetime.timedelta(seconds=20)):
            texts = s.print_texts(moment, "Europe/Berlin")
            for row, (place, zone) in enumerate(PLACES):
                shown = texts[f"row{row}"][1]
                if shown != row_text(zone, moment):
                    raise e2e.Failure(f"at {moment}: row {row} ({place[0]}) shows {shown!r}, "
                                      f"the database says {row_text(zone, moment)!r}")
        e2e.log("--print agrees with the zone database before and after the change")

        # Started before the change, nothing to notice: Quit asks nothing.
        app = s.start_orvant(fake_start=CHANGE - datetime.timedelta(seconds=60),
                             zone="Europe/Berlin")
        main = s.wait_for_window("ORVANT", app, timeout=20, kind="NORMAL", boxes=1)
        s.choose_menu(main, app, "alt+x", "q")
        code = app.wait_exit(timeout=10)
        if code != 0:
            raise e2e.Failure(f"exit status {code}; output:\n{app.output()}")

        # Running across the change: the notice marks the setup changed, so Quit asks to save.
        app = s.start_orvant(fake_start=CHANGE - datetime.timedelta(seconds=8),
                             zone="Europe/Berlin")
        main = s.wait_for_window("ORVANT", app, timeout=20, kind="NORMAL")
        time.sleep(15)  # the change comes 8 seconds after the start
        app.check_running()
        s.choose_menu(main, app, "alt+x", "q")
        dialog = s.wait_for_window("ORVANT: QUIT", app, timeout=10)
        s.keys(dialog, "Return")
        code = app.wait_exit(timeout=10)
        if code != 0:
            raise e2e.Failure(f"exit status {code}; output:\n{app.output()}")
        if summer_state(s.read("orvant.cfg")) != (0, 1):
            raise e2e.Failure(f"saved autoChange, localDstNow {summer_state(s.read('orvant.cfg'))}"
                              ", not 0, 1")


if __name__ == "__main__":
    e2e.run(test)
