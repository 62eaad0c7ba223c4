#!/usr/bin/env python3
"""A laptop from Berlin, now set to New York's zone, Berlin still the local row, across Berlin's
start of summer time 2027 on a fast clock, the program's timers on it too (New York changed
two weeks before). Every row and GMT show what the zone database says before and after; the
local clock shows Berlin's time in every second; the change is taken in its very second, never
earlier: with the notice that ORVANT's times followed it ("notice"), or with "Autochange" on,
without one ("autochange"). Nothing ever tries to set the computer's clock: the clock guard
refuses and writes down any such call, and the time service on the session's system bus
records any call it is sent."""

import datetime
import re
import zoneinfo

import accessible
import main_rows
import orvant_e2e as e2e

UTC = datetime.timezone.utc
BERLIN = "Europe/Berlin"
COMPUTER_ZONE = "America/New_York"
CHANGE = datetime.datetime(2027, 3, 28, 1, 0, 0, tzinfo=UTC)  # 02:00 CET becomes 03:00 CEST
# The clock starts this long before the change, so that the rows are read before it even on a
# busy machine, where answering the zone question and reading the rows take seconds.
BEFORE = datetime.timedelta(seconds=60)
SETTLED = datetime.timedelta(seconds=3)  # the change has been seen for a few ticks
RATE = 4  # the program's clock runs this many times faster: 15 seconds to the change
CASES = ("notice", "autochange")
# The local clock's time with its seconds, "01:59:40 a".
LOCAL_CLOCK_TIME = re.compile(r"^\s*(\d{1,2}):(\d{2}):(\d{2})\s*([ap])?\s*$")


def world_of_the_day_before(s, settings):
    """A first start in Berlin a day before the change writes the world, with `settings` then
    set in "orvant.cfg"."""
    app = s.start_orvant(zone=BERLIN, fake_start=CHANGE - datetime.timedelta(days=1))
    main = s.accessible.window(app, "ORVANT")
    found, _ = main_rows.read_rows(app, main)
    if found[0].city != "Berlin":
        raise e2e.Failure(f"the local row is {found[0].city!r}, not Berlin")
    s.accessible.quit(app, main)
    s.write("orvant.cfg", e2e.config_with(s.read("orvant.cfg"), settings))


def check_shown(app, main, when):
    """The rows and GMT against the zone database, and the program's clock just before and
    just after they were read."""
    found, moments = main_rows.read_rows(app, main)
    gmt_text = accessible.name(main_rows.header(main))
    moments = (moments[0], app.clock())
    # GMT shows its seconds: the tick may not have drawn the latest one yet.
    readable = (moments[0] - datetime.timedelta(seconds=1), moments[1])
    e2e.log(f"{when}: {gmt_text!r}; rows {[(r.city, r.time) for r in found]}")
    main_rows.check_rows(found, readable)
    main_rows.check_header(gmt_text, BERLIN, readable)
    return moments


class Notice:
    """The notice of the change in the main window, read at a glance: its OK button."""

    def __init__(self, main):
        self.main = main
        self.ok = accessible.find_one(main, "push button", "OK", hidden=True)

    def shown(self):
        return accessible.showing(self.ok)

    def texts(self):
        return [accessible.name(n) for n in accessible.find_all(self.main, "label")]


def local_clock_time(s, app):
    """The label of the local clock's window that shows the system time with its seconds."""
    window = s.accessible.window(app, "Local clock")
    found = [n for n in accessible.find_all(window, "label")
             if LOCAL_CLOCK_TIME.match(accessible.name(n))]
    if len(found) != 1:
        raise e2e.Failure(f"the local clock shows {[accessible.name(n) for n in found]}, not "
                          "one time with seconds")
    return found[0]


def check_local_clock(text, gmt):
    hour, minute, second, half = LOCAL_CLOCK_TIME.match(text).groups()
    hour = int(hour) if half is None else int(hour) % 12 + (12 if half == "p" else 0)
    berlin = gmt.astimezone(zoneinfo.ZoneInfo(BERLIN))
    if (hour, int(minute), int(second)) != (berlin.hour, berlin.minute, berlin.second):
        raise e2e.Failure(f"at {gmt:%H:%M:%S} GMT the local clock shows {text!r}; Berlin's "
                          f"time is {berlin:%H:%M:%S}")


def watch_across_the_change(s, app, main, notice_expected):
    """Reads GMT (with its seconds), the local clock (the system time, seconds too) and whether
    the notice stands, again and again, until GMT has shown the change for a few seconds. The
    tick wakes in every second of the program's clock and draws both in each; the notice
    belongs to the tick that first finds the change. GMT in or past the second of the change
    with no notice, or the notice with GMT before it, is a fault; so is a notice at all with
    "Autochange" on, and a local clock that is not Berlin's time of the GMT shown with it."""
    gmt = main_rows.header(main)
    local = local_clock_time(s, app)
    notice = Notice(main)
    seen = {"before": None, "notice": None, "local before": False, "local after": False}

    def look():
        first = main_rows.header_moment(accessible.name(gmt))
        local_text = accessible.name(local)
        shown = notice.shown()
        then = main_rows.header_moment(accessible.name(gmt))
        # The same second before and after: no tick drew in between.
        if first == then:
            check_local_clock(local_text, then)
            seen["local after" if then >= CHANGE else "local before"] = True
        if shown and not notice_expected:
            raise e2e.Failure(f"a notice of the change showed at {then:%H:%M:%S} GMT with "
                              "Autochange on")
        if shown and then < CHANGE:
            raise e2e.Failure(f"the notice showed at {then:%H:%M:%S} GMT, before the change")
        if notice_expected and not shown and first >= CHANGE:
            raise e2e.Failure(f"GMT shows {first:%H:%M:%S} and no notice of the change")
        if then < CHANGE:
            seen["before"] = then
        if shown and seen["notice"] is None:
            seen["notice"] = then
            e2e.log(f"the notice shows with GMT {then:%H:%M:%S}")
        return first >= CHANGE + SETTLED

    limit = (BEFORE + SETTLED).total_seconds() / RATE + 10
    e2e.wait_until("GMT to show the change", look, limit, interval=0.01,
                   alive=app.check_running)
    if seen["before"] is None:
        raise e2e.Failure("GMT was never read before the change; start earlier")
    if not (seen["local before"] and seen["local after"]):
        raise e2e.Failure(f"the local clock was not read on both sides of the change: {seen}")


def confirm_notice(s, main):
    """The notice says that ORVANT's times followed the change, by + 1 hour, and that no clock
    needs setting; its OK brings the rows back."""
    notice = Notice(main)
    texts = notice.texts()
    if not (any("ORVANT's times have followed it" in t for t in texts)
            and any("for  + 1  hour" in t for t in texts)):
        raise e2e.Failure(f"the notice reads {texts}")
    s.accessible.press(notice.ok)
    e2e.wait_until("the rows to come back", lambda: not notice.shown(), 10, interval=0.05)


def test(binary, case):
    e2e.skip_unless_ready(need_faketime=True, desktop=True, clock_guard=True)
    with e2e.Session(binary, desktop=True) as s:
        autochange = case == "autochange"
        world_of_the_day_before(s, {"mainLocalSeconds": 1, "localClockSeconds": 1,
                                    "autoChange": int(autochange)})
        s.watch_time_service()
        app = s.start_orvant(zone=COMPUTER_ZONE, fake_start=CHANGE - BEFORE, rate=RATE,
                             timers_on_clock=True)
        # Said once: the computer's zone is not the local row's; the user keeps Berlin.
        s.accessible.answer(app, "ORVANT Local Zone", "No", "Make New York")
        main = s.accessible.window(app, "ORVANT")
        moments = check_shown(app, main, "before")
        if moments[1] >= CHANGE:
            raise e2e.Failure("the rows could not be read before the change; start earlier")

        watch_across_the_change(s, app, main, not autochange)
        if not autochange:
            confirm_notice(s, main)
        check_shown(app, main, "after")

        attempts = s.clock_setting_attempts(app)
        if attempts:
            raise e2e.Failure(f"the program tried to set the clock: {attempts}")


if __name__ == "__main__":
    e2e.run(test, CASES)
