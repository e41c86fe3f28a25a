"""Checks for the real-terminal scenarios that a shell does badly.

  termcheck.py colours ROW COL1 COL2 FG/BG  < capture-pane -e -p output
      every cell of ROW from COL1 to COL2 shows foreground FG on background
      BG, in the PC palette numbers of the program (15/1: bright white on
      blue).  Prints the colours found when they differ.
  termcheck.py report FILE
      prints the report file as text: one line per CR LF ended line, in the
      screen's code page, with control bytes as <1B>; a line without CR LF
      ends the output with a line "<no CR LF>".
"""

import re
import sys

# The terminal's colour numbers (ANSI: 1 red, 4 blue) to the PC palette's.
ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7]
SGR = re.compile(r"\x1b\[([0-9;:]*)m")


def cells_of(capture):
    """Rows of (char, fg, bg) cells; fg and bg in PC numbers, None = default."""
    rows = []
    fg = bg = None
    bold = False
    for line in capture.split("\n"):
        row = []
        pos = 0
        while pos < len(line):
            m = SGR.match(line, pos)
            if m:
                params = [p for p in re.split("[;:]", m.group(1))] or ["0"]
                i = 0
                while i < len(params):
                    p = int(params[i]) if params[i] else 0
                    if p == 0:
                        fg = bg = None
                        bold = False
                    elif p == 1:
                        bold = True
                    elif p == 22:
                        bold = False
                    elif 30 <= p <= 37:
                        fg = ANSI_TO_PC[p - 30]
                    elif 90 <= p <= 97:
                        fg = ANSI_TO_PC[p - 90] + 8
                    elif p == 39:
                        fg = None
                    elif 40 <= p <= 47:
                        bg = ANSI_TO_PC[p - 40]
                    elif 100 <= p <= 107:
                        bg = ANSI_TO_PC[p - 100] + 8
                    elif p == 49:
                        bg = None
                    elif p in (38, 48) and i + 2 < len(params) and params[i + 1] == "5":
                        n = int(params[i + 2])
                        c = (ANSI_TO_PC[n & 7] + (8 if n & 8 else 0)) if n < 16 else 1000 + n
                        if p == 38:
                            fg = c
                        else:
                            bg = c
                        i += 2
                    i += 1
                pos = m.end()
                continue
            shown_fg = fg + 8 if bold and fg is not None and fg < 8 else fg
            row.append((line[pos], shown_fg, bg))
            pos += 1
        rows.append(row)
    return rows


def name(c):
    return "default" if c is None else str(c)


def colours(args):
    row, col1, col2 = int(args[0]), int(args[1]), int(args[2])
    want = args[3]
    cells = cells_of(sys.stdin.read())
    line = cells[row - 1] if row <= len(cells) else []
    found = []
    for col in range(col1, col2 + 1):
        if col <= len(line):
            _, fg, bg = line[col - 1]
            got = f"{name(fg)}/{name(bg)}"
        else:
            got = "missing"
        if not found or found[-1][0] != got:
            found.append([got, col, col])
        else:
            found[-1][2] = col
    if len(found) == 1 and found[0][0] == want:
        return 0
    runs = ", ".join(f"{g} in columns {a}-{b}" for g, a, b in found)
    print(f"row {row}, columns {col1}-{col2}: want {want} throughout, found {runs}")
    return 1


def decode(data):
    table = {0x8F: "Á", 0x93: "ő", 0x96: "ű"}
    out = []
    for b in data:
        if b in table:
            out.append(table[b])
        elif b < 0x20 or b == 0x7F:
            out.append(f"<{b:02X}>")
        else:
            out.append(bytes([b]).decode("cp437"))
    return "".join(out)


def report(args):
    data = open(args[0], "rb").read()
    parts = data.split(b"\r\n")
    for part in parts[:-1]:
        print(decode(part))
    if parts[-1]:
        print(decode(parts[-1]))
        print("<no CR LF>")
    return 0


def main():
    commands = {"colours": colours, "report": report}
    if len(sys.argv) < 2 or sys.argv[1] not in commands:
        print(__doc__, file=sys.stderr)
        return 2
    return commands[sys.argv[1]](sys.argv[2:])


if __name__ == "__main__":
    sys.exit(main())
