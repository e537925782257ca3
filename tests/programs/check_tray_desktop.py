#!/usr/bin/env python3
"""The tray and the reminders on a real desktop's services: an X server (Xvfb), a private
session bus (dbus-daemon), Debian's dunst as the freedesktop notification service and trayer
as the tray. The calendar starts with --tray and the Tray setting on; the check sees its
icon embedded in trayer and no window on screen, waits for a note's reminder set for the
next whole minute, reads what reached dunst on the bus (dbus-monitor) and in dunst itself
(dunstctl), then clicks it with dunstctl and sees the window come up with that day's
entries open. Every process it starts is stopped at the end, however it ends."""
import argparse
import csv
import datetime
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77  # CTest reports the check as skipped
PROGRAMS = {
    "Xvfb": "xvfb",
    "dbus-daemon": "dbus-daemon",
    "dbus-monitor": "dbus-bin",
    "dunst": "dunst",
    "dunstctl": "dunst",
    "trayer": "trayer",
    "xwininfo": "x11-utils",
    "xdotool": "xdotool",
}
# A reminder no sooner than this from the start, so that the program is up and waiting.
LEAD = datetime.timedelta(seconds=25)


class Desktop:
    """The processes of the check, each in a session of its own, stopped in reverse order."""

    def __init__(self, root):
        self.root = root
        self.env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP"):
            self.env.pop(name, None)
        self.env.update({"HOME": root, "TZ": "UTC", "LC_ALL": "en_US.UTF-8", "LANG": "en_US.UTF-8",
                         "XDG_CONFIG_HOME": os.path.join(root, "config"),
                         "XDG_RUNTIME_DIR": os.path.join(root, "runtime")})
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.processes = []

    def start(self, name, args, **more):
        log = open(os.path.join(self.root, name + ".log"), "wb")
        process = subprocess.Popen(args, env=self.env, stdout=more.pop("stdout", log), stderr=log,
                                   start_new_session=True, **more)
        self.processes.append(process)
        return process

    def run(self, *args, timeout=20):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True, timeout=timeout)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
        deadline = time.monotonic() + 5
        for process in reversed(self.processes):
            try:
                process.wait(timeout=max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def wait_for(what, test, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = test()
        if found:
            return found
        time.sleep(0.2)
    raise AssertionError(f"gave up waiting for {what}")


def start_x(desktop):
    read_end, write_end = os.pipe()
    desktop.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                  pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    if not number:
        raise AssertionError("Xvfb gave no display")
    desktop.env["DISPLAY"] = ":" + number


def start_bus(desktop):
    bus = desktop.start("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                        stdout=subprocess.PIPE)
    address = bus.stdout.readline().decode().strip()
    if not address:
        raise AssertionError("dbus-daemon gave no address")
    desktop.env["DBUS_SESSION_BUS_ADDRESS"] = address


def service_owned(desktop):
    answer = desktop.run("dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                         "string:org.freedesktop.Notifications")
    return "boolean true" in answer.stdout


def tree_under(tree, parent_pattern):
    """The lines of `xwininfo -root -tree` nested under the first line that matches."""
    lines = tree.splitlines()
    for index, line in enumerate(lines):
        if re.search(parent_pattern, line):
            depth = len(line) - len(line.lstrip())
            nested = []
            for other in lines[index + 1:]:
                if other.strip() and len(other) - len(other.lstrip()) <= depth:
                    break
                nested.append(other)
            return nested
    return []


def tray_windows(desktop):
    """The ids of the windows embedded in trayer, and whether one of them is the program's."""
    tree = desktop.run("xwininfo", "-root", "-tree").stdout
    nested = tree_under(tree, r'\("panel" "trayer"\)')
    ids = {int(found, 16) for line in nested for found in re.findall(r"^\s*(0x[0-9a-f]+)", line)}
    return ids, any('("tenvik" ' in line for line in nested)


def calendar_windows(desktop):
    """The program's windows on screen that are not its icon in the tray."""
    shown = desktop.run("xdotool", "search", "--onlyvisible", "--classname", "tenvik").stdout.split()
    return {int(window) for window in shown} - tray_windows(desktop)[0]


def import_note(desktop, export, day, text):
    source = os.path.join(desktop.root, "entries.csv")
    with open(source, "w", newline="", encoding="utf-8") as out:
        rows = csv.writer(out, lineterminator="\r\n")
        rows.writerow(["id", "date", "kind", "detail", "pay", "colleague", "hours", "pays_back", "text"])
        rows.writerow(["1", day.isoformat(), "note", "", "", "", "", "", text])
    result = desktop.run(export, "--import-csv", source)
    if result.returncode != 0:
        raise AssertionError(f"import: {result.returncode} {result.stderr}")


def notify_calls(log_path):
    """The (summary, body, actions) of each Notify call dbus-monitor saw."""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        text = log.read()
    calls = []
    for block in text.split("method call")[1:]:
        if "member=Notify" not in block:
            continue
        # app_name, replaces_id, app_icon, summary, body, then the actions: keys and names
        head, _, rest = block.partition("array [")
        strings = re.findall(r'^\s*string "(.*)"$', head, re.MULTILINE)
        actions = re.findall(r'^\s*string "(.*)"$', rest.partition("]")[0], re.MULTILINE)
        if len(strings) >= 4:
            calls.append((strings[2], strings[3], actions))
    return calls


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--export", required=True)
    args = parser.parse_args()

    missing = sorted({package for program, package in PROGRAMS.items() if shutil.which(program) is None})
    if missing:
        print("SKIP: the desktop check needs the Debian packages " + ", ".join(missing)
              + " (scripts/packages.txt lists them)")
        return SKIP

    root = tempfile.mkdtemp(prefix="tenvik-tray-check-")
    desktop = Desktop(root)
    try:
        start_x(desktop)
        start_bus(desktop)
        monitor_log = os.path.join(root, "monitor.log")
        desktop.start("dbus-monitor", ["dbus-monitor", "--session",
                                       "interface='org.freedesktop.Notifications',member='Notify'"],
                      stdout=open(monitor_log, "wb"))
        desktop.start("trayer", ["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                                 "--width", "100", "--height", "24"])
        desktop.start("dunst", ["dunst"])
        wait_for("dunst to own org.freedesktop.Notifications", lambda: service_owned(desktop), 20)

        # A note for tomorrow, reminded today at the first whole minute far enough ahead.
        due = (datetime.datetime.now(datetime.timezone.utc) + LEAD + datetime.timedelta(minutes=1)).replace(
            second=0, microsecond=0)
        note_day = due.date() + datetime.timedelta(days=1)
        folder = os.path.join(desktop.env["XDG_CONFIG_HOME"], "Quorvell", "Tenvik")
        os.makedirs(folder)
        with open(os.path.join(folder, "Tenvik.ini"), "w", encoding="utf-8") as ini:
            ini.write(f"[Config]\nTray=1\nRemindNotes=1\nShiftReminderTime={due:%H:%M}\n")
        import_note(desktop, args.export, note_day, "Bring the new boots")

        desktop.start("tenvik", [args.program, "--tray"])
        wait_for("the icon embedded in trayer", lambda: tray_windows(desktop)[1], 20)
        # The icon itself is a window of the program's; the calendar is not on screen.
        if calendar_windows(desktop):
            raise AssertionError("the calendar window is on screen after --tray")

        title = f"Note for tomorrow, {note_day:%a} {note_day.month}/{note_day.day}"
        seconds = (due - datetime.datetime.now(datetime.timezone.utc)).total_seconds()
        calls = wait_for("the reminder on the bus", lambda: notify_calls(monitor_log), seconds + 30)
        if calls != [(title, "Bring the new boots", ["default", "Open day"])]:
            raise AssertionError(f"Notify calls: {calls!r}, expected the title {title!r}")
        late = datetime.datetime.now(datetime.timezone.utc) - due
        if late < datetime.timedelta(0) or late > datetime.timedelta(seconds=20):
            raise AssertionError(f"the reminder came {late.total_seconds():.1f} s after its minute")
        wait_for("dunst to show it", lambda: desktop.run("dunstctl", "count", "displayed").stdout.strip() == "1", 10)

        # A click on it, as the user's: dunst invokes its default action.
        clicked = desktop.run("dunstctl", "action", "0")
        if clicked.returncode != 0:
            raise AssertionError(f"dunstctl action: {clicked.stderr}")
        day_words = [f"{note_day:%A}", f"{note_day:%B}", str(note_day.day), str(note_day.year)]
        dialogs = wait_for("the day's entries on screen", lambda: desktop.run(
            "xdotool", "search", "--onlyvisible", "--name", "^Entries for").stdout.split(), 20)
        name = desktop.run("xdotool", "getwindowname", dialogs[0]).stdout.strip()
        if not all(word in name for word in day_words):
            raise AssertionError(f"the dialog {name!r} is not about {note_day}")
        if len(calendar_windows(desktop)) < 2:
            raise AssertionError("the calendar window did not come up with the day's entries")
        print(f"icon in trayer; reminder {title!r} {late.total_seconds():.1f} s after its minute; opened {name!r}")
        return 0
    except (AssertionError, OSError, subprocess.TimeoutExpired) as failure:
        print(f"FAIL: {failure}")
        for log in sorted(os.listdir(root)):
            if log.endswith(".log"):
                with open(os.path.join(root, log), encoding="utf-8", errors="replace") as text:
                    print(f"--- {log}\n{text.read()[-3000:]}")
        return 1
    finally:
        desktop.stop()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
