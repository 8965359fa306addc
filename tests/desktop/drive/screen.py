"""Where the program's controls stand on the screen, and a user's clicks and keys on them. On X11
the program knows where its windows stand, so a control is where the program says it is. On
Wayland only the compositor knows: a control stands where the compositor shows its window (or
menu), moved by the control's place inside it."""

import pyatspi

from . import wayland, x11
from .accessible import extents, showing
from .wait import Failure, until
from .x11 import Rect


class X11:
    """SCALE is the program's own scale factor: Qt gives its places in pixels of that scale."""

    def __init__(self, reader, scale=1):
        self.reader, self.scale = reader, scale

    def place(self, obj):
        box = extents(obj)
        return Rect(box.left * self.scale, box.top * self.scale, box.width * self.scale, box.height * self.scale)

    def click(self, obj, button=1):
        x11.click(*self.place(obj).centre(), button)

    def key(self, *keys):
        x11.key(*keys)

    def menu_shown(self, menu):
        """The open menu MENU is on the screen."""
        return showing(menu) and x11.popups()

    def menu_closed(self):
        return not x11.popups()

    def window(self, caption, alive=lambda: True):
        """The window titled CAPTION once it is mapped, in front and active."""
        window = x11.wait_window(caption, alive)
        until(lambda: x11.on_top_and_active(window), 10,
              lambda: f'"{caption}" is not in front and active; {x11.describe_stacking()}')
        return window


class Wayland:
    def __init__(self, reader, weston):
        self.reader, self.weston = reader, weston

    def view(self, surface):
        """The compositor's view of SURFACE: its window, found by title, or its menu, of its size."""
        if surface.getRole() == pyatspi.ROLE_FRAME:
            return self.weston.window(surface.name)
        size = extents(surface)
        view = self.weston.open_popup()
        return view if view and (view.body.width, view.body.height) == (size.width, size.height) else None

    def place(self, obj):
        surface = self.reader.surface(obj)
        view = self.view(surface)
        if view is None:
            raise Failure(f'the compositor shows no {surface.getRoleName()} "{surface.name}"; {self.weston.describe()}')
        inner, outer = extents(obj), extents(surface)
        return Rect(view.body.left + inner.left - outer.left, view.body.top + inner.top - outer.top,
                    inner.width, inner.height)

    def click(self, obj, button=1):
        wayland.click(*self.place(obj).centre(), button)

    def key(self, *keys):
        for name in keys:
            wayland.key(name)

    def menu_shown(self, menu):
        return showing(menu) and self.view(menu)

    def menu_closed(self):
        return not self.weston.popup()

    def window(self, caption, alive=lambda: True):
        return self.weston.wait_window(caption)


def choose(screen, reader, frame, menu, item):
    """Opens the first menu of FRAME's menu bar with a click, moves to the menu named MENU with the
    arrow key and clicks its item named ITEM. The first menu's title is clicked, as the one that
    another window leaves in sight where windows open to the right of and below their opener."""
    bar = reader.find(frame, pyatspi.ROLE_MENU_BAR, lambda name: True)
    titles = [title for title in bar if title.getRole() == pyatspi.ROLE_MENU_ITEM]
    names = [title.name for title in titles]
    if menu not in names:
        raise Failure(f'"{frame.name}" has no menu "{menu}", only {names}')
    screen.click(titles[0])
    for step in range(names.index(menu) + 1):
        if step:
            screen.key("Right")
        popup = titles[step][0]
        until(lambda: screen.menu_shown(popup), 10, f'the menu "{names[step]}" of "{frame.name}" did not open')
    screen.click(reader.control(popup, None, item))
    until(screen.menu_closed, 5, f'the menu "{menu}" of "{frame.name}" stayed open after "{item}"')
