"""Drives the built program on a real desktop as its user does, and reads what that user sees.

    x11         the private X desktop (Xvfb with openbox); windows, frames and stacking as xprop,
                xwininfo and xdotool read them; keys and clicks
    wayland     a Wayland session (weston) on that desktop; windows, menus and keyboard focus as
                the compositor reports them; keys and clicks held as a person holds them
    program     the program started in the session a case chooses (session bus, runtime folder,
                Wayland), and its end
    accessible  accessibility switched on as a screen reader does; the program's objects by role
                and name, and the events a screen reader hears
    orca        the Orca screen reader on that desktop, and what it speaks
    screen      where a control stands on the screen, on X11 or Wayland, and a click on it;
                a menu's item chosen
    sampler     what every suite knows of the program: its windows' titles, the access code, the
                way to the results
    suite       a table of cases run by name pattern, one line each
    wait        waiting for what was asked, and a case's failure
    processes   helper processes, each stopped by its own id
"""
