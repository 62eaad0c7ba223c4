#!/usr/bin/env python3
"""Every alarm in one list, from the keyboard alone. "orvant.alm" holds three alarms set in the
times of Tokyo, New York and London. In the main window Ctrl+L opens "All Alarms", its lines in
the order the alarms ring (New York, Tokyo, London), each with its time there and the local
time. Down and Return open "Alarm Setup" for the second line, Tokyo's; its "Delete Alarm" removes
it, and Escape closes the list, which writes the file without it."""

import datetime

import accessible
import orvant_e2e as e2e

UTC = datetime.timezone.utc
START = datetime.datetime(2027, 3, 10, 9, 0, 0, tzinfo=UTC)
# Wall times on each location's clock; the local row is London, on GMT.
ALARMS = (
    ("Tokyo", 9, datetime.datetime(2027, 3, 11, 18, 0), "Call Kenji"),  # 09:00 GMT
    ("New York", -5, datetime.datetime(2027, 3, 11, 3, 30), "Stand-up"),  # 08:30 GMT
    ("London", 0, datetime.datetime(2027, 3, 11, 12, 0), "Lunch"),  # 12:00 GMT
)


def line_time(moment):
    return moment.strftime("%a %d %b %y  %H:%M")


def expected_lines():
    lines = []
    for location, offset, wall, message in ALARMS:
        gmt = wall - datetime.timedelta(hours=offset)
        lines.append((gmt, [location, line_time(wall), line_time(gmt), message, ""]))
    return [cells for _, cells in sorted(lines)]


def shown_lines(window):
    cells = [accessible.name(c) for c in accessible.find_all(window, "table cell")]
    return [cells[i:i + 5] for i in range(0, len(cells), 5)]


def test(binary):
    e2e.skip_unless_ready(need_faketime=True, desktop=True)
    with e2e.Session(binary, desktop=True) as s:
        s.write("orvant.cfg", e2e.config_bytes())
        s.write("orvant.dat", e2e.city_list_bytes())
        s.write("orvant.alm", e2e.alarm_file_bytes(
            [e2e.alarm_record(wall, location, offset, message)
             for location, offset, wall, message in ALARMS]))
        app = s.start_orvant(zone="UTC", fake_start=START)
        desktop = s.accessible
        # The layout file is not written by the test; a box about it may be answered.
        main_id = s.wait_for_window("ORVANT", app, kind="NORMAL", boxes=1)
        main = desktop.window(app, "ORVANT")
        s.keys(main_id, "ctrl+l")
        listed = desktop.window(app, "All Alarms")
        wanted = expected_lines()
        e2e.wait_until(f"the lines {wanted}", lambda: shown_lines(listed) == wanted, 5,
                       alive=app.check_running)

        list_id = s.wait_for_window("All Alarms", app)
        s.keys(list_id, "Down", "Return")
        setup = desktop.window(app, "Alarm Setup")
        shown = [accessible.name(n) for n in accessible.find_all(setup, "label")]
        if not {"11", "Mar", "2027", "18", "00"} <= set(shown):
            raise e2e.Failure(f"Alarm Setup shows {shown}, not Tokyo's alarm")
        desktop.press(accessible.find_one(setup, "push button", "Delete Alarm"))
        desktop.gone(app, "Alarm Setup")
        e2e.wait_until("the list without Tokyo's alarm",
                       lambda: shown_lines(listed) == [wanted[0], wanted[2]], 5,
                       alive=app.check_running)

        s.keys(list_id, "Escape")
        desktop.gone(app, "All Alarms")
        lines = s.read("orvant.alm").decode("utf-8").split("\r\n")
        if lines[0] != "2" or '"New York"' not in lines[1] or '"London"' not in lines[2]:
            raise e2e.Failure(f"orvant.alm after the list closed: {lines}")
        desktop.quit(app, main)


if __name__ == "__main__":
    e2e.run(test)
