#!/usr/bin/env python3
"""A stand-up at 09:00 New York from Monday to Friday, with a wave file of its own, on a computer
in Berlin. It rings on Friday 12 March 2027 at 09:00 New York (14:00 GMT); New York then changes
to summer time on Sunday 14 March while Berlin does not until 28 March, so its next time, Monday
15 March 09:00 New York, is 13:00 GMT. A reader of "orvant.alm" alone must find that next time
there as an ordinary dated alarm once it has rung; the zone database (Python's zoneinfo) is the
reference for every moment."""

import datetime
import os
import zoneinfo

import accessible
import main_rows
import orvant_e2e as e2e

NEW_YORK = zoneinfo.ZoneInfo("America/New_York")
UTC = datetime.timezone.utc
RINGS = datetime.datetime(2027, 3, 12, 9, 0, tzinfo=NEW_YORK)
NEXT = datetime.datetime(2027, 3, 15, 9, 0, tzinfo=NEW_YORK)
MESSAGE = "Stand-up"
EARLY = datetime.timedelta(seconds=5)  # the watch looks this far ahead


def alarm_line(moment):
    """The alarm as Set Alarm stores it for New York's row: the US rule of 2027."""
    local = e2e.serial_date(moment.replace(tzinfo=None))
    offset = moment.utcoffset().total_seconds() / 3600
    starts = e2e.serial_date(datetime.datetime(2027, 3, 14))
    ends = e2e.serial_date(datetime.datetime(2027, 11, 7))
    return [local, "New York", local - offset / 24, offset, -5, -4, starts, ends, 2, MESSAGE]


def alarms_in_file(data):
    """The alarms of "orvant.alm", read as any reader of the file alone would: (the time on the
    location's clock, the location, the GMT moment, the message)."""
    lines = data.decode("utf-8").split("\r\n")
    count = int(lines[0])
    found = []
    for line in lines[1:1 + count]:
        items = line.split(",")
        wall = datetime.datetime(1899, 12, 30) + datetime.timedelta(days=float(items[0]))
        gmt = datetime.datetime(1899, 12, 30, tzinfo=UTC) + datetime.timedelta(
            days=float(items[2]))
        found.append((wall.replace(microsecond=0) + datetime.timedelta(
            seconds=round(wall.microsecond / 1e6)), items[1].strip('"'),
            gmt.replace(microsecond=0) + datetime.timedelta(seconds=round(gmt.microsecond / 1e6)),
            items[9].strip('"')))
    return found


def world_of_the_day_before(s):
    app = s.start_orvant(zone="Europe/Berlin", fake_start=RINGS - datetime.timedelta(days=1))
    main = s.accessible.window(app, "ORVANT")
    found, _ = main_rows.read_rows(app, main)
    cities = [r.city for r in found]
    if found[0].city != "Berlin" or "New York" not in cities:
        raise e2e.Failure(f"the first start's rows are {cities}")
    s.accessible.quit(app, main)


def test(binary):
    e2e.skip_unless_ready(need_faketime=True, desktop=True)
    with e2e.Session(binary, desktop=True) as s:
        world_of_the_day_before(s)
        s.write("orvant.alm", e2e.alarm_file_bytes([alarm_line(RINGS)]))
        gong = os.path.join(s.data, "gong.wav")
        s.write("gong.wav", b"RIFF")
        local = e2e.serial_date(RINGS.replace(tzinfo=None))
        s.write("orvant.alm.options", e2e.record_lines(
            [[1], [local, "New York", MESSAGE, 2, 0, 12, 3, 3, gong, 40]]))

        app = s.start_orvant(zone="Europe/Berlin", fake_start=RINGS - datetime.timedelta(
            seconds=20))
        desktop = s.accessible
        main = desktop.window(app, "ORVANT")
        shown = desktop.window(app, "ORVANT - ALARM", timeout=45)
        fired = app.clock()
        e2e.log(f"the alarm window opened at {fired.astimezone(UTC):%H:%M:%S} GMT")
        if not RINGS - EARLY <= fired < RINGS + datetime.timedelta(seconds=3):
            raise e2e.Failure(f"the alarm for {RINGS.astimezone(UTC):%H:%M} GMT rang at "
                              f"{fired.astimezone(UTC):%H:%M:%S}")
        message = accessible.text(accessible.find_one(shown, "text", "Alarm message"))
        if message != MESSAGE:
            raise e2e.Failure(f"the alarm window shows the message {message!r}")

        expected = [(NEXT.replace(tzinfo=None), "New York", NEXT.astimezone(UTC), MESSAGE)]
        e2e.wait_until("orvant.alm to hold the next weekday's 09:00 New York",
                       lambda: alarms_in_file(s.read("orvant.alm")) == expected, 10,
                       alive=app.check_running)
        if NEXT.astimezone(UTC).hour != 13:
            raise e2e.Failure("the reference moved: New York's summer time is not in force")
        options = s.read("orvant.alm.options").decode("utf-8").split("\r\n")
        next_local = e2e.serial_date(NEXT.replace(tzinfo=None))
        if options[0] != "1" or not options[1].startswith(
                f'{e2e._item(next_local)},"New York","{MESSAGE}",2,'):
            raise e2e.Failure(f"orvant.alm.options after the ring: {options}")

        desktop.press(accessible.find_one(shown, "push button", "Close"))
        desktop.gone(app, "ORVANT - ALARM")
        desktop.quit(app, main)


if __name__ == "__main__":
    e2e.run(test)
