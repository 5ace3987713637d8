"""The text and the drawing of a report page written by the program's PDF writer: one
uncompressed content stream, each text run "BT /Fn SIZE Tf R G B rg X Y Td (..) Tj ET" on a
line of its own, everything else drawing operators."""
import re

_RUN = re.compile(rb"^BT /F(\d+) (\S+) Tf (?:\S+ \S+ \S+ rg )?(\S+) (\S+) Td \((.*)\) Tj ET$")
# The Symbol font's Greek letters back to Unicode (alpha is 'a').
_LOWER = "abgdezhqiklmnxoprVstufcyw"
_UPPER = "ABGDEZHQIKLMNXOPR STUFCYW"
_WINANSI = {0x80: "\u20ac", 0x82: "\u201a", 0x84: "\u201e", 0x85: "\u2026", 0x91: "\u2018",
            0x92: "\u2019", 0x93: "\u201c", 0x94: "\u201d", 0x95: "\u2022", 0x96: "\u2013",
            0x97: "\u2014"}


def _unescape(raw):
    out = bytearray()
    i = 0
    while i < len(raw):
        c = raw[i]
        if c == 0x5C and i + 1 < len(raw):  # backslash
            n = raw[i + 1]
            if 0x30 <= n <= 0x37:
                out.append(int(raw[i + 1:i + 4], 8))
                i += 4
                continue
            out.append(n)
            i += 2
            continue
        out.append(c)
        i += 1
    return bytes(out)


def _decode(codes, symbol):
    chars = []
    for b in codes:
        if symbol:
            ch = chr(b)
            if ch in _LOWER and ch != " ":
                chars.append(chr(0x3B1 + _LOWER.index(ch)))
                continue
            if ch in _UPPER and ch != " ":
                chars.append(chr(0x391 + _UPPER.index(ch)))
                continue
            chars.append(ch)
        elif b in _WINANSI:
            chars.append(_WINANSI[b])
        else:
            chars.append(chr(b))
    return "".join(chars)


def content_stream(pdf):
    start = pdf.find(b"stream\n")
    end = pdf.find(b"endstream", start)
    if start < 0 or end < 0:
        raise ValueError("no content stream")
    return pdf[start + len(b"stream\n"):end]


def report(pdf):
    """(text, drawing): the page's text as lines read top to bottom, the runs of a line left to
    right, placed in columns of 4 points; and the stream's drawing operators as they are."""
    runs = []
    drawing = []
    for line in content_stream(pdf).split(b"\n"):
        m = _RUN.match(line)
        if not m:
            if line:
                drawing.append(line.decode("latin-1"))
            continue
        font, x, y, raw = m.group(1), float(m.group(3)), float(m.group(4)), m.group(5)
        runs.append((-round(y, 1), x, _decode(_unescape(raw), font == b"5")))
    runs.sort(key=lambda r: (r[0], r[1]))
    lines = []
    current_y = None
    text = ""
    for y, x, s in runs:
        if y != current_y:
            if current_y is not None:
                lines.append(text.rstrip())
            current_y, text = y, ""
        column = int(round(x / 4))
        if len(text) < column:
            text += " " * (column - len(text))
        elif text and not text.endswith(" ") and not s.startswith(" ") and len(text) > column:
            text += " "
        text += s
    if current_y is not None:
        lines.append(text.rstrip())
    return "\n".join(lines) + "\n", "\n".join(drawing) + "\n"
