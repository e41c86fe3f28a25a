// Reading back the report file that P writes: the printer set-up, the title
// box, screen rows and page breaks.
#include <string_view>

#include "console/codepage.h"
#include "frame/report_format.h"

namespace teklor::report_format {

namespace {

// Reads exactly n bytes; false at the end of the input or on an error.
bool read_bytes(std::istream& in, size_t n, std::string& out) {
    out.assign(n, '\0');
    in.read(out.data(), static_cast<std::streamsize>(n));
    return static_cast<size_t>(in.gcount()) == n;
}

// One line of the given width followed by CR LF.
bool read_line(std::istream& in, size_t width, std::string& line) {
    std::string end;
    return read_bytes(in, width, line) && read_bytes(in, kLineEnd.size(), end) && end == kLineEnd;
}

std::string at_line(size_t n) {
    return "a(z) " + std::to_string(n) + ". sor ";
}

}  // namespace

std::string row_bytes(const Console& con, int row) {
    return con.row_bytes(row).substr(1, kRowWidth);
}

std::optional<std::string> read_report(std::istream& in, std::vector<std::string>& lines) {
    lines.clear();
    std::string bytes;
    if (!read_bytes(in, kSetUp.size(), bytes) || bytes != kSetUp) {
        return "nem a nyomtató beállításával kezdődik";
    }
    size_t number = 2;  // lines read so far
    std::string line;
    for (int i = 0; i < 4; ++i) {
        ++number;
        if (!read_line(in, kTitleWidth, line)) {
            return at_line(number) + "nem a fejléc " + std::to_string(kTitleWidth) +
                   " karakteres sora";
        }
        lines.push_back(cp_to_utf8(line));
    }
    for (;;) {
        const int next = in.peek();
        if (next == std::char_traits<char>::eof()) break;
        ++number;
        if (next == '\f') {
            if (!read_bytes(in, kPageBreak.size(), bytes) || bytes != kPageBreak) {
                return at_line(number) + "hibás lapdobás";
            }
            lines.emplace_back();
            continue;
        }
        if (!read_line(in, kRowWidth, line)) {
            return at_line(number) + "nem " + std::to_string(kRowWidth) + " karakteres képernyősor";
        }
        lines.push_back(cp_to_utf8(line));
    }
    if (in.bad()) return "olvasási hiba";
    return std::nullopt;
}

}  // namespace teklor::report_format
