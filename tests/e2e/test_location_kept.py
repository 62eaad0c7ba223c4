#!/usr/bin/env python3
"""A city given to a row stays after Quit with Save. On a first start in Berlin the user
double-clicks the name of row 4, picks "Kathmandu, Nepal" in "ORVANT Location Setup" by typing
its first letters, the only city that holds them, sees its offset of 5 hours 45 minutes and presses OK: the row shows
Kathmandu with the zone database's time. "&Quit" asks "ORVANT: QUIT"; Save writes the city
into slot 4 of "orvant.cfg", and the next start shows it in the row again."""

import accessible
import main_rows
import orvant_e2e as e2e

ROW = 3
CITY, ENTRY, ZONE = "Kathmandu", "Kathmandu, Nepal", "Asia/Kathmandu"


def choose_city(desktop, app, main, row):
    setup = desktop.open_by_double_click(app, main_rows.rows(main)[row].name_label,
                                         "ORVANT Location Setup")
    cities = accessible.find_one(setup, "combo box")
    desktop.click(cities)  # into its text, which the first letter typed replaces
    desktop.session._x("xdotool", "type", "--delay", "30", CITY[:4], check=True)
    # The cities that hold the letters are offered under the box; Return takes the only one.
    desktop.session._x("xdotool", "key", "Return", check=True)
    e2e.wait_until(f'"{ENTRY}" to be chosen', lambda: accessible.name(cities) == ENTRY, 5,
                   alive=app.check_running)
    # The offset as the dialog shows it: hours, then the minutes it shows for this city.
    figures = [accessible.name(n) for n in accessible.find_all(setup, "label")]
    hours = figures[figures.index("Time Difference   to GMT") + 1]
    if hours != "5" or "45" not in figures:
        raise e2e.Failure(f"{ENTRY} is shown with {hours} hours; labels {figures}")
    desktop.press(accessible.find_one(setup, "push button", "OK"))
    desktop.gone(app, "ORVANT Location Setup")


def check_city_row(app, main):
    found, moments = main_rows.read_rows(app, main)
    if found[ROW].city != CITY:
        raise e2e.Failure(f"row {ROW + 1} is {found[ROW].city!r}, not {CITY!r}")
    main_rows.check_row(found[ROW], ZONE, moments)
    return found


def slot_line(config, slot):
    return config.split(b"\r\n")[slot].decode("utf-8")


def test(binary):
    e2e.skip_unless_ready(desktop=True)
    with e2e.Session(binary, desktop=True) as s:
        desktop = s.accessible
        app = s.start_orvant(zone="Europe/Berlin")
        main = desktop.window(app, "ORVANT")
        before, _ = main_rows.read_rows(app, main)
        if before[ROW].city == CITY:
            raise e2e.Failure(f"the first-start world already has {CITY} in row {ROW + 1}")
        choose_city(desktop, app, main, ROW)
        found = check_city_row(app, main)
        if [r.city for i, r in enumerate(found) if i != ROW] != \
                [r.city for i, r in enumerate(before) if i != ROW]:
            raise e2e.Failure("another row changed its city too")

        desktop.press(accessible.find_one(main, "menu item", "Quit", hidden=True))
        quit_box = desktop.window(app, "ORVANT: QUIT")
        desktop.press(accessible.find_one(quit_box, "push button", "Save"))
        code = app.wait_exit(timeout=10)
        if code != 0:
            raise e2e.Failure(f"exit status {code} after Save")
        line = slot_line(s.read("orvant.cfg"), ROW)
        fields = line.split(",")
        if fields[0] != f'"{CITY}"' or float(fields[1]) != 5.75:
            raise e2e.Failure(f"slot {ROW} of orvant.cfg is {line!r}")

        again = s.start_orvant(zone="Europe/Berlin")
        main = desktop.window(again, "ORVANT")
        check_city_row(again, main)
        desktop.quit(again, main)  # nothing changed this time


if __name__ == "__main__":
    e2e.run(test)
