#!/usr/bin/env python3
"""An alarm set through the windows fires at its minute. On the local row's clock (Berlin) at
09:04:3x the user double-clicks the row's time: "Alarms" opens; a double-click on its first,
empty row opens "Alarm Setup" at the present 09:04. One click on the minute's upper arrow makes
it 09:05; the user types a message and presses "Set Alarm", then "Done": "orvant.alm" holds the
alarm. "ORVANT - ALARM" opens when the clock reaches 09:05:00, not before, showing the alarm's
time and the message, and the fired alarm leaves the file."""

import datetime
import zoneinfo

import accessible
import main_rows
import orvant_e2e as e2e

ZONE = zoneinfo.ZoneInfo("Europe/Berlin")
# Half a minute before the alarm: on a loaded machine a double-click that counted as two clicks
# costs a retry of several seconds, and the steps must still end before the alarm is due.
START = datetime.datetime(2027, 3, 10, 9, 4, 30, tzinfo=ZONE)
ALARM = datetime.datetime(2027, 3, 10, 9, 5, 0, tzinfo=ZONE)
MESSAGE = "Call Anna"
# The watch counts an alarm due 5 seconds early (when the list closes, say): the steps must be
# done before then for the minute to tell.
EARLY = datetime.timedelta(seconds=5)


def raise_minute(desktop, setup):
    minute = accessible.find_one(setup, "scroll bar", "Alarm minute")
    _, _, width, _ = accessible.extents(minute)
    desktop.click(minute, at=(width // 2, 4))  # its upper arrow


def set_alarm(s, app, main):
    desktop = s.accessible
    found, _ = main_rows.read_rows(app, main)
    alarms = desktop.open_by_double_click(app, found[0].time_label, "Alarms")
    first_row_text = accessible.find_all(alarms, "label")[1]
    setup = desktop.open_by_double_click(app, first_row_text, "Alarm Setup")
    preview = "  10 Mar 27  09:04 "
    accessible.find_one(setup, "label", preview)  # the present time, in local time too
    raise_minute(desktop, setup)
    wanted = "  10 Mar 27  09:05 "
    e2e.wait_until(f"the local alarm time {wanted!r}", lambda: accessible.find_all(
        setup, "label", wanted), 5, alive=app.check_running)
    desktop.type_into(accessible.find_one(setup, "text", "Alarm message"), MESSAGE)
    desktop.press(accessible.find_one(setup, "push button", "Set Alarm"))
    desktop.gone(app, "Alarm Setup")
    row = accessible.name(accessible.find_all(alarms, "label")[1])
    if row != "10 Mar 27  09:05 Berlin":
        raise e2e.Failure(f"the list's first row reads {row!r}")
    desktop.press(accessible.find_one(alarms, "push button", "Done"))
    desktop.gone(app, "Alarms")
    done = app.clock()
    e2e.log(f"alarm set; the list closed at {done.astimezone(ZONE):%H:%M:%S}")
    if done >= ALARM - EARLY:
        raise e2e.Failure(f"the steps ended at {done.astimezone(ZONE):%H:%M:%S}, too late to "
                          "tell the alarm's minute; start the clock earlier")
    lines = s.read("orvant.alm").decode("utf-8").split("\r\n")
    if lines[0] != "1" or '"Berlin"' not in lines[1] or f'"{MESSAGE}"' not in lines[1]:
        raise e2e.Failure(f"orvant.alm after Done: {lines}")


def test(binary):
    e2e.skip_unless_ready(need_faketime=True, desktop=True)
    with e2e.Session(binary, desktop=True) as s:
        app = s.start_orvant(zone="Europe/Berlin", fake_start=START)
        desktop = s.accessible
        main = desktop.window(app, "ORVANT")
        set_alarm(s, app, main)

        shown = desktop.window(app, "ORVANT - ALARM", timeout=45)
        fired = app.clock()
        e2e.log(f"the alarm window opened at {fired.astimezone(ZONE):%H:%M:%S.%f}")
        # The window is read a little after the program opened it.
        if not ALARM <= fired < ALARM + datetime.timedelta(seconds=3):
            raise e2e.Failure(f"the alarm for {ALARM:%H:%M} fired at "
                              f"{fired.astimezone(ZONE):%H:%M:%S}")
        labels = [accessible.name(n) for n in accessible.find_all(shown, "label")]
        if not any("10 Mar 27" in t and "09:05" in t and "Berlin" in t for t in labels):
            raise e2e.Failure(f"the alarm window shows {labels}")
        message = accessible.text(accessible.find_one(shown, "text", "Alarm message"))
        if message != MESSAGE:
            raise e2e.Failure(f"the alarm window shows the message {message!r}")
        e2e.wait_until("the alarm file to lose the fired alarm",
                       lambda: s.read("orvant.alm") == b"0\r\n", 10, alive=app.check_running)

        desktop.press(accessible.find_one(shown, "push button", "Close"))
        desktop.gone(app, "ORVANT - ALARM")
        desktop.quit(app, main)


if __name__ == "__main__":
    e2e.run(test)
