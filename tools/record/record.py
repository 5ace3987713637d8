#!/usr/bin/env python3
"""Records what the program shows, through velmora-driver, into one file per type and case.

    record.py BUILD_DIR OUT_DIR [-j N] [--only CODE,CODE...]

Each case is one driver run from start-up: the Units window's choice, the type's button, the
case's clicks and typed values, then the profile window's dump, its figure as SVG in both
figure modes and the printed report (its text and its drawing). A script line the driver
cannot carry out (exit status 2) stops the recording, naming the type, the case and the line;
the one exception is the report of a section that has no values, which prints nothing: that
is recorded as such.
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import json  # noqa: E402

from cases import all_cases  # noqa: E402
from common import form_of, run_driver_script  # noqa: E402
import pdftext  # noqa: E402

MARKER = "RECORD"
NOTHING_PRINTED = "nothing was printed"


def slug(text):
    s = re.sub(r"[^A-Za-z0-9]+", "-", text).strip("-").lower()
    return s or "case"


def run_case(driver, data_folders, case):
    """The case's record text; raises RuntimeError naming the case and the driver's line."""
    form = form_of(case.code)
    data = data_folders[case.data]
    builtup = case.code in (71, 72, 73)
    with tempfile.TemporaryDirectory(prefix="velmora-record-") as work:
        sketch = os.path.join(work, "sketch.svg")
        scaled = os.path.join(work, "scale.svg")
        report = os.path.join(work, "report.pdf")
        lines = case.script()
        lines += [f"caption {form}", f"dump {form}", f"svg {form}.pic2 {sketch}"]
        if not builtup:  # the built-up figures are always to scale
            lines += [f"click {form}.pic2", f"get {form}.figtoscale", f"svg {form}.pic2 {scaled}"]
        lines += [f"print {report}"]
        status, out, err = run_driver_script(driver, data, lines, work)
        printed = True
        if status != 0:
            m = re.match(r"line (\d+): (.*)", err.strip().splitlines()[-1] if err.strip() else "")
            if status == 2 and m and int(m.group(1)) == len(lines) and m.group(2) == NOTHING_PRINTED:
                printed = False
            else:
                raise RuntimeError(f"type {case.code}, case '{case.name}' ({case.unit}): driver exit status "
                                   f"{status}: {err.strip()}\n  the line: "
                                   f"{lines[int(m.group(1)) - 1] if m else '?'}")
        def plain(text):  # no temporary or build paths in the record
            return text.replace(work, "@WORK@").replace(data, "@DATA@")

        parts = [f"# type {case.code}, case: {case.name}, unit: {case.unit}, data: {case.data}", "## script"]
        parts += [plain(l) for l in lines]
        parts += ["## driver output", plain(out).rstrip("\n")]
        parts += ["## figure", _read(sketch).rstrip("\n")]
        if not builtup:
            parts += ["## figure to scale", _read(scaled).rstrip("\n")]
        if printed:
            text, drawing = pdftext.report(open(report, "rb").read())
            parts += ["## report text", text.rstrip("\n"), "## report drawing", drawing.rstrip("\n")]
        else:
            parts += ["## report text", "(nothing was printed)"]
        return "\n".join(parts) + "\n"


def _read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build")
    ap.add_argument("out")
    ap.add_argument("-j", "--jobs", type=int, default=3)
    ap.add_argument("--only", default="", help="type codes to record, e.g. 31,35")
    a = ap.parse_args()
    driver = os.path.abspath(os.path.join(a.build, "bin", "velmora-driver"))
    data = os.path.abspath(os.path.join(a.build, "bin", "data"))
    for path, what in ((driver, "the driver (build it: --target velmora-driver)"), (data, "the data folder")):
        if not os.path.exists(path):
            sys.exit(f"record: {path} is missing: {what}")
    # The bundled tables, and the same with the test T-bulb table (the bundled one is empty).
    staging = tempfile.TemporaryDirectory(prefix="velmora-record-data-")
    tbulb = os.path.join(staging.name, "data")
    shutil.copytree(data, tbulb)
    fixture = os.path.join(HERE, "..", "..", "tests", "database", "fixtures", "tbulb", "tb.dat")
    if not os.path.exists(fixture):
        sys.exit(f"record: {fixture} is missing: the test T-bulb table")
    shutil.copyfile(fixture, os.path.join(tbulb, "tb.dat"))
    data_folders = {"bundled": data, "test T-bulb table": tbulb}
    with open(os.path.join(HERE, "types.json"), encoding="utf-8") as f:
        types = json.load(f)
    cases = all_cases(types)
    if a.only:
        wanted = {int(c) for c in a.only.split(",")}
        cases = [c for c in cases if c.code in wanted]

    # Names: DIR/pNN/NNN-case-unit.txt, numbered in case order within the type.
    names = []
    counter = {}
    seen = set()
    for c in cases:
        n = counter.get(c.code, 0) + 1
        counter[c.code] = n
        tag = "" if c.data == "bundled" else "-tbulb-table"
        name = os.path.join(form_of(c.code), f"{n:03d}-{slug(c.name)}-{c.unit}{tag}.txt")
        assert name not in seen, name
        seen.add(name)
        names.append(name)

    if os.path.exists(a.out):
        if os.listdir(a.out) and not os.path.exists(os.path.join(a.out, MARKER)):
            sys.exit(f"record: {a.out} is not empty and holds no record; give a new or empty folder")
        shutil.rmtree(a.out)
    os.makedirs(a.out)

    started = time.time()
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        futures = {pool.submit(run_case, driver, data_folders, c): (c, n) for c, n in zip(cases, names)}
        for fut in concurrent.futures.as_completed(futures):
            c, n = futures[fut]
            try:
                text = fut.result()
            except RuntimeError as e:
                failures.append(str(e))
            except Exception as e:  # the driver could not run at all
                failures.append(f"type {c.code}, case '{c.name}' ({c.unit}): {e}")
                continue
            path = os.path.join(a.out, n)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if failures:
        for f in sorted(failures):
            print("record: " + f, file=sys.stderr)
        sys.exit(f"record: {len(failures)} of {len(cases)} cases failed; the record in {a.out} is incomplete")
    with open(os.path.join(a.out, MARKER), "w", encoding="utf-8") as f:
        f.write(f"velmora record: {len(cases)} cases of {len(counter)} types\n")
        for n in names:
            f.write(n + "\n")
    print(f"record: {len(cases)} cases of {len(counter)} types in {a.out} ({time.time() - started:.0f} s)")


if __name__ == "__main__":
    main()
