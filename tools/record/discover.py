#!/usr/bin/env python3
"""Writes types.json: what the recorder needs to know of each type's window, read off the
program through the driver once (the boxes a user can type into per variant with their start-up
texts, and the length of each size list).

    discover.py BUILD_DIR > tools/record/types.json

The recorder reads only the committed types.json, so its scripts stay the same from one build
to the next: run this again only when a window gains or loses a box or a list, and review the
difference of types.json before committing it.
"""
import json
import os
import sys

from common import TYPE_CODES, VARIANTS, SERIES, form_of, parse_dump, run_driver_script


def reachable(driver, data, code, clicks, box, text):
    script = ["start", f"button {code}"] + clicks + [f"type {form_of(code)}.{box} {text}"]
    rc, _, _ = run_driver_script(driver, data, script)
    return rc == 0


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: discover.py BUILD_DIR")
    build = os.path.abspath(sys.argv[1])
    driver = os.path.join(build, "bin", "velmora-driver")
    data = os.path.join(build, "bin", "data")
    out = {}
    for code in TYPE_CODES:
        form = form_of(code)
        entry = {"variants": {}, "lists": {}}
        for vname, clicks in VARIANTS.get(code, {"": []}).items():
            rc, text, err = run_driver_script(driver, data, ["start", f"button {code}"] + clicks + [f"dump {form}"])
            if rc != 0:
                sys.exit(f"type {code} variant {vname!r}: {err.strip()}")
            boxes = []
            for key, value in parse_dump(text, form):
                if key.startswith("ist") and value.strip() and reachable(driver, data, code, clicks, key, value):
                    boxes.append([key, value])
            entry["variants"][vname] = {"clicks": clicks, "boxes": boxes}
        for sname, clicks in SERIES.get(code, {}).items():
            rc, text, err = run_driver_script(driver, data, ["start", f"button {code}"] + clicks + [f"list {form}.cbo"])
            if rc != 0:
                sys.exit(f"type {code} series {sname!r}: {err.strip()}")
            entry["lists"][sname] = {"clicks": clicks, "count": sum(1 for l in text.splitlines() if l.startswith(form + ".cbo["))}
        out[str(code)] = entry
    json.dump(out, sys.stdout, indent=1, sort_keys=True)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
