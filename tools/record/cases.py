"""The cases the recorder replays: for every type its defaults, its variants, samples of its
size lists, seeded random sections, sections at the limits where parts touch and refused ones,
in mm, cm and inches. Everything here is fixed by the committed types.json and the seeds below:
the same scripts on every run."""
import random

from common import TYPE_CODES, form_of

# The Units window's section-dimension and section-property unit, chosen before the type's
# window opens (so its start-up values show in that unit and typed values are read in it).
UNITS = {
    "mm": [],
    "cm": ["menu mnuunit", "pick unit.cbo_secdim 1", "pick unit.cbo_secprop 1"],
    "in": ["menu mnuunit", "pick unit.cbo_secdim 3", "pick unit.cbo_secprop 3"],
}
ALL_UNITS = ("mm", "cm", "in")
_PER_MM = {"mm": (1.0, 2), "cm": (0.1, 3), "in": (1 / 25.4, 4)}


def number(mm, unit):
    """A length given in mm as typed in `unit` (cm to 3, inches to 4 decimals)."""
    factor, decimals = _PER_MM[unit]
    s = f"{mm * factor:.{decimals}f}".rstrip("0").rstrip(".")
    return "0" if s in ("", "-0") else s


def inch(tenths):
    """Tenths of an inch in mm: lengths that read exactly in mm, cm and inches, for the cases
    where parts must touch exactly in every unit."""
    return round(tenths * 2.54, 4)


class Case:
    def __init__(self, code, name, unit, body, data="bundled"):
        self.code, self.name, self.unit, self.data = code, name, unit, data
        # body: script lines, or ("type", CONTROL, MM) for a length typed in the case's unit
        self.body = body

    def script(self):
        form = form_of(self.code)
        lines = ["start"] + UNITS[self.unit] + [f"button {self.code}"]
        for b in self.body:
            if isinstance(b, tuple):
                _, control, mm = b
                lines.append(f"type {form}.{control} {number(mm, self.unit)}")
            else:
                lines.append(b)
        return lines


def typed(values):
    return [("type", box, mm) for box, mm in values]


# Sections at the limits where parts touch (and just past them), per type: (name, variant,
# [(box, mm)], units). Lengths in tenths of an inch touch exactly in every unit.
I = inch
TOUCH = {
    20: [("t = h", "", [("isth", I(120)), ("isttw", I(120))], ALL_UNITS)],
    22: [("h = b", "", [("isth", I(120)), ("istb1", I(120))], ALL_UNITS)],
    32: [("tf1 + tf2 = h", "", [("isth", I(240)), ("isttf1", I(160)), ("isttf2", I(80))], ALL_UNITS),
         ("tw = b2", "", [("istb2", I(80)), ("isttw", I(80))], ALL_UNITS),
         ("b1 < b2", "", [("istb1", I(80)), ("istb2", I(120))], ALL_UNITS)],
    34: [("a + tw = b", "", [("istb1", I(120)), ("isttw", I(5)), ("ista", I(115))], ALL_UNITS),
         ("a = 0", "", [("ista", 0)], ALL_UNITS),
         ("a + tw > b", "", [("istb1", I(120)), ("isttw", I(5)), ("ista", I(116))], ALL_UNITS)],
    35: [("webs touch", "symmetric", [("istb1", I(120)), ("isttw", I(5)), ("ista", I(55))], ALL_UNITS),
         ("a = 0", "symmetric", [("ista", 0)], ALL_UNITS),
         ("webs overlap", "symmetric", [("istb1", I(120)), ("isttw", I(5)), ("ista", I(56))], ALL_UNITS),
         ("webs touch", "unsymmetric", [("isttwa", I(5)), ("istaa", I(5))], ALL_UNITS),
         ("a + tw = b1 = b2", "unsymmetric",
          [("istb1a", I(240)), ("istb2a", I(240)), ("isttwa", I(5)), ("istaa", I(235))], ALL_UNITS),
         ("a + tw = b2", "unsymmetric", [("istb2a", I(200)), ("isttwa", I(5)), ("istaa", I(195))], ALL_UNITS)],
    36: [("webs touch", "", [("istb1", I(120)), ("isttw", I(5)), ("ista", I(55))], ALL_UNITS),
         ("a = 0, c = 0", "", [("ista", 0), ("istc", 0)], ALL_UNITS)],
    38: [("solid", "", [("istd", I(120)), ("isttw", I(60))], ALL_UNITS)],
    39: [("a + tw = b", "", [("istb1", I(120)), ("isttw", I(5)), ("ista", I(115))], ALL_UNITS),
         ("a = 0", "", [("ista", 0)], ALL_UNITS),
         ("a + tw > b", "", [("istb1", I(120)), ("isttw", I(5)), ("ista", I(116))], ALL_UNITS)],
    40: [("t1 = h", "", [("istb1", I(120)), ("isth", I(120)), ("istt1", I(120))], ALL_UNITS),
         ("t2 = b", "", [("istb1", I(120)), ("isth", I(120)), ("istt2", I(120))], ALL_UNITS)],
    41: [("webs touch", "", [("istb1", I(120)), ("isttw", I(60))], ALL_UNITS),
         ("a = 0, c = 0", "", [("ista", 0), ("istc", 0)], ALL_UNITS)],
    42: [("r = b1", "", [("istb1", I(20)), ("istr", I(20))], ALL_UNITS),
         ("2 r = h", "", [("isth", I(120)), ("istb1", I(60)), ("istb2", I(60)), ("istr", I(60))], ALL_UNITS)],
    51: [("narrow plate", "", [("istb1", I(20))], ALL_UNITS)],
    52: [("narrow plate", "", [("istb1", I(20))], ALL_UNITS)],
    53: [("b = tw", "", [("istb2", I(10)), ("isttw", I(10))], ALL_UNITS),
         ("a = 0", "", [("ista", 0)], ALL_UNITS),
         ("b2 = b1", "", [("istb1", I(40)), ("istb2", I(40))], ALL_UNITS)],
    54: [("narrow plate", "", [("istb1", I(20))], ALL_UNITS)],
    56: [("narrow plate", "", [("istb1", I(20))], ALL_UNITS)],
    57: [("b = tw", "welded T", [("istb2", I(10)), ("isttw", I(10))], ALL_UNITS),
         ("b2 = b1", "welded T", [("istb1", I(100)), ("istb2", I(100))], ALL_UNITS),
         ("narrow plate", "T-bulb", [("istb1", I(20))], ALL_UNITS)],
    60: [("t = b1", "", [("istb1", I(10)), ("isttw", I(10))], ALL_UNITS)],
    62: [("a = 0", "", [("ista", 0)], ALL_UNITS),
         ("b2 = b1", "", [("istb1", I(80)), ("istb2", I(80))], ALL_UNITS)],
    # The rolled base HEA100 (b 100, tw 5, r 12, h 96, tf 8): plates whose faces stand exactly
    # r from the web's fillets, and just past; the plate filling the web's height. Its table
    # values are millimetres, so these touch exactly in mm and cm only.
    91: [("plates r from the web", "kind 1", [("isttwrp911", 35.5)], ("mm", "cm")),
         ("plates past the fillets", "kind 1", [("isttwrp911", 36)], ("mm", "cm")),
         ("plates fill the web height", "kind 1", [("isthrp911", 80)], ("mm", "cm")),
         ("plates r from the web", "kind 3", [("isttwrp913", 10), ("istarp913", 25.5)], ("mm", "cm")),
         ("plates past the fillets", "kind 3", [("isttwrp913", 10), ("istarp913", 26)], ("mm", "cm")),
         ("a = 0", "kind 3", [("istarp913", 0)], ("mm", "cm")),
         ("a = r", "kind 3", [("istarp913", 12)], ("mm", "cm")),
         ("br = b", "kind 0", [("istbrp910", 100)], ("mm", "cm")),
         ("br = tr", "kind 2", [("istbrp912", 5), ("isttwrp912", 5)], ("mm", "cm"))],
    92: [("plates fill the web height", "kind 1",
          [("isthp92", I(120)), ("isttfp92", I(5)), ("isthrp921", I(110))], ALL_UNITS),
         ("plates at the flange ends", "kind 3",
          [("istbp92", I(80)), ("isttwp92", I(4)), ("isttwrp923", I(5)), ("istarp923", I(33))], ALL_UNITS),
         ("a = 0", "kind 3", [("istarp923", 0)], ALL_UNITS),
         ("br = b", "kind 0", [("istbp92", I(80)), ("istbrp920", I(80))], ALL_UNITS),
         ("br = tr", "kind 2", [("istbrp922", I(2)), ("isttwrp922", I(2))], ALL_UNITS)],
    93: [("plates fill the web height", "kind 1",
          [("isthp93", I(200)), ("isttf1p93", I(10)), ("isttf2p93", I(5)), ("isthrp931", I(185))], ALL_UNITS),
         ("br = b2", "kind 0", [("istb2p93", I(80)), ("istbrp930", I(80))], ALL_UNITS),
         ("br = tr", "kind 2", [("istbrp932", I(4)), ("isttwrp932", I(4))], ALL_UNITS)],
}
# The I-like sections of four boxes: the web gone (2 tf = h), the web as wide as the flanges,
# and two walls that touch.
for _code in (31, 33, 37):
    TOUCH[_code] = [("2 tf = h", "", [("isth", I(240)), ("isttf", I(120))], ALL_UNITS),
                    ("tw = b", "", [("istb1", I(120)), ("isttw", I(120))], ALL_UNITS),
                    ("2 tw = b", "", [("istb1", I(120)), ("isttw", I(60))], ALL_UNITS)]
for _code in (55, 58, 59, 61):
    TOUCH[_code] = [("b = tw", "", [("istb2", I(10)), ("isttw", I(10))], ALL_UNITS),
                    ("b2 = b1", "", [("istb1", I(40)), ("istb2", I(40))], ALL_UNITS)]

RANDOM_PER_VARIANT = 6   # seeded random sections per variant, in mm
RANDOM_IN_UNITS = 2      # the first of them also in cm and inches
_THICK = ("tw", "tf", "tt", "tr", "t1", "t2")


def random_value(rng, box, default):
    name = box[3:]
    if name.startswith(("a", "c")) or name.startswith("ar"):  # set-backs may be 0
        v = default * rng.uniform(0.0, 2.0)
    elif any(name.startswith(t) for t in _THICK) or name.startswith("t"):
        v = default * rng.uniform(0.5, 2.0)
    else:
        v = default * rng.uniform(0.4, 1.6)
    return max(round(v, 1), 0.1) if v > 0.05 or not name.startswith(("a", "c")) else 0.0


def spread(n, k=6):
    """First, last and evenly spread rows of a list of n entries."""
    if n <= 0:
        return []
    return sorted({round(i * (n - 1) / (k - 1)) for i in range(k)})


def typed_type_cases(code, entry):
    form = form_of(code)
    cases = []
    variants = entry["variants"]
    for vname, v in variants.items():
        label = f"variant {vname}" if vname else "defaults"
        for u in ALL_UNITS:
            cases.append(Case(code, label, u, list(v["clicks"])))
    for vname, v in variants.items():
        boxes = [(b, float(t)) for b, t in v["boxes"]]
        if not boxes:
            continue
        for k in range(RANDOM_PER_VARIANT):
            rng = random.Random(f"velmora-record {code} {vname} {k}")
            values = [(b, random_value(rng, b, d)) for b, d in boxes]
            for u in ALL_UNITS if k < RANDOM_IN_UNITS else ("mm",):
                cases.append(Case(code, f"random {k + 1}{' ' + vname if vname else ''}", u,
                                  list(v["clicks"]) + typed(values)))
        # A box below its limit (its message and the value stored after it), and a section
        # whose first box is far too small for the others (refused, or not, as the type says).
        first = boxes[0][0]
        for u in ALL_UNITS:
            cases.append(Case(code, f"below the limit{' ' + vname if vname else ''}", u,
                              list(v["clicks"]) + typed([(boxes[-1][0], 0.05)])))
            cases.append(Case(code, f"first box 1 mm{' ' + vname if vname else ''}", u,
                              list(v["clicks"]) + typed([(first, 1.0)])))
    for name, vname, values, units in TOUCH.get(code, []):
        clicks = variants[vname]["clicks"]
        for u in units:
            cases.append(Case(code, f"at the limit: {name}{' ' + vname if vname else ''}", u,
                              list(clicks) + typed(values)))
    return cases


def list_cases(code, entry):
    form = form_of(code)
    cases = []
    for sname, s in entry["lists"].items():
        rows = spread(s["count"])
        for i, row in enumerate(rows):
            units = ALL_UNITS if i in (0, len(rows) - 1) else ("mm",)
            for u in units:
                cases.append(Case(code, f"size {sname + ' ' if sname else ''}row {row}", u,
                                  list(s["clicks"]) + [f"pick {form}.cbo {row}"]))
    return cases


def reinforced_cases(code, entry):
    """The welded bases' kinds come with the typed-type cases; the rolled base's series and
    sizes with the list cases; here each kind on a few rolled sizes."""
    cases = []
    if code != 91:
        return cases
    for vname, v in entry["variants"].items():
        for series, row in (("HEB", 23), ("IPE", 0), ("IPE", 17)):
            s = entry["lists"][series]
            for u in ("mm", "in"):
                cases.append(Case(code, f"{vname} on {series} row {row}", u,
                                  list(s["clicks"]) + [f"pick p91.cbo {row}"] + list(v["clicks"])))
    return cases


# ---- the built-up sections -------------------------------------------------------------

def _r1(v):
    return round(v, 1)


def builtup_rectangles(k):
    """A seeded stack of rectangles, each standing on the one below (they touch along a face)."""
    rng = random.Random(f"velmora-record 71 {k}")
    n = rng.randint(2, 6)
    rects = []
    y, z, w = 0.0, 0.0, 0.0
    for i in range(n):
        b = _r1(rng.uniform(5, 400))
        h = _r1(rng.uniform(5, 300))
        if i == 0:
            y, z = _r1(rng.uniform(-100, 100)), _r1(rng.uniform(-100, 100))
        else:
            y = _r1(prev_y + rng.uniform(-b + 1, prev_b - 1))
            z = _r1(prev_z + prev_h)
        rects.append((b, h, y, z))
        prev_y, prev_z, prev_b, prev_h = y, z, b, h
    return rects


def builtup_lines(k):
    """A seeded chain of plates along their centre lines, each starting where the last ends."""
    rng = random.Random(f"velmora-record 72 {k}")
    n = rng.randint(1, 6)
    y, z = _r1(rng.uniform(0, 200)), _r1(rng.uniform(0, 200))
    lines = []
    for _ in range(n):
        y2, z2 = _r1(y + rng.uniform(-300, 300)), _r1(z + rng.uniform(-300, 300))
        lines.append((y, z, y2, z2, _r1(rng.uniform(2, 40))))
        y, z = y2, z2
    return lines


def builtup_polygon(k):
    """A seeded star-shaped polygon about (400, 400) and, every other one, a cut-out well inside."""
    import math
    rng = random.Random(f"velmora-record 73 {k}")
    n = rng.randint(3, 16)
    angles = sorted(rng.uniform(0, 2 * math.pi) for _ in range(n))
    radii = [rng.uniform(150, 400) for _ in range(n)]
    pts = [(_r1(400 + r * math.cos(a)), _r1(400 + r * math.sin(a))) for a, r in zip(angles, radii)]
    hole = None
    if k % 2 == 0:
        m = rng.randint(3, 6)
        ha = sorted(rng.uniform(0, 2 * math.pi) for _ in range(m))
        hole = [(_r1(400 + 60 * math.cos(a)), _r1(400 + 60 * math.sin(a))) for a in ha]
    return pts, hole


def _rect_rows(rects):
    out = []
    for i, (b, h, y, z) in enumerate(rects, 1):
        out += [("type", f"ib({i})", b), ("type", f"ih({i})", h), ("type", f"iy({i})", y), ("type", f"iz({i})", z)]
    return out


def _points(option, ybox, zbox, pts):
    out = [f"click p73.{option}({len(pts)})"]
    for i, (y, z) in enumerate(pts, 1):
        out += [("type", f"{ybox}({i})", y), ("type", f"{zbox}({i})", z)]
    return out


def builtup_cases(code):
    cases = [Case(code, "defaults", u, []) for u in ALL_UNITS]
    form = form_of(code)
    if code in (71, 72):
        for n in range(1, 17):
            cases.append(Case(code, f"count {n}", "mm", [f"click {form}.ns({n})"]))
        for u in ALL_UNITS:
            cases.append(Case(code, "transform CoG to (0,0)", u, [f"click {form}.Command1"]))
            cases.append(Case(code, "transform Y-Z to (0,0)", u, [f"click {form}.Command1", f"click {form}.Command2"]))
            cases.append(Case(code, "characteristic points", u,
                              typed([("icpy(1)", 100), ("icpz(1)", 50), ("icpy(2)", -20), ("icpz(2)", 400)])))
    if code == 71:
        for k in range(8):
            rects = builtup_rectangles(k)
            for u in ALL_UNITS if k < 2 else ("mm",):
                cases.append(Case(code, f"random {k + 1}", u, [f"click p71.ns({len(rects)})"] + _rect_rows(rects)))
        touching = {
            "plates touch at a corner": [(I(40), I(10), 0, 0), (I(40), I(10), I(40), I(10))],
            "plate beside the web": [(I(100), I(5), 0, 0), (I(5), I(100), I(40), I(5)), (I(20), I(20), I(45), I(20))],
            "plates overlap": [(I(100), I(10), 0, 0), (I(10), I(100), I(40), I(5))],
            "plates apart": [(I(100), I(10), 0, 0), (I(10), I(100), I(40), I(11))],
        }
        for name, rects in touching.items():
            for u in ALL_UNITS:
                cases.append(Case(code, f"at the limit: {name}", u, [f"click p71.ns({len(rects)})"] + _rect_rows(rects)))
    if code == 72:
        for k in range(8):
            lines = builtup_lines(k)
            rows = []
            for i, (y1, z1, y2, z2, t) in enumerate(lines, 1):
                rows += typed([(f"iy1({i})", y1), (f"iz1({i})", z1), (f"iy2({i})", y2), (f"iz2({i})", z2), (f"it({i})", t)])
            for u in ALL_UNITS if k < 2 else ("mm",):
                cases.append(Case(code, f"random {k + 1}", u, [f"click p72.ns({len(lines)})"] + rows))
        zero = typed([("iy1(1)", 0), ("iz1(1)", 0), ("iy2(1)", 0), ("iz2(1)", 0)])
        for u in ALL_UNITS:
            cases.append(Case(code, "at the limit: a plate of no length", u, ["click p72.ns(1)"] + zero))
    if code == 73:
        for n in range(3, 17):
            cases.append(Case(code, f"count {n}", "mm", [f"click p73.ns({n})"]))
        for u in ALL_UNITS:
            cases.append(Case(code, "cut-out 1", u, ["click p73.Command6"]))
            cases.append(Case(code, "cut-outs 1 and 2", u, ["click p73.Command6", "click p73.Command7"]))
            cases.append(Case(code, "cut-out 2", u, ["click p73.Command7"]))
            cases.append(Case(code, "transform CoG to (0,0)", u, ["click p73.Command1"]))
            cases.append(Case(code, "transform Y-Z to (0,0)", u, ["click p73.Command1", "click p73.Command2"]))
            cases.append(Case(code, "reset", u, ["click p73.Command6", "click p73.Command5"]))
        for n in (3, 4, 5, 6):
            cases.append(Case(code, f"cut-out 1 of {n} points", "mm", ["click p73.Command6", f"click p73.nsi1({n})"]))
        for div in ("1", "100", "5000"):
            cases.append(Case(code, f"integration points {div}", "mm", [f"type p73.idiv {div}"]))
        for k in range(8):
            pts, hole = builtup_polygon(k)
            body = _points("ns", "iy1", "iz1", pts)
            if hole:
                body += ["click p73.Command6"] + _points("nsi1", "iyi1", "izi1", hole)
            for u in ALL_UNITS if k < 2 else ("mm",):
                cases.append(Case(code, f"random {k + 1}", u, body))
        square = [(0, 0), (I(40), 0), (I(40), I(40)), (0, I(40))]
        touching = {
            "cut-out touches the outline at a point": [(0, I(20)), (I(12), I(12)), (I(12), I(28))],
            "notch open onto the top edge": [(I(8), I(24)), (I(20), I(24)), (I(20), I(40)), (I(8), I(40))],
            "cut-out takes the top strip": [(0, I(32)), (I(40), I(32)), (I(40), I(40)), (0, I(40))],
            "cut-out through the outline": [(I(8), I(24)), (I(20), I(24)), (I(20), I(52)), (I(8), I(52))],
        }
        for name, hole in touching.items():
            for u in ALL_UNITS:
                cases.append(Case(code, f"at the limit: {name}", u,
                                  _points("ns", "iy1", "iz1", square) + ["click p73.Command6"]
                                  + _points("nsi1", "iyi1", "izi1", hole)))
        two = [(I(8), I(8)), (I(16), I(8)), (I(16), I(16)), (I(8), I(16))]
        beside = [(I(16), I(8)), (I(24), I(8)), (I(24), I(16)), (I(16), I(16))]
        for u in ALL_UNITS:
            cases.append(Case(code, "at the limit: cut-outs touch along a face", u,
                              _points("ns", "iy1", "iz1", square) + ["click p73.Command6"]
                              + _points("nsi1", "iyi1", "izi1", two) + ["click p73.Command7"]
                              + _points("nsi2", "iyi2", "izi2", beside)))
    return cases


def all_cases(types):
    cases = []
    for code in TYPE_CODES:
        entry = types[str(code)]
        if code in (71, 72, 73):
            cases += builtup_cases(code)
            continue
        has_boxes = any(v["boxes"] for v in entry["variants"].values())
        if has_boxes:
            cases += typed_type_cases(code, entry)
        else:
            cases += [Case(code, "defaults", u, []) for u in ALL_UNITS]
        cases += list_cases(code, entry)
        cases += reinforced_cases(code, entry)
    # The bundled T-bulb table is empty (those sections are refused); the bulb sections again
    # with the test table.
    bulbs = [c for c in cases if c.code == 20 or (c.code == 57 and "T-bulb" in c.name)]
    cases += [Case(c.code, c.name, c.unit, c.body, "test T-bulb table") for c in bulbs]
    for row in range(3):  # the test table's three bulbs
        for u in ALL_UNITS if row == 0 else ("mm",):
            cases.append(Case(57, f"T-bulb size row {row}", u, ["click p57.opttb", f"pick p57.cbo {row}"],
                              "test T-bulb table"))
    return cases
