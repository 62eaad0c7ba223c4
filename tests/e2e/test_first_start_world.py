#!/usr/bin/env python3
"""A first start asks nothing and shows the computer's own zone as the local row: on a computer
in a zone of its own (TZ), the row the "&Local" menu marks is that zone's city, and every row
shows its city's time as the zone database has it, twelve distinct cities."""

import accessible
import main_rows
import orvant_e2e as e2e

# Zones whose offsets are not whole hours, north and south, with and without summer time.
ZONES = ("Asia/Kathmandu", "America/St_Johns", "Australia/Adelaide")


def local_row_city(s, app, main):
    """The entry of "&Settings" / "&Local" that carries the check mark. The submenu makes its
    entries when it first opens: it is opened from the keyboard, read and closed again."""
    # The accessibility bus may show the window before the X server names it.
    window = e2e.wait_until('the window "ORVANT" on the X server',
                            lambda: next(iter(s.windows("ORVANT")), None), 10,
                            alive=app.check_running)
    s.choose_menu(window, app, "alt+s", "l")
    in_menu = lambda n: accessible.role(n.parent) == "popup menu"  # noqa: E731
    local_menu = accessible.find_one(main, "menu item", "Local", where=in_menu, hidden=True)
    entries = e2e.wait_until(
        "the Local menu's twelve entries",
        lambda: (lambda found: found if len(found) == 12 else None)(
            accessible.find_all(local_menu, "menu item", hidden=True)),
        5, alive=app.check_running)
    marked = [accessible.name(entry) for entry in entries if accessible.checked(entry)]
    s.keys(s.windows("ORVANT")[0], "Escape", "Escape")
    if len(marked) != 1:
        raise e2e.Failure(f"the Local menu marks {marked}, not one row")
    return marked[0]


def first_start(s, zone):
    s.clear_data()
    app = s.start_orvant(zone=zone)
    desktop = s.accessible
    main = desktop.window(app, "ORVANT")
    found, moments = main_rows.read_rows(app, main)
    others = [(accessible.role(w), accessible.name(w)) for w in desktop.windows(app)]
    others.remove(("frame", "ORVANT"))
    # A first start takes the arranged layout: every clock shown, and no question.
    clocks = [("filler", "Local clock")] + [("filler", f"Clock {n}") for n in range(1, 9)]
    if sorted(others) != sorted(clocks):
        raise e2e.Failure(f"a first start shows {others} besides the main window, "
                          "not the nine clocks")
    for name in ("orvant.cfg", "orvant.dat"):
        if not s.read(name):
            raise e2e.Failure(f"{name} is empty after a first start")

    city = zone.rsplit("/", 1)[-1].replace("_", " ")
    local = local_row_city(s, app, main)
    if local != city:
        raise e2e.Failure(f"in {zone} the local row is {local!r}, not {city!r}")
    cities = [row.city for row in found]
    if len(set(cities)) != 12:
        raise e2e.Failure(f"the rows repeat cities: {cities}")
    local_row = next(row for row in found if row.city == local)
    main_rows.check_row(local_row, zone, moments)
    main_rows.check_rows(found, moments)
    e2e.log(f"{zone}: local row {local_row.city} {local_row.time!r}; rows {cities}")
    s.choose_menu(s.windows("ORVANT")[0], app, "alt+x", "q")
    code = app.wait_exit(timeout=10)
    if code != 0:
        raise e2e.Failure(f"exit status {code} after Quit")


def test(binary):
    e2e.skip_unless_ready(desktop=True)
    # One session: its accessibility bus serves this process for its whole life.
    with e2e.Session(binary, desktop=True) as s:
        for zone in ZONES:
            first_start(s, zone)


if __name__ == "__main__":
    e2e.run(test)
