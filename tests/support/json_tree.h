// The JSON library's tree written token by token through a stream, laid
// out as the library's dump(2) and dump() lay it out but with the numbers
// of json_number: the reference the straight writer of the records
// (record/json_text.h) is held to, byte for byte.
#pragma once

#include <ostream>
#include <string>

#include "record/json.h"

namespace teklor::cli::json_tree {

// The library's layout of dump(2), with numbers from json_number().
inline void dump(std::ostream& out, const Json& j, int indent) {
    const std::string pad(static_cast<size_t>(indent + 2), ' ');
    if (j.is_object() && !j.empty()) {
        out << "{\n";
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            out << (first ? "" : ",\n") << pad << Json(key).dump() << ": ";
            dump(out, value, indent + 2);
            first = false;
        }
        out << '\n' << std::string(static_cast<size_t>(indent), ' ') << '}';
    } else if (j.is_array() && !j.empty()) {
        out << "[\n";
        bool first = true;
        for (const Json& value : j) {
            out << (first ? "" : ",\n") << pad;
            dump(out, value, indent + 2);
            first = false;
        }
        out << '\n' << std::string(static_cast<size_t>(indent), ' ') << ']';
    } else if (j.is_number_float()) {
        out << json_number(j.get<float>());
    } else {
        out << j.dump();
    }
}

// A key in quotes: as it is when nothing in it needs escaping (the
// record's names), else as the library escapes it.
inline void put_key(std::ostream& out, const std::string& key) {
    for (unsigned char c : key) {
        if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) {
            out << Json(key).dump();
            return;
        }
    }
    out << '"' << key << '"';
}

// The library's layout of dump(), with numbers from json_number().
inline void dump_line(std::ostream& out, const Json& j) {
    if (j.is_object()) {
        out << '{';
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            out << (first ? "" : ",");
            put_key(out, key);
            out << ':';
            dump_line(out, value);
            first = false;
        }
        out << '}';
    } else if (j.is_array()) {
        out << '[';
        bool first = true;
        for (const Json& value : j) {
            out << (first ? "" : ",");
            dump_line(out, value);
            first = false;
        }
        out << ']';
    } else if (j.is_number_float()) {
        out << json_number(j.get<float>());
    } else {
        out << j.dump();
    }
}

}  // namespace teklor::cli::json_tree

namespace teklor::cli {

// The tree's text: on one line (one_line) as dump() lays it out, else as
// dump(2).
inline void write_json(std::ostream& out, const Json& j, bool one_line) {
    if (one_line) {
        json_tree::dump_line(out, j);
    } else {
        json_tree::dump(out, j, 0);
    }
}

}  // namespace teklor::cli
