"""What the recorder and the discovery share: the type codes, the variants and series each
type's window offers, and one driver run."""
import os
import subprocess
import tempfile

TYPE_CODES = (list(range(1, 7)) + list(range(8, 25)) + list(range(31, 43)) + list(range(51, 63))
              + [71, 72, 73] + list(range(81, 88)) + [91, 92, 93] + [101, 102, 103, 151])
assert len(TYPE_CODES) == 64


def form_of(code):
    return f"p{code:02d}"


# The window's own variants: the clicks that choose each (the first is the start-up one).
VARIANTS = {
    35: {"symmetric": ["click p35.opt_p35_0"], "unsymmetric": ["click p35.opt_p35_1"]},
    57: {"welded T": ["click p57.optt"], "T-bulb": ["click p57.opttb"]},
    91: {f"kind {k}": [f"click p91.reinf{k}"] for k in range(4)},
    92: {f"kind {k}": [f"click p92.reinf{k}"] for k in range(4)},
    93: {f"kind {k}": [f"click p93.reinf{k}"] for k in range(3)},
}

# The size list "cbo" of a window, per series its option buttons choose.
_LISTED = list(range(1, 7)) + list(range(8, 20)) + [24] + list(range(81, 88)) + [102, 151, 51, 52, 54, 56]
SERIES = {code: {"": []} for code in _LISTED}
SERIES[101] = {s: [f"click p101.prof{k}"] for k, s in ((1, "UB"), (2, "UC"), (3, "UBP"))}
SERIES[103] = {s: [f"click p103.prof{k}"] for k, s in ((1, "PFC"), (2, "CH"))}
SERIES[91] = {s: [f"click p91.prof{k}"] for k, s in ((0, "HEA"), (1, "HEB"), (2, "IPE"))}


def parse_dump(text, form):
    """The (control, text) pairs of a dump of `form`, in the window's order."""
    pairs = []
    prefix = form + "."
    for line in text.splitlines():
        if line.startswith(prefix) and " = " in line:
            key, value = line[len(prefix):].split(" = ", 1)
            pairs.append((key, value))
    return pairs


def run_driver_script(driver, data, lines, work=None):
    """Runs the script in a fresh work folder (or `work`); returns (status, stdout, stderr)."""
    own = work is None
    if own:
        tmp = tempfile.TemporaryDirectory(prefix="velmora-record-")
        work = tmp.name
    try:
        script = os.path.join(work, "script.vdrv")
        with open(script, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        p = subprocess.run([driver, "--data", data, "--settings", os.path.join(work, "settings.txt"), script],
                           cwd=work, capture_output=True)
        return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")
    finally:
        if own:
            tmp.cleanup()
