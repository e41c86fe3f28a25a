"""The engine holds no text for people: the string literals of the model,
the ratings and the search carry names, keys and units, never words a user
reads (those stand in po/ and are looked up where they are shown).  A
literal with a Hungarian letter, or one that reads as a phrase (two words or
more), is reported with its place; the compiler's own messages (a
static_assert's, a logic_error thrown while the program is compiled) are
developers' words and may be phrases.

    python3 engine_texts.py SOURCE_DIR
"""
import os
import re
import sys

ENGINE = ("model", "rating", "search")
HUNGARIAN = re.compile("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]")
PHRASE = re.compile(r"[A-Za-z]{2,} +[A-Za-z]{2,}")
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
CHAR = re.compile(r"'(?:[^'\\\n]|\\.)'")
# The literal is an argument of one of these, in the same statement.
DEVELOPERS = re.compile(r"(static_assert|logic_error)\s*\([^;{}]*$")


def blanked(m):
    """The match as blanks, its line ends kept, so that places stay."""
    return re.sub(r"[^\n]", " ", m.group(0))


def faults(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    code = CHAR.sub(blanked, COMMENT.sub(blanked, text))
    for m in LITERAL.finditer(code):
        literal = m.group(0)
        if not (HUNGARIAN.search(literal) or PHRASE.search(literal)):
            continue
        if DEVELOPERS.search(code[max(0, m.start() - 300):m.start()]):
            continue
        line = code.count("\n", 0, m.start()) + 1
        yield "%s:%d: %s" % (path, line, literal)


def main():
    src = os.path.join(sys.argv[1], "src")
    found = []
    for layer in ENGINE:
        for root, _, files in os.walk(os.path.join(src, layer)):
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    found.extend(faults(os.path.join(root, name)))
    for f in found:
        print("FAIL: a text for people in the engine:", f)
    if found:
        sys.exit(1)
    print("engine texts: no text for people in", ", ".join("src/" + l for l in ENGINE))


main()
