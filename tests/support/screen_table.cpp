#include "support/screen_table.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace teklor::test {
namespace {

struct Section {
    int first_row = 5;
    bool whole_rows = false;  // columns 1 to 80, not the work area
    std::vector<std::string> lines;
};

using Table = std::map<std::pair<std::string, std::string>, Section>;

// Columns of a UTF-8 text: one a character.
int columns(std::string_view text) {
    int n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string without_trailing_blanks(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

[[noreturn]] void bad_table(const std::string& why) {
    throw std::runtime_error(std::string(TEKLOR_SCREEN_ROWS) + ": " + why);
}

// "== LANG NAME" or "== LANG NAME rows N".
std::pair<std::pair<std::string, std::string>, Section> header(const std::string& line) {
    std::istringstream words(line.substr(3));
    std::string lang, name, rows, extra;
    Section section;
    words >> lang >> name;
    if (lang.empty() || name.empty()) bad_table("a section without a language and a name");
    if (words >> rows) {
        if (rows != "rows" || !(words >> section.first_row) || words >> extra ||
            section.first_row < 1 || section.first_row > 25) {
            bad_table("not a section header: " + line);
        }
        section.whole_rows = true;
    }
    return {{lang, name}, section};
}

// Drops the empty lines at the end and checks that every line fits its row.
void finish(const std::pair<std::string, std::string>& key, Section& section) {
    const std::string name = key.first + " " + key.second;
    while (!section.lines.empty() && section.lines.back().empty()) section.lines.pop_back();
    const int last = section.first_row + static_cast<int>(section.lines.size()) - 1;
    if (last > (section.whole_rows ? 25 : 23)) bad_table(name + " runs off its rows");
    for (const std::string& text : section.lines) {
        const int n = columns(text);
        if (section.whole_rows ? n != 80 : n > 78) {
            bad_table(name + ": a line of " + std::to_string(n) + " columns: " + text);
        }
    }
}

Table read_table() {
    std::ifstream in(TEKLOR_SCREEN_ROWS);
    if (!in) bad_table("cannot be read");
    Table table;
    Section* current = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("== ", 0) == 0) {
            auto [key, section] = header(line);
            auto [at, added] = table.emplace(key, std::move(section));
            if (!added) bad_table("the section " + key.first + " " + key.second + " twice");
            current = &at->second;
        } else if (line.rfind('#', 0) == 0) {
            continue;
        } else if (current) {
            current->lines.push_back(without_trailing_blanks(line));
        } else if (!line.empty()) {
            bad_table("a row before the first section: " + line);
        }
    }
    for (auto& [key, section] : table) finish(key, section);
    return table;
}

const Table& table() {
    static const Table read = read_table();
    return read;
}

const Section& section(std::string_view lang, std::string_view name) {
    const auto at = table().find({std::string(lang), std::string(name)});
    if (at == table().end()) {
        bad_table("no section " + std::string(lang) + " " + std::string(name));
    }
    return at->second;
}

}  // namespace

bool table_has(std::string_view lang, std::string_view name) {
    return table().count({std::string(lang), std::string(name)}) != 0;
}

std::string table_page(std::string_view lang, std::string_view name) {
    const Section& s = section(lang, name);
    if (s.whole_rows) bad_table(std::string(name) + " holds whole rows, not a work area");
    std::string page;
    for (const std::string& line : s.lines) page += line + "\n";
    return page;
}

std::string table_row(std::string_view lang, std::string_view name, int row) {
    const Section& s = section(lang, name);
    const int index = row - s.first_row;
    if (index >= 0 && index < static_cast<int>(s.lines.size())) {
        return s.lines[static_cast<size_t>(index)];
    }
    if (!s.whole_rows && row >= 5 && row <= 23) return "";
    bad_table(std::string(name) + " holds no row " + std::to_string(row));
}

std::string framed_row(std::string_view text) {
    const int n = columns(text);
    if (n > 78) bad_table("wider than the work area: " + std::string(text));
    return "│" + std::string(text) + std::string(static_cast<size_t>(78 - n), ' ') + "│";
}

}  // namespace teklor::test
