#!/usr/bin/env python3
"""Runs tenvik-export on the user's records in throwaway settings folders: the entries CSV
written, imported into an empty profile and written again; wrong files and second imports
refused with nothing changed; the calendar file with and without the entries; the pay
periods' CSV; and the work periods' CSV against the rule worked out from the day facts."""
import argparse
import csv
import io
import os
import re
import resource
import shutil
import subprocess
import sys
from datetime import date

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from exportcheck import Checks, Workspace  # noqa: E402

# The header of a file written before pay stubs were kept, which still imports, and the
# header written now.
HEADER = "id,date,kind,detail,pay,colleague,hours,pays_back,text"
STUB_HEADER = HEADER + ",stub_gross,stub_overtime"
# Every kind of entry, a payback of the first trade, quoting, letters beyond ASCII and texts
# a spreadsheet would run as formulas. Ids in the order the records will give them.
ENTRIES = [
    ["1", "2027-01-05", "trade", "i-worked-for", "", "Ana Ruiz", "24", "", ""],
    ["2", "2027-01-05", "note", "", "", "", "", "", 'Bring the "new" boots, gloves'],
    ["3", "2027-02-10", "leave", "vacation", "", "", "10.5", "", "=1+1"],
    ["4", "2027-03-01", "extra", "overtime", "banked", "", "4", "", ""],
    ["5", "2027-03-20", "trade", "worked-for-me", "", "Ana Ruiz", "24", "1", "paid back"],
    ["6", "2027-12-30", "trade", "i-worked-for", "", "Jürgen Østby", "12", "", "@home"],
]


def csv_text(rows, header=HEADER):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\r\n")
    out.write(header + "\r\n")
    writer.writerows(rows)
    return out.getvalue()


def rows_of(path):
    with open(path, encoding="utf-8-sig", newline="") as data:
        rows = list(csv.reader(data))
    return rows[0], rows[1:]


def uids(ics_text):
    return re.findall(r"^UID:(.*?)\r?$", ics_text, re.MULTILINE)


class Profile:
    """A settings folder of its own, with or without a records file."""

    def __init__(self, work, name):
        self.work = work
        self.config = work.path(name)
        self.folder = os.path.join(self.config, "Quorvell", "Tenvik")
        self.database = os.path.join(self.folder, "Tenvik.db")

    def run(self, *args):
        return self.work.run(*args, env={"XDG_CONFIG_HOME": self.config})

    def settings(self, text):
        os.makedirs(self.folder, exist_ok=True)
        with open(os.path.join(self.folder, "Tenvik.ini"), "w", encoding="utf-8") as out:
            out.write(text)

    def entries(self, checks, name):
        path = self.work.path(name)
        result = self.run("--entries-csv", path)
        checks.expect(result.returncode == 0, f"--entries-csv {name}: {result.returncode} {result.stderr}")
        return path


def write(work, name, text):
    path = work.path(name)
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write(text)
    return path


def check_round_trip(checks, work):
    first = Profile(work, "first")
    source = write(work, "source.csv", csv_text(ENTRIES))
    result = first.run("--import-csv", source)
    checks.expect(result.returncode == 0, f"import into an empty profile: {result.returncode} {result.stderr}")
    checks.expect("6 entries imported" in result.stdout, f"import says {result.stdout!r}")
    checks.expect(os.path.exists(first.database), "the import made no records file")

    written = first.entries(checks, "first.csv")
    with open(written, "rb") as data:
        raw = data.read()
    checks.expect(raw.startswith(b"\xef\xbb\xbf") and raw.endswith(b"\r\n"), "not UTF-8 with a BOM and CR LF")
    checks.expect(b"'=1+1" in raw and b"'@home" in raw, "a formula-like text is not neutralised")
    header, rows = rows_of(written)
    checks.expect(",".join(header) == STUB_HEADER, f"header {header}")
    # The written text carries the extra quote; reading it back strips it.
    expected = [[*row[:8], ("'" + row[8]) if row[8] and row[8][0] in "=+-@'" else row[8], "", ""] for row in ENTRIES]
    checks.expect(rows == expected, f"written entries differ:\n{rows}\n{expected}")

    # On a new computer: an empty profile takes the file and gives the same entries back.
    second = Profile(work, "second")
    result = second.run("--import-csv", written)
    checks.expect(result.returncode == 0, f"second import: {result.returncode} {result.stderr}")
    again = second.entries(checks, "second.csv")
    with open(again, "rb") as data:
        checks.expect(data.read() == raw, "the entries read back differ from those written")
    return first, written


def check_refusals(checks, work, profile, written):
    with open(written, "rb") as data:
        before = data.read()

    def unchanged(what):
        after = profile.entries(checks, "after.csv")
        with open(after, "rb") as data:
            checks.expect(data.read() == before, f"{what}: the records changed")

    bad_files = {
        "hours out of range": (csv_text([ENTRIES[0], ENTRIES[1], ["9", "2027-04-01", "leave", "sick", "", "", "49",
                                                                  "", ""]]), "line 4, column hours"),
        "wrong header": (csv_text(ENTRIES[:1], header="id,date,kind"), "line 1"),
        "broken quoting": (HEADER + "\r\n" + '1,2027-01-05,note,,,,,,"open\r\n', "line 2"),
        "wrong columns": (csv_text([ENTRIES[0], ["2", "2027-01-06", "note"]]), "line 3"),
        "a date out of range": (csv_text([["1", "2061-01-01", "note", "", "", "", "", "", "x"]]), "line 2, column date"),
    }
    for name, (text, where) in bad_files.items():
        result = profile.run("--import-csv", write(work, "bad.csv", text), "--add")
        checks.expect(result.returncode == 1, f"{name}: exit {result.returncode}")
        checks.expect(where in result.stderr, f"{name}: {result.stderr!r} does not say {where!r}")
        unchanged(name)

    # A second import of the same file adds nothing, with --add or without.
    result = profile.run("--import-csv", written)
    checks.expect(result.returncode == 1 and "--add" in result.stderr, f"into full records: {result.stderr!r}")
    unchanged("into full records")
    result = profile.run("--import-csv", written, "--add")
    checks.expect(result.returncode == 1 and "line 2" in result.stderr, f"imported twice: {result.stderr!r}")
    unchanged("imported twice")
    # New entries are added to those there.
    more = write(work, "more.csv", csv_text([["7", "2027-05-01", "note", "", "", "", "", "", "another day"]]))
    result = profile.run("--import-csv", more, "--add")
    checks.expect(result.returncode == 0, f"--add: {result.returncode} {result.stderr}")
    _header, rows = rows_of(profile.entries(checks, "after.csv"))
    checks.expect(len(rows) == len(ENTRIES) + 1, f"--add gave {len(rows)} entries")

    # A wrong file makes no settings folder and no records.
    empty = Profile(work, "never")
    result = empty.run("--import-csv", write(work, "bad.csv", csv_text(ENTRIES[:1], header="id")))
    checks.expect(result.returncode == 1 and not os.path.exists(empty.config), "a wrong file made a folder")


def check_size_bound(checks, work):
    """A file too large to be an export is refused before it fills the memory: a device
    that never ends, a pipe from one and a file one byte over the bound, each read under
    a limit of the address space far below what reading them whole would take."""
    bound = 64 << 20
    over = work.path("over.csv")
    with open(over, "wb") as out:
        out.write((HEADER + "\r\n").encode())
        out.truncate(bound + 1)  # a sparse file: no disk taken

    # AddressSanitizer reserves terabytes of address space at start: a sanitizer build
    # runs the cases without the limit.
    with open(work.export, "rb") as program:
        sanitized = b"__asan_init" in program.read()

    def limited():
        if not sanitized:
            resource.setrlimit(resource.RLIMIT_AS, (512 << 20, 512 << 20))

    profile = Profile(work, "too-large")
    env = {"XDG_CONFIG_HOME": profile.config}
    with open(os.devnull, "rb") as nothing:
        zeros = subprocess.Popen(["cat", "/dev/zero"], stdout=subprocess.PIPE, stdin=nothing)
    try:
        runs = {
            "/dev/zero": work.run("--import-csv", "/dev/zero", env=env, preexec_fn=limited),
            "a pipe that never ends": work.run("--import-csv", "-", env=env, preexec_fn=limited, stdin=zeros.stdout),
            "one byte over": work.run("--import-csv", over, env=env, preexec_fn=limited),
        }
    finally:
        zeros.kill()
        zeros.wait()
        zeros.stdout.close()
    for name, result in runs.items():
        checks.expect(result.returncode == 1, f"{name}: exit {result.returncode}")
        checks.expect("larger than 64 MiB" in result.stderr, f"{name}: {result.stderr!r}")
    checks.expect(not os.path.exists(profile.config), "a file too large made a settings folder")


def check_reading_makes_nothing(checks, work):
    profile = Profile(work, "nothing")
    path = profile.entries(checks, "none.csv")
    _header, rows = rows_of(path)
    checks.expect(rows == [], "entries without records")
    checks.expect(not os.path.exists(profile.config), "reading made a settings folder")


def check_damaged_records(checks, work):
    """A damaged file is set aside, never overwritten. Until the user restores a backup or
    starts afresh in the window, every command on the records is refused, naming the newest
    sound backup, and a nightly CSV written earlier stays as it was."""
    profile = Profile(work, "damaged")
    source = write(work, "damaged-source.csv", csv_text(ENTRIES))
    result = profile.run("--import-csv", source)
    checks.expect(result.returncode == 0, f"import: {result.returncode} {result.stderr}")
    nightly = profile.entries(checks, "damaged-nightly.csv")  # also makes today's backup
    with open(nightly, "rb") as data:
        good_copy = data.read()
    backups = os.path.join(profile.folder, "backups")
    newest = max(os.listdir(backups))
    garbage = b"This is not a database" * 100
    with open(profile.database, "wb") as out:
        out.write(garbage)

    for night in range(1, 4):
        result = profile.run("--entries-csv", nightly)
        checks.expect(result.returncode == 1, f"night {night} after the damage: {result.returncode}")
        checks.expect(newest in result.stderr and "open Tenvik to restore it" in result.stderr,
                      f"night {night}: the newest backup {newest} is not named: {result.stderr!r}")
        with open(nightly, "rb") as data:
            checks.expect(data.read() == good_copy, f"night {night} replaced the last good CSV")
    result = profile.run("--import-csv", source)
    checks.expect(result.returncode == 1, f"import after the damage: {result.returncode} {result.stderr}")
    aside = [name for name in os.listdir(profile.folder) if name.startswith("Tenvik.db.corrupt-")]
    checks.expect(len(aside) == 1, f"set aside: {aside}")
    if aside:
        with open(os.path.join(profile.folder, aside[0]), "rb") as data:
            checks.expect(data.read() == garbage, "the damaged file was changed")
        checks.expect(aside[0] in result.stderr, f"the set-aside name is not said: {result.stderr!r}")
    checks.expect(newest in os.listdir(backups), "the good backup went")


def check_backup_problem_said(checks, work):
    """A daily backup that cannot be made is said on standard error; the export goes on."""
    profile = Profile(work, "no-backups")
    result = profile.run("--import-csv", write(work, "no-backups.csv", csv_text(ENTRIES)))
    checks.expect(result.returncode == 0, f"import: {result.returncode} {result.stderr}")
    with open(os.path.join(profile.folder, "backups"), "w", encoding="utf-8") as out:
        out.write("a file where the folder goes")
    result = profile.run("--entries-csv", work.path("no-backups-out.csv"))
    checks.expect(result.returncode == 0, f"--entries-csv: {result.returncode} {result.stderr}")
    checks.expect("backup of your records" in result.stderr, f"the failed backup is not said: {result.stderr!r}")


def check_calendar(checks, work, profile):
    profile.settings("[Config]\nRDO=A2\nPPStart=2021-01-03\n")
    plain = profile.run("--ics", "-", "--year", "2027")
    full = profile.run("--ics", "-", "--year", "2027", "--with-entries")
    checks.expect(plain.returncode == 0 and full.returncode == 0, f"--ics: {plain.stderr} {full.stderr}")
    plain_uids, full_uids = uids(plain.stdout), uids(full.stdout)
    checks.expect(not any("-entry-" in uid for uid in plain_uids), "entries without --with-entries")
    entry_uids = [uid for uid in full_uids if "-entry-" in uid]
    expected = sorted([(row[1].replace("-", ""), row[0]) for row in ENTRIES] + [("20270501", "7")])
    checks.expect(entry_uids == [f"{day}-entry-{id}@tenvik.example.org" for day, id in expected],
                  f"entry events {entry_uids}")
    checks.expect([uid for uid in full_uids if "-entry-" not in uid] == plain_uids, "the other events changed")
    checks.expect("SUMMARY:Worked for Ana Ruiz (24 h)" in full.stdout, "a trade's title")
    narrow = profile.run("--ics", "-", "--from", "2027-03-01", "--to", "2027-03-31", "--with-entries")
    checks.expect([uid for uid in uids(narrow.stdout) if "-entry-" in uid]
                  == ["20270301-entry-4@tenvik.example.org", "20270320-entry-5@tenvik.example.org"],
                  "entries outside the range")
    result = profile.run("--pdf", "-", "--with-entries")
    checks.expect(result.returncode == 2 and "--ics" in result.stderr, "--with-entries without --ics")


def check_pay_periods(checks, work, profile):
    profile.settings("[Config]\nRDO=A2\nPPStart=2021-01-03\nShiftHours=12\n")
    path = work.path("periods.csv")
    result = profile.run("--pay-periods-csv", path, "--year", "2027")
    checks.expect(result.returncode == 0, f"--pay-periods-csv: {result.returncode} {result.stderr}")
    header, rows = rows_of(path)
    checks.expect(",".join(header) == "pay_period,first_day,last_day,scheduled,trades_in,trades_out,leave,extra,total,"
                  "overtime_paid,expected_gross,pay_stub,difference", f"header {header}")
    # No rates in the settings: no money.
    checks.expect(all(row[9:] == ["", "", "", ""] for row in rows), "money without rates")
    checks.expect(rows[0][1] <= "2027-01-01" and rows[-1][2] >= "2027-12-31", "the year is not covered")
    trades_in = sum(float(row[4]) for row in rows)
    checks.expect(trades_in == 36, f"trades in {trades_in}")
    # Twelve-hour shifts: every period's scheduled hours are a multiple of 12.
    checks.expect(all(float(row[3]) % 12 == 0 and float(row[3]) > 0 for row in rows), "scheduled hours")
    # A range across the year's end: each period once.
    result = profile.run("--pay-periods-csv", path, "--from", "2027-12-20", "--to", "2028-01-20")
    _header, rows = rows_of(path)
    firsts = [row[1] for row in rows]
    checks.expect(result.returncode == 0 and len(firsts) == len(set(firsts)) and 2 <= len(rows) <= 3,
                  f"periods of a range {firsts}")


WORK_ENTRIES = [
    # Banked months before the days asked for: the bank starts with 6 hours in hand.
    ["1", "2026-06-01", "extra", "callback", "banked", "", "4", "", ""],
    ["2", "2027-01-20", "extra", "callback", "banked", "", "6.5", "", ""],
    ["3", "2027-02-10", "extra", "overtime", "paid", "", "10", "", ""],
    ["4", "2027-02-15", "leave", "compensatory", "", "", "3", "", ""],
    ["5", "2027-01-05", "trade", "i-worked-for", "", "Ana Ruiz", "24", "", ""],
]


def expected_work_periods(work, days, anchor, threshold, first, last, leave_day):
    """The rows the rule gives, worked out here from the day facts: hours worked are the
    duty days' 24 hours less leave plus extra hours, trades aside; overtime is what goes over
    the threshold; banked hours earn one and a half, counted from the first entry."""
    entries = WORK_ENTRIES + [["6", leave_day, "leave", "vacation", "", "", "24", "", ""]]
    start = date.fromisoformat(anchor).toordinal()
    period_of = lambda day: start + (date.fromisoformat(day).toordinal() - start) // days * days
    bank_from = min(period_of(first), min(period_of(entry[1]) for entry in entries))
    end = period_of(last) + days - 1
    facts = work.facts("A2", "2021-01-03", date.fromordinal(bank_from).isoformat(), date.fromordinal(end).isoformat())
    rows, bank, number = [], 0, 0
    for begin in range(bank_from, end + 1, days):
        span = [date.fromordinal(day).isoformat() for day in range(begin, begin + days)]
        scheduled = 24 * sum(1 for day in span if facts[day][0] == "A")
        hours = lambda kind: sum(float(e[6]) for e in entries if e[1] in span and e[2] == kind)
        leave, extra = hours("leave"), hours("extra")
        banked = sum(float(e[6]) for e in entries if e[1] in span and e[4] == "banked")
        earned = int(banked * 150 + 0.5) / 100
        bank += earned - sum(float(e[6]) for e in entries if e[1] in span and e[3] == "compensatory")
        if begin + days - 1 < date.fromisoformat(first).toordinal():
            continue
        number += 1
        worked = scheduled - leave + extra
        rows.append([number, span[0], span[-1], days, threshold, scheduled, leave, extra, worked,
                     max(0, worked - threshold), earned, round(bank, 2)])
    return rows


def check_work_periods(checks, work):
    profile = Profile(work, "work-periods")
    base = "[Config]\nRDO=A2\nPPStart=2021-01-03\n"
    facts = work.facts("A2", "2021-01-03", "2027-01-10", "2027-01-31")
    leave_day = next(day for day, fact in sorted(facts.items()) if fact[0] == "A")
    entries = WORK_ENTRIES + [["6", leave_day, "leave", "vacation", "", "", "24", "", ""]]
    result = profile.run("--import-csv", write(work, "work-source.csv", csv_text(entries)))
    checks.expect(result.returncode == 0, f"import: {result.returncode} {result.stderr}")
    header = ("work_period,first_day,last_day,days,threshold,scheduled,leave,extra,hours_worked,overtime,"
              "comp_earned,comp_balance")
    cases = [
        # name, settings lines, days asked for, length, first day of a period, threshold
        ("28 days from their own start", "WorkPeriodDays=28\nWorkPeriodStart=2027-01-03\n",
         ["--from", "2027-01-10", "--to", "2027-02-20"], 28, "2027-01-03", 212),
        ("14 days from the pay periods, a contract's threshold", "WorkPeriodDays=14\nOvertimeThreshold=100\n",
         ["--from", "2027-01-10", "--to", "2027-02-20"], 14, "2021-01-03", 100),
        ("14 days of a year", "WorkPeriodDays=14\nWorkPeriodStart=2027-01-05\n", ["--year", "2027"], 14,
         "2027-01-05", 106),
    ]
    for name, lines, days_asked, days, anchor, threshold in cases:
        profile.settings(base + lines)
        path = work.path("work.csv")
        result = profile.run("--work-periods-csv", path, *days_asked)
        checks.expect(result.returncode == 0, f"{name}: {result.returncode} {result.stderr}")
        got_header, rows = rows_of(path)
        checks.expect(",".join(got_header) == header, f"{name}: header {got_header}")
        first, last = (days_asked[1], days_asked[3]) if days_asked[0] == "--from" else ("2027-01-01", "2027-12-31")
        expected = expected_work_periods(work, days, anchor, threshold, first, last, leave_day)
        got = [[int(row[0]), row[1], row[2], int(row[3]), *[float(value) for value in row[4:]]] for row in rows]
        checks.expect(got == expected, f"{name}:\n{got}\n{expected}")
        checks.expect(f"{len(expected)} work period" in result.stdout, f"{name}: says {result.stdout!r}")

    # The pay periods' money: the normal paycheck, the overtime paid on the payday and the
    # 10 paid extra hours of 2027-02-10 at one and a half times the rate.
    profile.settings(base + "WorkPeriodDays=14\nHourlyRate=30\nBaseGross=2000\n")
    path = work.path("pay.csv")
    result = profile.run("--pay-periods-csv", path, "--year", "2027")
    checks.expect(result.returncode == 0, f"pay periods with rates: {result.returncode} {result.stderr}")
    _header, rows = rows_of(path)
    for row in rows:
        extra_pay = 450 if row[1] <= "2027-02-10" <= row[2] else 0
        checks.expect(float(row[10]) == 2000 + float(row[9]) + extra_pay and row[11:] == ["", ""],
                      f"pay period money {row}")
    checks.expect(any(float(row[9]) > 0 for row in rows), "no overtime paid in a year of 24-hour shifts")

    # Off: refused as a usage error, naming the key, with nothing written.
    for lines in ("", "WorkPeriodDays=0\n", "WorkPeriodDays=30\n"):
        profile.settings(base + lines)
        path = work.path("off.csv")
        result = profile.run("--work-periods-csv", path, "--year", "2027")
        checks.expect(result.returncode == 2 and "set WorkPeriodDays" in result.stderr and not os.path.exists(path),
                      f"work periods off ({lines!r}): {result.returncode} {result.stderr!r}")


def payday_of(last_day):
    """The first payday on or after a pay period's last day: paydays come every 14 days
    from Friday 6 January 2012."""
    day = date.fromisoformat(last_day).toordinal()
    return date.fromordinal(day + (date(2012, 1, 6).toordinal() - day) % 14).isoformat()


def check_pay_stubs(checks, work):
    """Pay stubs go in and out through the entries CSV, and the pay periods' CSV sets each
    beside the expected gross: above, below, within a cent and to the cent; a period whose
    payday has no stub has neither figure."""
    profile = Profile(work, "pay-stubs")
    profile.settings("[Config]\nRDO=A2\nPPStart=2021-01-03\nHourlyRate=30\nBaseGross=2000\n")
    stubs = [
        ["1", "2027-01-15", "pay-stub", "", "", "", "", "", "", "2000.00", ""],
        ["2", "2027-01-29", "pay-stub", "", "", "", "", "", "", "2000.01", "0.00"],
        ["3", "2027-02-12", "pay-stub", "", "", "", "", "", "short", "1880.00", "120.00"],
        ["4", "2027-02-26", "pay-stub", "", "", "", "", "", "", "2015.20", ""],
        # 2 paid extra hours at 30 × 1.5 in the period paid on 12 March: expected 2090.00.
        ["5", "2027-03-01", "extra", "callback", "paid", "", "2", "", "", "", ""],
        ["6", "2027-03-12", "pay-stub", "", "", "", "", "", "", "2090.00", ""],
    ]
    source = write(work, "stubs.csv", csv_text(stubs, header=STUB_HEADER))
    result = profile.run("--import-csv", source)
    checks.expect(result.returncode == 0, f"import of pay stubs: {result.returncode} {result.stderr}")
    header, rows = rows_of(profile.entries(checks, "stubs-out.csv"))
    checks.expect(",".join(header) == STUB_HEADER and rows == stubs, f"pay stubs written back:\n{rows}")

    path = work.path("stub-periods.csv")
    result = profile.run("--pay-periods-csv", path, "--year", "2027")
    checks.expect(result.returncode == 0, f"pay periods with stubs: {result.returncode} {result.stderr}")
    _header, rows = rows_of(path)
    expected = {"2027-01-15": ["2000.00", "0.00"], "2027-01-29": ["2000.01", "0.01"],
                "2027-02-12": ["1880.00", "-120.00"], "2027-02-26": ["2015.20", "15.20"],
                "2027-03-12": ["2090.00", "0.00"]}
    for row in rows:
        checks.expect(row[11:] == expected.get(payday_of(row[2]), ["", ""]), f"pay stub of {row}")
    checks.expect(len([row for row in rows if row[11]]) == len(expected), "a stub is missing from the pay periods")

    # Without the rates the stub stands alone.
    profile.settings("[Config]\nRDO=A2\nPPStart=2021-01-03\n")
    result = profile.run("--pay-periods-csv", path, "--year", "2027")
    _header, rows = rows_of(path)
    checks.expect(result.returncode == 0 and any(row[11:] == ["1880.00", ""] for row in rows),
                  "a stub without the rates")

    # A stub on a day that is no payday, or a second on one payday, is refused.
    for name, row, where in (
            ("no payday", ["9", "2027-01-16", "pay-stub", "", "", "", "", "", "", "10", ""], "line 2, column date"),
            ("a second stub", ["9", "2027-01-15", "pay-stub", "", "", "", "", "", "", "10", ""], "line 2, column date")):
        result = profile.run("--import-csv", write(work, "bad-stub.csv", csv_text([row], header=STUB_HEADER)), "--add")
        checks.expect(result.returncode == 1 and where in result.stderr, f"{name}: {result.returncode} {result.stderr!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--export", required=True)
    parser.add_argument("--facts", required=True)
    parser.add_argument("--version")
    args = parser.parse_args()
    checks = Checks()
    work = Workspace(args.export, args.facts)
    try:
        profile, written = check_round_trip(checks, work)
        check_refusals(checks, work, profile, written)
        check_reading_makes_nothing(checks, work)
        check_size_bound(checks, work)
        check_damaged_records(checks, work)
        check_backup_problem_said(checks, work)
        check_calendar(checks, work, profile)
        check_pay_periods(checks, work, profile)
        check_work_periods(checks, work)
        check_pay_stubs(checks, work)
    finally:
        work.close()
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
