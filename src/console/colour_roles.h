// Colour roles: screens and the frame name what a piece of text is, and this
// one table says which colours of the 16-colour palette show it.
#pragma once

#include "console/console.h"

namespace teklor {

enum class Role {
    Normal,        // text, frame and border of every screen
    ExitQuestion,  // the box asking whether to leave
    ExitAnswer,    // the answer letters I and N in that box
    Warning,       // the label of a safety factor below 1
    Hint,          // the hint line under the fields
    Panel,         // the panel of standard values
};

struct RoleColours {
    int fg;
    int bg;
    int border;
};

// Bright white on blue for the screens; the exit question bright white on
// red with its answer letters blue on light grey.  Warnings, hints and
// panels stand out by their place and text, in the normal colours.
constexpr RoleColours colours_of(Role role) {
    switch (role) {
        case Role::ExitQuestion:
            return {colour::kBrightWhite, 12, colour::kBrightWhite};
        case Role::ExitAnswer:
            return {colour::kBlue, 15, colour::kBlue};
        case Role::Normal:
        case Role::Warning:
        case Role::Hint:
        case Role::Panel:
            break;
    }
    return {colour::kBrightWhite, colour::kBlue, colour::kBrightWhite};
}

// The colours and the border of a role for what is printed next.
inline void use_role(Console& con, Role role) {
    const RoleColours c = colours_of(role);
    con.set_colors(c.fg, c.bg);
    con.set_border(c.border);
}

}  // namespace teklor
