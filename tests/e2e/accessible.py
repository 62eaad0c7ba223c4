"""Reads orvant's windows through the accessibility bus (AT-SPI) and works their controls with
xdotool's mouse and keyboard, as a person who sees the screen would.

Imported by a Session with desktop=True once its private session bus runs: pyatspi connects to
the bus named in the environment at its first use.
"""

import orvant_e2e as e2e

try:
    import pyatspi
    from gi.repository import Atspi
except ImportError:  # the test then reports itself skipped (orvant_e2e.skip_unless_ready)
    pyatspi = Atspi = None


def _children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # a window that closed meanwhile
        return []


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def name(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def checked(node):
    """Whether a menu entry carries its check mark."""
    return node.getState().contains(pyatspi.STATE_CHECKED)


def extents(node):
    """x, y, width, height on the screen."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def text(node):
    """The text of a text box (its Text interface); a label's text is its name."""
    t = node.queryText()
    return t.getText(0, t.characterCount)


def find_all(root, want_role=None, want_name=None, where=None, hidden=False):
    """The showing controls below root (hidden ones too with hidden, as the entries of closed
    menus), depth first in the order the window lists them."""
    found = []

    def walk(node):
        for child in _children(node):
            if not hidden and not showing(child):
                continue
            if ((want_role is None or role(child) == want_role)
                    and (want_name is None or name(child) == want_name)
                    and (where is None or where(child))):
                found.append(child)
            walk(child)

    walk(root)
    return found


def find_one(root, want_role=None, want_name=None, where=None, hidden=False):
    found = find_all(root, want_role, want_name, where, hidden)
    if len(found) != 1:
        raise e2e.Failure(f"{len(found)} controls ({want_role}, {want_name!r}) in "
                          f"{name(root)!r}, not one")
    return found[0]


class Desktop:
    """The applications on a session's accessibility bus."""

    def __init__(self, session):
        self.session = session
        # Asking the registry for the desktop starts it.
        pyatspi.Registry.getDesktop(0).childCount

    def application(self, app, timeout=20):
        """The accessible application of a running orvant process."""
        def look():
            for node in _children(pyatspi.Registry.getDesktop(0)):
                try:
                    if node is not None and node.get_process_id() == app.pid:
                        # Texts change every minute: read them afresh at every look.
                        Atspi.Accessible.set_cache_mask(node, Atspi.Cache.NONE)
                        return node
                except Exception:
                    pass
            return None

        return e2e.wait_until("orvant on the accessibility bus", look, timeout,
                              alive=app.check_running)

    def windows(self, app):
        return [w for w in _children(self.application(app)) if showing(w)]

    def window(self, app, title, timeout=45):
        """The showing window of the process with this title."""
        def look():
            for w in self.windows(app):
                if name(w) == title:
                    return w
            return None

        window = e2e.wait_until(f'a window "{title}" on the accessibility bus', look, timeout,
                                alive=app.check_running)
        e2e.log(f'window "{title}" ({role(window)}) readable')
        return window

    def open_by_double_click(self, app, node, title, tries=3):
        """Double-clicks the control until the window with this title shows. On a loaded
        machine the two clicks can arrive too far apart to count as one double-click; the
        window opened is modal, so a late one cannot open it twice."""
        for attempt in range(1, tries + 1):
            self.click(node, double=True)
            try:
                return self.window(app, title, timeout=8)
            except e2e.Failure:
                if attempt == tries:
                    raise
                e2e.log(f'no window "{title}" after a double-click; once more')

    def answer(self, app, title, button, says, timeout=20):
        """Presses `button` in the message box titled `title`, whose text must contain `says`,
        and waits for it to close."""
        box = self.window(app, title, timeout)
        texts = [name(n) for n in find_all(box, "label")]
        if not any(says in t for t in texts):
            raise e2e.Failure(f'the box "{title}" says {texts!r}, not {says!r}')
        self.press(find_one(box, "push button", button))
        self.gone(app, title)

    def gone(self, app, title, timeout=10):
        e2e.wait_until(f'the window "{title}" to close',
                       lambda: all(name(w) != title for w in self.windows(app)), timeout,
                       alive=app.check_running)

    def quit(self, app, main):
        """Chooses "&Quit" in the main window's "E&xit" menu and waits for the program to end
        with status 0, no question asked."""
        self.press(find_one(main, "menu item", "Quit", hidden=True))
        code = app.wait_exit(timeout=30)
        if code != 0:
            raise e2e.Failure(f"exit status {code} after Quit; output:\n{app.output()}")

    # the mouse and the keyboard

    def _centre(self, node):
        x, y, w, h = extents(node)
        if w <= 0 or h <= 0:
            raise e2e.Failure(f"{role(node)} {name(node)!r} has no place on the screen")
        return x + w // 2, y + h // 2

    def click(self, node, double=False, at=None):
        """Clicks the control with the left button (at: x, y within it; its centre unless
        given)."""
        if at is None:
            x, y = self._centre(node)
        else:
            left, top, _, _ = extents(node)
            x, y = left + at[0], top + at[1]
        self.session._x("xdotool", "mousemove", "--sync", str(x), str(y), check=True)
        repeat = ["--repeat", "2", "--delay", "60"] if double else []
        self.session._x("xdotool", "click", *repeat, "1", check=True)

    def press(self, node):
        """Presses a button or chooses a menu entry through its accessible action."""
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == "Press":
                action.doAction(i)
                return
        raise e2e.Failure(f"{role(node)} {name(node)!r} cannot be pressed")

    def type_into(self, node, typed):
        """Gives the control the keyboard focus with a click and types the text."""
        self.click(node)
        e2e.wait_until(f"{role(node)} {name(node)!r} to take the focus",
                       lambda: node.getState().contains(pyatspi.STATE_FOCUSED), 5)
        self.session._x("xdotool", "type", "--delay", "20", typed, check=True)
