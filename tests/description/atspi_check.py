"""What a screen reader learns of wavebend through the real AT-SPI bridge.

Run inside dbus-run-session, on an X display, with the program's path:
the program is started here and ended at the end.
"""

import os
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError as error:
    sys.exit(f"FAIL: pyatspi is missing (Debian package python3-pyatspi): {error}")

TIMEOUT = 20.0


def fail(message):
    raise AssertionError(message)


def waitfor(what, probe, timeout=TIMEOUT):
    """Polls probe until it returns something true; fails with what."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            result = probe()
            if result:
                return result
        except Exception as error:  # the tree changes while it is read
            last = error
        time.sleep(0.2)
    fail(f"timed out after {timeout:.0f} s waiting for {what}" + (f" ({last})" if last else ""))


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "wavebend":
            return app
    return None


def find(root, role, name=None):
    """The first descendant with that role (and name, when given)."""
    def match(node):
        return node is not None and node.getRole() == role and (name is None or node.name == name)
    return pyatspi.findDescendant(root, match)


def check(program):
    app = waitfor("wavebend on the accessibility bus", application)
    controls = waitfor("the controls window", lambda: pyatspi.findDescendant(
        app, lambda n: n is not None and n.name == "ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ"))
    if controls.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        fail(f"the controls window is announced as '{controls.getRoleName()}', not as a window")

    picture = waitfor("the drawing area as an image", lambda: find(app, pyatspi.ROLE_IMAGE))
    if not picture.name:
        fail("the drawing area has no name")
    description = waitfor("a description of the picture", lambda: picture.description)
    if "30.0°" not in description:
        fail(f"the description does not give the angle of incidence: '{description}'")

    ratio = waitfor("the ratio scroll bar", lambda: find(
        controls, pyatspi.ROLE_SCROLL_BAR, "Λόγος δεικτών διάθλασης n2/n1"))
    value = ratio.queryValue()
    shown = (value.currentValue, value.minimumValue, value.maximumValue)
    if [round(v, 6) for v in shown] != [1.5, 0.5, 3.0]:
        fail(f"the ratio scroll bar announces {shown}, not 1.50 from 0.50 to 3.00 as shown")

    angle = find(controls, pyatspi.ROLE_SCROLL_BAR, "Γωνία πρόσπτωσης")
    if angle is None or angle.queryValue().currentValue != 30:
        fail("the angle scroll bar does not announce 30 degrees")

    # Setting the value as a screen reader user would runs the program's own handler.
    value.currentValue = 0.67
    # Its caption mixes Latin capitals in Greek words; a screen reader hears them Greek.
    waitfor("the ratio read-out to show 0.67", lambda: find(
        controls, pyatspi.ROLE_LABEL, "Λόγος n2/n1: n2 ΤΟΥ ΚΑΤΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = 0.67"))
    # sin 30° / 0.67: refracted at 48.3°.
    waitfor("the description to follow the new ratio", lambda: "48.3°" in picture.description)
    if program.poll() is not None:
        fail(f"the program ended with {program.returncode}")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: atspi_check.py PROGRAM")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LC_ALL="C.UTF-8")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        check(program)
    except AssertionError as error:
        print(f"FAIL: {error}", file=sys.stderr)
        return 1
    finally:
        program.terminate()
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()
    print("AT-SPI: controls window, picture and ratio read as shown")
    return 0


if __name__ == "__main__":
    sys.exit(main())
