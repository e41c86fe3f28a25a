// The compiled catalogue's tables, written by tools/po_compile.cpp from po/
// at build time; texts.h is the way to read them.
#pragma once

#include <cstdint>

#include "console/text_ids.h"

namespace teklor::catalogue {

// A text in one language: UTF-8, and the screen's code-page bytes (empty for
// a text of the command line alone).  translated is false where the language
// leaves the text out and the program's own language stands in.
struct Entry {
    const char* utf8;
    std::uint32_t utf8_size;
    const char* cp;
    std::uint32_t cp_size;
    bool translated;
};

// What a text is, whatever the language: its id (the entry's msgctxt), the
// columns a fixed-layout screen text must fit (-1 for a text that flows),
// and whether the screen shows it.
struct TextInfo {
    const char* id;
    std::uint32_t id_size;
    int room;
    bool screen;
};

extern const char* const kLanguageCodes[kLanguageCount];
extern const TextInfo kInfo[kTextCount];
// Every text once, in the byte order of the ids.
extern const Text kById[kTextCount];
extern const Entry kEntries[kLanguageCount][kTextCount];

}  // namespace teklor::catalogue
