#!/usr/bin/env python3
"""A first start takes the 12- or 24-hour clock from the user's locale: under
LANG=de_DE.UTF-8 "orvant.cfg" is written with the 24-hour clock, under en_US.UTF-8 with the
12-hour one, and a later start under another locale keeps the choice saved."""

import orvant_e2e as e2e

HOUR_LINE = 32  # the line of the 12/24-hour clock and the main formats
# Exit > Quit by its keys, in the menus' language.
QUIT_KEYS = {"de_DE.UTF-8": ("alt+b", "b"), "en_US.UTF-8": ("alt+x", "q")}


def hour_mode(s):
    return int(s.read("orvant.cfg").split(b"\r\n")[HOUR_LINE].split(b",")[0])


def run_in(s, locale):
    app = s.start_orvant(zone="Europe/Berlin", extra_env={"LANG": locale, "LC_ALL": locale})
    main = s.wait_for_window("ORVANT", app, kind="NORMAL")
    s.choose_menu(main, app, *QUIT_KEYS[locale])
    code = app.wait_exit(timeout=10)
    if code != 0:
        raise e2e.Failure(f"the start under {locale}: exit status {code}, not 0; output:\n"
                          f"{app.output()}")


def test(binary):
    e2e.skip_unless_ready()
    with e2e.Session(binary) as s:
        for locale, mode in (("de_DE.UTF-8", -1), ("en_US.UTF-8", 0)):
            s.clear_data()
            run_in(s, locale)
            if hour_mode(s) != mode:
                raise e2e.Failure(f"a first start under {locale} wrote hourMode {hour_mode(s)}, "
                                  f"not {mode}")
            e2e.log(f"first start under {locale}: hourMode {mode}")
        run_in(s, "de_DE.UTF-8")
        if hour_mode(s) != 0:
            raise e2e.Failure(f"a later start under de_DE.UTF-8 changed the saved 12-hour clock "
                              f"to hourMode {hour_mode(s)}")


if __name__ == "__main__":
    e2e.run(test)
