#!/usr/bin/env python3
"""Compares two records made by record.py and lists what differs.

    compare.py OLD_DIR NEW_DIR [--context N] [--hunks N]

Prints the cases only one record holds, then per differing case its file, the section of the
first difference (window, figure, report) and a short unified diff of its first differences;
exits 0 when the records are identical, 1 when they differ, 2 on a usage error.
"""
import argparse
import difflib
import os
import sys

MARKER = "RECORD"


def cases(root):
    out = set()
    for d, _, files in os.walk(root):
        for f in files:
            if f.endswith(".txt"):
                out.add(os.path.relpath(os.path.join(d, f), root))
    return out


def marks(a, b):
    """Carets under the characters where line b differs from line a."""
    n = max(len(a), len(b))
    return "".join("^" if i >= len(a) or i >= len(b) or a[i] != b[i] else " " for i in range(n)).rstrip()


def section_at(lines, index):
    name = "(head)"
    for l in lines[:index + 1]:
        if l.startswith("## "):
            name = l[3:].rstrip("\n")
    return name


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--context", type=int, default=1, help="lines of context around a difference")
    ap.add_argument("--hunks", type=int, default=3, help="differences shown per case")
    a = ap.parse_args()
    for d in (a.old, a.new):
        if not os.path.isfile(os.path.join(d, MARKER)):
            print(f"compare: {d} is not a complete record (no {MARKER} file)", file=sys.stderr)
            return 2
    old, new = cases(a.old), cases(a.new)
    differ = 0
    for name in sorted(old - new):
        print(f"only in {a.old}: {name}")
        differ += 1
    for name in sorted(new - old):
        print(f"only in {a.new}: {name}")
        differ += 1
    changed = []
    for name in sorted(old & new):
        with open(os.path.join(a.old, name), encoding="utf-8") as f:
            x = f.readlines()
        with open(os.path.join(a.new, name), encoding="utf-8") as f:
            y = f.readlines()
        if x == y:
            continue
        changed.append(name)
        m = difflib.SequenceMatcher(None, x, y, autojunk=False)
        groups = list(m.get_grouped_opcodes(a.context))
        sections = []
        for g in groups:
            s = section_at(x, g[0][1] if g[0][0] == "equal" else g[0][1])
            for tag, i1, i2, j1, j2 in g:
                if tag != "equal":
                    s = section_at(x, i1)
                    break
            if s not in sections:
                sections.append(s)
        print(f"=== {name}: {len(groups)} difference(s), in: {', '.join(sections)}")
        for g in groups[:a.hunks]:
            for tag, i1, i2, j1, j2 in g:
                if tag == "equal":
                    for l in x[i1:i2]:
                        print("   " + l.rstrip("\n")[:200])
                    continue
                print(f"@@ line {i1 + 1} ({section_at(x, i1)})")
                for l in x[i1:i2]:
                    print(" - " + l.rstrip("\n")[:200])
                for l in y[j1:j2]:
                    print(" + " + l.rstrip("\n")[:200])
                if i2 - i1 == 1 and j2 - j1 == 1:  # one line changed: mark the characters
                    print("   " + marks(x[i1].rstrip("\n"), y[j1].rstrip("\n"))[:200])
        if len(groups) > a.hunks:
            print(f"   ... {len(groups) - a.hunks} more")
    differ += len(changed)
    total = len(old | new)
    if differ:
        print(f"compare: {differ} of {total} cases differ ({len(changed)} changed, "
              f"{len(old - new)} only in the old, {len(new - old)} only in the new)")
        return 1
    print(f"compare: the records are identical ({total} cases)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
