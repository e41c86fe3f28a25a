#!/usr/bin/env python3
"""No entry of a catalogue beyond the program's own language and English is
the English text copied: each msgstr of such a language differs from the
English one, unless the text is the same in the program's own language and
in English (a name, a formula, a symbol) or the entry carries the flag
same-as-en (a term the language shares with English, such as the DIN
symbols P_V0, P_VZ).

Usage: catalogue_copies.py SOURCE_DIR"""
import os
import re
import sys

po_dir = os.path.join(sys.argv[1], "po")
with open(os.path.join(po_dir, "LINGUAS"), encoding="utf-8") as f:
    languages = [l.strip() for l in f if l.strip() and not l.startswith("#")]


def entries(language):
    """msgctxt -> (msgid, msgstr, flags) of po/LANGUAGE.po."""
    with open(os.path.join(po_dir, language + ".po"), encoding="utf-8") as f:
        blocks = f.read().split("\n\n")
    out = {}
    for b in blocks:
        ctxt = re.search(r'^msgctxt "(.*)"$', b, re.M)
        if not ctxt:
            continue

        def text(key):
            m = re.search(r"^" + key + r' ((?:".*"\n?)+)', b, re.M)
            return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(1)))
        flags = " ".join(l[2:] for l in b.splitlines() if l.startswith("#,"))
        out[ctxt.group(1)] = (text("msgid"), text("msgstr"), flags)
    return out


own, english = languages[0], "en"
english_entries = entries(english)
failed = []
for language in languages:
    if language in (own, english):
        continue
    for ctxt, (source, translated, flags) in entries(language).items():
        en = english_entries.get(ctxt, ("", "", ""))[1] or source
        if translated == en and en != source and "same-as-en" not in flags:
            failed.append(f"po/{language}.po: {ctxt} is the English text: {translated!r}")
for f in failed:
    print("FAIL:", f)
sys.exit(1 if failed else 0)
