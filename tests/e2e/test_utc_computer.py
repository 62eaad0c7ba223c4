#!/usr/bin/env python3
"""A computer in the UK set to UTC, London the local row, in summer: every row, GMT and the
system time show what the zone database says, not the computer's zone, and "--print", with and
without "--at" (which is UTC), prints the very texts the window shows. London became the local
row by a first start under Europe/London, as on a computer whose zone was changed since."""

import datetime

import accessible
import main_rows
import orvant_e2e as e2e

UTC = datetime.timezone.utc
LONDON = "Europe/London"
# An hour apart from London all summer: the computer's zone no row follows.
COMPUTER_ZONE = "UTC"
SUMMER = datetime.datetime(2026, 7, 1, 11, 0, 0, tzinfo=UTC)


def first_start_in_london(s):
    app = s.start_orvant(zone=LONDON, fake_start=SUMMER - datetime.timedelta(days=1))
    main = s.accessible.window(app, "ORVANT")
    found, _ = main_rows.read_rows(app, main)
    if found[0].city != "London":
        raise e2e.Failure(f"a first start in London made {found[0].city!r} the local row")
    s.accessible.quit(app, main)


def read_in_one_minute(app, read):
    """read() once the program's clock stood in one minute all the while it ran, and that
    moment: the texts then belong to that minute alone."""
    def look():
        before = app.clock()
        got = read()
        after = app.clock()
        if got and before.replace(second=0, microsecond=0) == after.replace(second=0,
                                                                            microsecond=0):
            return got, before
        return None

    return e2e.wait_until("a reading within one minute", look, 70, alive=app.check_running)


def print_both_ways(s, moment):
    """--print on the program's own clock at `moment`, and --print --at `moment` on the
    machine's clock; both must agree."""
    on_clock = s.print_texts(moment, COMPUTER_ZONE)
    at = s.print_texts(None, COMPUTER_ZONE, at=moment)
    if on_clock != at:
        raise e2e.Failure(f"--print on the clock of {moment} printed {on_clock}, but --at that "
                          f"moment {at}")
    return on_clock


def same_texts(what, window, printed):
    if window != printed:
        raise e2e.Failure(f"{what}: the window shows {window!r}, --print prints {printed!r}")


def test(binary):
    e2e.skip_unless_ready(need_faketime=True, desktop=True)
    zones = main_rows.zones_by_city()
    with e2e.Session(binary, desktop=True) as s:
        first_start_in_london(s)
        app = s.start_orvant(zone=COMPUTER_ZONE, fake_start=SUMMER)
        # Said once: the computer's zone is not the local row's; the user keeps London.
        s.accessible.answer(app, "ORVANT Local Zone", "No", "the local row London is at GMT+1:00")
        main = s.accessible.window(app, "ORVANT")
        main_rows.read_rows(app, main)

        def shown():
            found = main_rows.rows(main)
            return found, accessible.name(main_rows.header(main))

        (found, gmt_text), moment = read_in_one_minute(app, shown)
        e2e.log(f"{gmt_text!r}; rows {[(r.city, r.time) for r in found]}")
        main_rows.check_rows(found, [moment])
        main_rows.check_header(gmt_text, LONDON, [moment])
        if main_rows.read_header(gmt_text)[0] != main_rows.GMT:
            raise e2e.Failure(f"a first start's header shows {gmt_text!r}, not GMT")

        at = moment.replace(second=30, microsecond=0)
        printed = print_both_ways(s, at)
        main_rows.check_printed(printed, at, zones.get)
        same_texts("GMT", gmt_text, printed["gmttime"][0])
        for i, row in enumerate(found):
            same_texts(f"row {i}", [accessible.name(row.name_label), row.time],
                       printed[f"row{i}"])

        # "GMT Display" off: the header shows the system time, the local row's.
        s.accessible.press(accessible.find_one(main, "menu item", "GMT Display", hidden=True))
        e2e.wait_until("the header to show the system time",
                       lambda: not accessible.name(main_rows.header(main)).startswith(
                           main_rows.GMT), 10, alive=app.check_running)
        system_text, moment = read_in_one_minute(
            app, lambda: accessible.name(main_rows.header(main)))
        e2e.log(f"system time {system_text!r}")
        main_rows.check_header(system_text, LONDON, [moment])
        printed = print_both_ways(s, moment.replace(second=30, microsecond=0))
        same_texts("the system time", system_text, printed["systemtime"][0])


if __name__ == "__main__":
    e2e.run(test)
