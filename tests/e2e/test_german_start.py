#!/usr/bin/env python3
"""ORVANT speaks the user's language: started under LANG=de_DE.UTF-8 its main window's menus
and entries are German and its header shows the German weekday and month; started under
en_US.UTF-8 the same ones are English. The clock starts on Tuesday 16 March 2027 in Berlin,
whose names differ in the two languages ("Di"/"Tue", "Mär"/"Mar")."""

import datetime
import re

import accessible
import orvant_e2e as e2e

START = datetime.datetime(2027, 3, 16, 10, 30, 0)
HEADER = re.compile(r"^(\S+)  16 (\S+) 27   \d\d:\d\d")

# Per language: the menu bar's titles in order, entries that must be among the menus' items,
# and the words the header's date holds.
EXPECTED = {
    "de_DE.UTF-8": (["Beenden", "Einstellungen", "Uhren", "?"],
                    ["Einstellungen speichern", "Beenden", "Ortszeit", "Farben", "ORVANT-Hilfe",
                     "Über ORVANT..."],
                    ["Di", "Mär"]),
    "en_US.UTF-8": (["Exit", "Settings", "Clocks", "Help"],
                    ["Save Setup", "Quit", "Local", "Colors", "ORVANT Help", "About..."],
                    ["Tue", "Mar"]),
}


def check_start(s, locale):
    titles, entries, date_words = EXPECTED[locale]
    app = s.start_orvant(fake_start=START, zone="Europe/Berlin",
                         extra_env={"LANG": locale, "LC_ALL": locale, "LANGUAGE": ""})
    main = s.accessible.window(app, "ORVANT")
    bar = accessible.find_one(main, "menu bar")
    # The menus' titles are the bar's own items; their entries sit in popup menus below them.
    shown = [accessible.name(m) for m in accessible.find_all(bar, "menu item", hidden=True)
             if accessible.role(m.parent) == "menu bar"]
    if shown != titles:
        raise e2e.Failure(f"under {locale} the menu bar reads {shown}, not {titles}")
    items = {accessible.name(n) for n in accessible.find_all(main, hidden=True)
             if accessible.role(n) in ("menu item", "check menu item")}
    missing = [e for e in entries if e not in items]
    if missing:
        raise e2e.Failure(f"under {locale} no entries {missing} among {sorted(items)}")
    # The system time's header, "ddd  d mmm yy   hh:mm": its weekday and month. A first start
    # shows the GMT header in its place; the hidden one is still read.
    header = e2e.wait_until("the header's date", lambda: next(
        (m for m in (HEADER.match(accessible.name(n)) for n in accessible.find_all(main, "label", hidden=True))
         if m), None), 10, alive=app.check_running)
    if [header.group(1), header.group(2)] != date_words:
        raise e2e.Failure(f"under {locale} the header reads {header.group(0)!r}, not with "
                          f"{date_words}")
    e2e.log(f"under {locale}: menus {shown}, header {header.group(0)!r}")
    s.stop_orvant(app)


def test(binary):
    e2e.skip_unless_ready(need_faketime=True, desktop=True)
    with e2e.Session(binary, desktop=True) as s:
        for locale in EXPECTED:
            s.clear_data()
            check_start(s, locale)


if __name__ == "__main__":
    e2e.run(test)
