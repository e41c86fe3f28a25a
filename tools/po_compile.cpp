// Compiles the text catalogues (po/LINGUAS and one po/LANG.po a language)
// into the program: a header of text ids and languages, and a table of every
// text in every language, as UTF-8 and as the screen's code-page bytes.
//
//     po_compile PO_FOLDER HEADER TABLE
//
// The first language of LINGUAS is the program's own: its catalogue names
// the texts (each entry's msgctxt is the text's id) and an empty msgstr there
// means the msgid itself.  Another language's entry for an unknown id, or for
// a msgid that is no longer the source's, stops the build; an id that a
// language leaves out, or leaves untranslated or fuzzy, shows the source text
// and is marked untranslated (the catalogue test names it).  A screen text
// (every id not under "cli." or "terminal.") with a character that the screen's code page
// cannot show stops the build.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "console/codepage.h"

namespace {

struct Entry {
    std::string ctxt, id, str;
    int room = -1;
    bool fuzzy = false;
    int line = 0;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    std::cerr << where << ": " << what << "\n";
    std::exit(1);
}

// The text of a quoted po string, its escapes resolved.
std::string unquote(const std::string& s, const std::string& where) {
    const std::size_t open = s.find('"');
    const std::size_t close = s.rfind('"');
    if (open == std::string::npos || close == open) fail(where, "a quoted string expected");
    std::string out;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == close) fail(where, "a string ends in a backslash");
        switch (s[i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                fail(where, std::string("unknown escape \\") + s[i]);
        }
    }
    return out;
}

std::vector<Entry> read_po(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail(path, "cannot be read");
    std::vector<Entry> entries;
    Entry cur;
    std::string* target = nullptr;
    bool any = false;
    auto finish = [&] {
        if (any && !(cur.ctxt.empty() && cur.id.empty())) entries.push_back(cur);
        cur = Entry{};
        target = nullptr;
        any = false;
    };
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const std::string where = path + ":" + std::to_string(n);
        if (line.empty()) {
            finish();
            continue;
        }
        if (line.rfind("#.", 0) == 0) {
            const std::size_t at = line.find("room:");
            if (at != std::string::npos) cur.room = std::stoi(line.substr(at + 5));
            if (cur.line == 0) cur.line = n;
            continue;
        }
        if (line.rfind("#,", 0) == 0) {
            if (line.find("fuzzy") != std::string::npos) cur.fuzzy = true;
            continue;
        }
        if (line[0] == '#') continue;
        if (line[0] == '"') {
            if (target == nullptr) fail(where, "a continued string without a keyword");
            *target += unquote(line, where);
            continue;
        }
        auto keyword = [&](const char* k, std::string& field) {
            const std::string key = std::string(k) + " ";
            if (line.rfind(key, 0) != 0) return false;
            if (any && k == std::string("msgctxt")) finish();
            field = unquote(line.substr(key.size()), where);
            target = &field;
            any = true;
            if (cur.line == 0) cur.line = n;
            return true;
        };
        if (!keyword("msgctxt", cur.ctxt) && !keyword("msgid", cur.id) &&
            !keyword("msgstr", cur.str)) {
            fail(where, "unknown line: " + line);
        }
    }
    finish();
    return entries;
}

std::vector<std::string> read_languages(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail(path, "cannot be read");
    std::vector<std::string> langs;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        for (std::string w; words >> w;) langs.push_back(w);
    }
    if (langs.empty()) fail(path, "names no language");
    return langs;
}

// A text id: lower-case words joined by dots and underscores; a capital
// letter may follow the first, where the id carries a record field's name
// (cli.field.S_T).
bool valid_id(const std::string& id) {
    if (id.empty()) return false;
    for (char c : id) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_')) {
            return false;
        }
    }
    return id[0] >= 'a' && id[0] <= 'z';
}

std::string identifier(const std::string& id) {
    std::string s = id;
    for (char& c : s) {
        if (c == '.') c = '_';
    }
    return s;
}

// A C++ string literal of arbitrary bytes.
std::string literal(const std::string& bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out + "\"";
}

// The command line's texts and the terminal's messages are UTF-8 alone; every
// other text is shown on the screen.
bool screen_text(const std::string& id) {
    return id.rfind("cli.", 0) != 0 && id.rfind("terminal.", 0) != 0;
}

void write_file(const std::string& path, const std::string& text) {
    // Written only when it changes, so that a catalogue edit that leaves the
    // ids as they were rebuilds no file that includes the header.
    {
        std::ifstream old(path, std::ios::binary);
        std::stringstream had;
        had << old.rdbuf();
        if (old && had.str() == text) return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) fail(path, "cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) fail("po_compile", "usage: po_compile PO_FOLDER HEADER TABLE");
    const std::string dir = argv[1];
    const std::string header_path = argv[2];
    const std::string table_path = argv[3];
    const std::vector<std::string> langs = read_languages(dir + "/LINGUAS");

    const std::string source_path = dir + "/" + langs[0] + ".po";
    const std::vector<Entry> source = read_po(source_path);
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Entry& e = source[i];
        const std::string where = source_path + ":" + std::to_string(e.line);
        if (!valid_id(e.ctxt)) fail(where, "msgctxt \"" + e.ctxt + "\" is no text id");
        if (!index.emplace(e.ctxt, i).second) fail(where, "text id " + e.ctxt + " twice");
    }

    struct Text {
        std::string utf8, cp;
        bool translated = false;
    };
    std::vector<std::vector<Text>> table(langs.size(), std::vector<Text>(source.size()));
    for (std::size_t l = 0; l < langs.size(); ++l) {
        const std::string path = dir + "/" + langs[l] + ".po";
        const std::vector<Entry> entries = l == 0 ? source : read_po(path);
        for (std::size_t i = 0; i < source.size(); ++i) table[l][i].utf8 = source[i].id;
        for (const Entry& e : entries) {
            const std::string where = path + ":" + std::to_string(e.line);
            const auto it = index.find(e.ctxt);
            if (it == index.end()) fail(where, "text id " + e.ctxt + " is not in " + source_path);
            const Entry& src = source[it->second];
            if (e.id != src.id) {
                fail(where, "msgid of " + e.ctxt + " is not the one " + source_path + " has");
            }
            Text& t = table[l][it->second];
            if (l == 0) {
                t.utf8 = e.str.empty() ? e.id : e.str;
                t.translated = true;
            } else if (!e.str.empty() && !e.fuzzy) {
                t.utf8 = e.str;
                t.translated = true;
            }
        }
        for (std::size_t i = 0; i < source.size(); ++i) {
            Text& t = table[l][i];
            if (!screen_text(source[i].ctxt)) continue;
            try {
                t.cp = teklor::cp(t.utf8);
            } catch (const teklor::UnmappableText& err) {
                fail(path, source[i].ctxt + ": " + err.what());
            }
        }
    }

    std::ostringstream h;
    h << "// Generated by tools/po_compile.cpp from po/: do not edit.\n"
         "#pragma once\n\n#include <cstddef>\n#include <cstdint>\n\nnamespace teklor {\n\n"
         "// The languages of the catalogue; the first is the program's own.\n"
         "enum class Lang : std::uint8_t {";
    for (std::size_t l = 0; l < langs.size(); ++l) h << (l ? ", " : " ") << langs[l];
    h << " };\ninline constexpr std::size_t kLanguageCount = " << langs.size()
      << ";\n\n// Every text, by the msgctxt of its entry.\nenum class Text : std::uint16_t {\n";
    for (const Entry& e : source) h << "    " << identifier(e.ctxt) << ",\n";
    h << "};\ninline constexpr std::size_t kTextCount = " << source.size()
      << ";\n\n}  // namespace teklor\n";

    std::ostringstream c;
    c << "// Generated by tools/po_compile.cpp from po/: do not edit.\n"
         "#include \"console/catalogue_entry.h\"\n\nnamespace teklor::catalogue {\n\n"
         "const char* const kLanguageCodes[kLanguageCount] = {";
    for (std::size_t l = 0; l < langs.size(); ++l) c << (l ? ", " : "") << literal(langs[l]);
    c << "};\n\nconst TextInfo kInfo[kTextCount] = {\n";
    for (const Entry& e : source) {
        c << "    {" << literal(e.ctxt) << ", " << e.ctxt.size() << ", " << e.room << ", "
          << (screen_text(e.ctxt) ? "true" : "false") << "},\n";
    }
    // The texts in the byte order of their ids, for a lookup by id.
    std::vector<std::size_t> by_id(source.size());
    for (std::size_t i = 0; i < by_id.size(); ++i) by_id[i] = i;
    std::sort(by_id.begin(), by_id.end(),
              [&](std::size_t x, std::size_t y) { return source[x].ctxt < source[y].ctxt; });
    c << "};\n\nconst Text kById[kTextCount] = {";
    for (std::size_t i = 0; i < by_id.size(); ++i) {
        c << (i % 12 == 0 ? "\n   " : "") << " static_cast<Text>(" << by_id[i] << "),";
    }
    c << "\n};\n\nconst Entry kEntries[kLanguageCount][kTextCount] = {\n";
    for (std::size_t l = 0; l < langs.size(); ++l) {
        c << "    {\n";
        for (const Text& t : table[l]) {
            c << "        {" << literal(t.utf8) << ", " << t.utf8.size() << ", " << literal(t.cp)
              << ", " << t.cp.size() << ", " << (t.translated ? "true" : "false") << "},\n";
        }
        c << "    },\n";
    }
    c << "};\n\n}  // namespace teklor::catalogue\n";

    write_file(header_path, h.str());
    write_file(table_path, c.str());
    return 0;
}
