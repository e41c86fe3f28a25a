/*
 * Parses a report strictly from first byte to last: set-up codes, four title rows, then screen
 * rows and page breaks until the input ends. Rows have fixed byte widths, so each is measured
 * before its conversion to UTF-8. The first mismatch returns a reason, leaving the lines read so
 * far in the caller's vector.
 */
#include "cli/cli_report.h"

#include <string_view>

#include "console/codepage.h"

namespace teklor::cli {

namespace {

// Split after \x1B because the hex escape would otherwise take the 6 as a further digit.
constexpr std::string_view kSetUp =
    "\x1B@\r\n\x1B"
    "6\r\n";  // printer reset, upper codes
constexpr std::string_view kPageBreak = "\f\r\n";
constexpr size_t kTitleWidth = 80;
constexpr size_t kRowWidth = 78;

// Reads exactly n bytes; false at the end of the input or on an error.
bool read_bytes(std::istream& in, size_t n, std::string& out) {
    out.assign(n, '\0');
    in.read(out.data(), static_cast<std::streamsize>(n));
    return static_cast<size_t>(in.gcount()) == n;
}

// One line of the given width followed by CR LF.
bool read_line(std::istream& in, size_t width, std::string& line) {
    std::string end;
    return read_bytes(in, width, line) && read_bytes(in, 2, end) && end == "\r\n";
}

std::string at_line(size_t n) {
    return "a(z) " + std::to_string(n) + ". sor ";
}

}  // namespace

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
            return at_line(number) + "nem a fejléc 80 karakteres sora";
        }
        lines.push_back(cp_to_utf8(line));
    }
    for (;;) {
        // Peeking tells an end between rows from a row cut short, which read_line refuses.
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
            return at_line(number) + "nem 78 karakteres képernyősor";
        }
        lines.push_back(cp_to_utf8(line));
    }
    // A read that throws inside peek sets badbit and also looks like eof; without this test it
    // would pass as a complete report.
    if (in.bad()) return "olvasási hiba";
    return std::nullopt;
}

}  // namespace teklor::cli
