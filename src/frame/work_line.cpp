#include "frame/work_line.h"

#include <algorithm>
#include <cctype>

#include "console/codepage.h"
#include "console/number_form.h"

namespace teklor {

namespace {

// A piece of a line as the fitting sees it: fixed bytes, a run of blanks
// that may narrow down to `fewest`, or a value that may lose digits.
struct Token {
    enum Kind { Fixed, Blanks, Value } kind;
    std::string bytes;
    int fewest = 0;    // Blanks
    double value = 0;  // Value
    int digits = 7;
};

// Bytes that belong to a word or a number; a run of blanks between two of
// them keeps one blank.  Box-drawing characters, "=", ":" and brackets
// separate by themselves.
bool word_byte(unsigned char b) {
    if (b >= 0xB0 && b <= 0xDF) return false;
    return b >= 0x80 || std::isalnum(b) != 0 || b == '%' || b == '.' || b == '-' || b == '+';
}

// A value in exponent form behind "%" can be written with fewer digits.
bool shortenable(const Token& t) {
    return t.kind == Token::Value && t.digits > 1 && !t.bytes.empty() && t.bytes[0] == '%' &&
           t.bytes.find('E') != std::string::npos;
}

void add_blanks(std::vector<Token>& out, size_t n) {
    if (n == 0) return;
    if (!out.empty() && out.back().kind == Token::Blanks) {
        out.back().bytes.append(n, ' ');
    } else {
        out.push_back({Token::Blanks, std::string(n, ' '), 0, 0, 7});
    }
}

// Splits text into words and blank runs.
void add_text(std::vector<Token>& out, std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        size_t j = i;
        if (bytes[i] == ' ') {
            while (j < bytes.size() && bytes[j] == ' ') ++j;
            add_blanks(out, j - i);
        } else {
            while (j < bytes.size() && bytes[j] != ' ') ++j;
            out.push_back({Token::Fixed, std::string(bytes.substr(i, j - i)), 0, 0, 7});
        }
        i = j;
    }
}

size_t width(const std::vector<Token>& tokens) {
    size_t w = 0;
    for (const Token& t : tokens) w += t.bytes.size();
    return w;
}

// Blanks between two words keep one byte however narrow the line gets.
void keep_word_gaps(std::vector<Token>& tokens) {
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Blanks) continue;
        const bool between_words =
            i > 0 && i + 1 < tokens.size() &&
            word_byte(static_cast<unsigned char>(tokens[i - 1].bytes.back())) &&
            word_byte(static_cast<unsigned char>(tokens[i + 1].bytes.front()));
        tokens[i].fewest = between_words ? 1 : 0;
    }
}

// The tokens narrowed to limit bytes where they can be: the blanks first,
// from the right end of the line, so that what stands left of a wide value
// keeps its columns as long as possible; then fewer digits for the widest
// value in exponent form.
void narrow(std::vector<Token>& tokens, size_t limit) {
    size_t w = width(tokens);
    for (size_t i = tokens.size(); i-- > 0 && w > limit;) {
        Token& t = tokens[i];
        if (t.kind != Token::Blanks) continue;
        const size_t spare = t.bytes.size() - static_cast<size_t>(t.fewest);
        const size_t cut = std::min(spare, w - limit);
        t.bytes.resize(t.bytes.size() - cut);
        w -= cut;
    }
    while (w > limit) {
        Token* widest = nullptr;
        for (Token& t : tokens) {
            if (shortenable(t) && (widest == nullptr || t.bytes.size() >= widest->bytes.size())) {
                widest = &t;
            }
        }
        if (widest == nullptr) break;
        --widest->digits;
        widest->bytes = overflow_form(widest->value, widest->digits);
        w = width(tokens);
    }
}

}  // namespace

WorkLine& WorkLine::text(std::string_view bytes) {
    pieces_.push_back({Piece::Text, std::string(bytes), 0, {}, 0});
    return *this;
}

WorkLine& WorkLine::text_utf8(std::string_view utf8) {
    return text(cp(utf8));
}

WorkLine& WorkLine::number(double value, std::string_view format) {
    pieces_.push_back({Piece::Number, {}, value, std::string(format), 0});
    return *this;
}

WorkLine& WorkLine::to_column(int col) {
    pieces_.push_back({Piece::Column, {}, 0, {}, col});
    return *this;
}

std::string WorkLine::fit(int first_col) const {
    std::vector<Token> tokens;
    for (const Piece& p : pieces_) {
        switch (p.kind) {
            case Piece::Text:
                add_text(tokens, p.bytes);
                break;
            case Piece::Number: {
                const std::string s = format_number(p.value, p.format);
                const size_t lead = s.find_first_not_of(' ');
                add_blanks(tokens, lead == std::string::npos ? s.size() : lead);
                if (lead != std::string::npos) {
                    tokens.push_back({Token::Value, s.substr(lead), 0, p.value, 7});
                }
                break;
            }
            case Piece::Column: {
                const long at = first_col + static_cast<long>(width(tokens));
                if (p.column > at) {
                    add_blanks(tokens, static_cast<size_t>(p.column - at));
                } else if (!tokens.empty() && tokens.back().kind != Token::Blanks &&
                           word_byte(static_cast<unsigned char>(tokens.back().bytes.back()))) {
                    // A value that reached the column keeps a blank before
                    // what stands there, as a run between words does.
                    add_blanks(tokens, 1);
                }
                break;
            }
        }
    }
    const size_t limit = first_col < 80 ? static_cast<size_t>(80 - first_col) : 0;
    keep_word_gaps(tokens);

    narrow(tokens, limit);

    std::string out;
    for (const Token& t : tokens) out += t.bytes;
    if (out.size() > limit) out.resize(limit);
    return out;
}

void WorkLine::show(Console& con, int row, int col) const {
    con.print_at(row, col, fit(col));
    con.print_line();
}

}  // namespace teklor
