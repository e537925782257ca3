#!/usr/bin/env python3
"""Runs tenvik-export --next on a pinned day (TENVIK_TODAY) with a small records file and
checks its exact lines: today's shift counted, the entries of the window's days and no
others, the order within a day, a tab in the words flattened; the same without a group,
in Spanish, and with damaged records."""
import argparse
import csv
import io
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from exportcheck import Checks, Workspace  # noqa: E402

# A duty day of A2 on which pay period 2 begins; A2's RDO on the 13th, the payday on the
# 15th. The entries' window of 14 days runs to the 23rd.
TODAY = "2027-01-10"
SETTINGS = "[Config]\nAgency=Velmora Fire\nRDO=A2\nPPStart=2021-01-03\n"
HEADER = "id,date,kind,detail,pay,colleague,hours,pays_back,text"
# The day before and the day after the window; a note listed before a trade of its day.
ENTRIES = [
    ["1", "2027-01-09", "note", "", "", "", "", "", "yesterday"],
    ["2", "2027-01-10", "note", "", "", "", "", "", "Bring the boots, gloves"],
    ["3", "2027-01-10", "trade", "i-worked-for", "", "Ana Ruiz", "24", "", ""],
    ["4", "2027-01-13", "leave", "vacation", "", "", "10.5", "", ""],
    ["5", "2027-01-15", "extra", "overtime", "banked", "", "4", "", "station 3"],
    ["6", "2027-01-23", "leave", "sick", "", "", "24", "", ""],
    ["7", "2027-01-24", "note", "", "", "", "", "", "too late"],
]

EXPECTED = [
    "shift\t2027-01-10\tOn duty - A2",
    "pay-period\t2027-01-10\tPP2 begins - Velmora Fire",
    "trade\t2027-01-10\tWorked for Ana Ruiz (24 h)",
    "note\t2027-01-10\tNote: Bring the boots, gloves",
    "rdo\t2027-01-13\tRDO - A2",
    "leave\t2027-01-13\tVacation (10.5 h)",
    "payday\t2027-01-15\tPayday - Velmora Fire",
    "extra\t2027-01-15\tOvertime (4 h, banked): station 3",
    "leave\t2027-01-23\tSick leave (24 h)",
]
NO_GROUP = "no assignment group is set: duty days and RDOs are left out"


def lines(text):
    return text.split("\n")[:-1] if text.endswith("\n") else [text]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--export", required=True)
    args = parser.parse_args()

    checks = Checks()
    work = Workspace(os.path.abspath(args.export), None)
    try:
        out = io.StringIO()
        out.write(HEADER + "\r\n")
        csv.writer(out, lineterminator="\r\n").writerows(ENTRIES)
        source = work.path("entries.csv")
        with open(source, "w", encoding="utf-8", newline="") as data:
            data.write(out.getvalue())
        work.write_settings(SETTINGS)
        result = work.run("--import-csv", source)
        checks.expect(result.returncode == 0, f"import: {result.returncode} {result.stderr}")

        def next_lines(*options, locale="C.UTF-8"):
            result = work.run("--next", *options, locale=locale, env={"TENVIK_TODAY": TODAY})
            checks.expect(result.returncode == 0, f"--next {options}: {result.returncode} {result.stderr}")
            return lines(result.stdout), result.stderr

        got, errors = next_lines()
        checks.expect(got == EXPECTED, "--next:\n" + "\n".join(got))
        checks.expect(errors == "", f"--next says {errors!r}")
        # A tab in the words would make a fourth column.
        got, _ = next_lines("--agency", "Velmora\tFire", "--no-duty", "--no-rdo", "--no-pay-periods")
        checks.expect(got == [line for line in EXPECTED if line.split("\t")[0] not in ("shift", "rdo", "pay-period")],
                      "a tab in the agency:\n" + "\n".join(got))
        # One day of entries: today's; the schedule's next days however far.
        got, _ = next_lines("1")
        checks.expect(got == [line for line in EXPECTED if line.split("\t")[0] not in ("leave", "extra")],
                      "--next 1:\n" + "\n".join(got))

        # Without a group there is no shift or RDO; the paydays and pay periods stay.
        work.write_settings("[Config]\nAgency=Velmora Fire\nPPStart=2021-01-03\n")
        got, errors = next_lines()
        checks.expect(got == [line for line in EXPECTED if line.split("\t")[0] not in ("shift", "rdo")],
                      "no group:\n" + "\n".join(got))
        checks.expect(NO_GROUP in errors, f"no group: no warning in {errors!r}")
        work.write_settings(SETTINGS)

        # In the user's language, the words the calendar file gives its events.
        got, _ = next_lines(locale="es_ES.UTF-8")
        for line in ("shift\t2027-01-10\tDe guardia - A2", "pay-period\t2027-01-10\tEmpieza PP2 - Velmora Fire",
                     "trade\t2027-01-10\tTrabajé por Ana Ruiz (24 h)", "note\t2027-01-10\tNota: Bring the boots, gloves",
                     "payday\t2027-01-15\tDía de pago - Velmora Fire"):
            checks.expect(line in got, f"spanish: no {line!r} in:\n" + "\n".join(got))

        # Damaged records are set aside and refused, as by every output of the entries.
        database = os.path.join(work.config, "Quorvell", "Tenvik", "Tenvik.db")
        with open(database, "wb") as damaged:
            damaged.write(b"This is not a database" * 100)
        result = work.run("--next", env={"TENVIK_TODAY": TODAY})
        checks.expect(result.returncode == 1 and result.stdout == "", f"damaged: {result.returncode} {result.stdout!r}")
        checks.expect("set aside" in result.stderr, f"damaged: {result.stderr!r}")
    finally:
        work.close()
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
