#include "terminal/terminal_style.h"

#include "console/codepage.h"

namespace teklor::term {

int ansi_colour(int pc) {
    // PC: black blue green cyan red magenta brown light-grey.
    static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kAnsi[pc & 7];
}

CellStyle cell_style(int fg, int bg, int colours) {
    CellStyle s;
    const bool bright = (fg & 8) != 0;
    if (colours < 8) {
        s.bold = bright;
        s.reverse = (bg & 7) == colour::kLightGrey;
        return s;
    }
    s.bg = ansi_colour(bg);
    if (colours >= 16) {
        s.fg = ansi_colour(fg) + (bright ? 8 : 0);
    } else {
        s.fg = ansi_colour(fg);
        s.bold = bright;
    }
    return s;
}

CellStyle border_style(int border, int colours) {
    CellStyle s;
    if (colours < 8) return s;
    s.bg = ansi_colour(border) + (colours >= 16 && (border & 8) != 0 ? 8 : 0);
    s.fg = s.bg;
    return s;
}

char32_t shown_glyph(uint8_t byte) {
    return shown_unicode(byte);
}

namespace {

std::string sgr(const CellStyle& s) {
    std::string out = "\x1b[0";
    if (s.bold) out += ";1";
    if (s.reverse) out += ";7";
    if (s.fg >= 8) {
        out += ";" + std::to_string(90 + s.fg - 8);
    } else if (s.fg >= 0) {
        out += ";" + std::to_string(30 + s.fg);
    }
    if (s.bg >= 0) out += ";" + std::to_string(40 + s.bg);
    out += "m";
    return out;
}

}  // namespace

std::string screen_plain(const Console& con) {
    std::string out;
    for (int r = 1; r <= Console::kRows; ++r) {
        std::string line;
        for (int c = 1; c <= Console::kCols; ++c) append_utf8(line, shown_glyph(con.cell(r, c).ch));
        line.erase(line.find_last_not_of(' ') + 1);
        out += line;
        out += '\n';
    }
    return out;
}

std::string screen_coloured(const Console& con, int colours) {
    std::string out;
    for (int r = 1; r <= Console::kRows; ++r) {
        bool first = true;
        CellStyle current;
        for (int c = 1; c <= Console::kCols; ++c) {
            const Cell cell = con.cell(r, c);
            const CellStyle s = cell_style(cell.fg, cell.bg, colours);
            if (first || !(s == current)) out += sgr(s);
            first = false;
            current = s;
            append_utf8(out, shown_glyph(cell.ch));
        }
        out += "\x1b[0m\n";
    }
    return out;
}

}  // namespace teklor::term
