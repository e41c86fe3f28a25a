#include "frame/title_box.h"

#include <cstddef>

#include "console/codepage.h"
#include "console/text.h"
#include "console/texts.h"

namespace teklor {

const TitleLines& title_lines() {
    // One set of lines a language: a run shows one, a test may show several.
    static TitleLines built[kLanguageCount];
    TitleLines& l = built[static_cast<size_t>(language())];
    if (l.top.empty()) {
        const std::string v = cp("│");
        const std::string h = cp("─");
        // The three cells' rules between the given corners and joints.
        const auto rule = [&](const char* left, const char* joint, const char* right) {
            return cp(left) + repeat(h, 27) + cp(joint) + repeat(h, 44) + cp(joint) + repeat(h, 5) +
                   cp(right);
        };
        l.top = rule("┌", "┬", "┐");
        l.line1 = v + padded(" " + std::string(tx(Text::frame_title_maker)), 27) + v +
                  std::string(16, ' ') + "T E K L O R" + std::string(17, ' ') + v + "1991." + v;
        l.line2 = v + padded(" " + std::string(tx(Text::frame_title_place)), 27) + v +
                  std::string(44, ' ') + v + "2026." + v;
        l.bottom = rule("└", "┴", "┘");
        l.joined = rule("├", "┴", "┤");
    }
    return l;
}

}  // namespace teklor
