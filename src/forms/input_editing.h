// Editing one field of the input catalogue as its form shows it: at its row
// from column 3, with its hint line or its panel of standard values around
// the edit.
#pragma once

#include <functional>

#include "console/console.h"
#include "forms/inputs.h"
#include "model/design.h"

namespace teklor {

// The prompts' column on every form.
inline constexpr int16_t kPromptColumn = 3;

// Edits f in d: a two-line choice's first option is printed above the
// prompt; a sizing limit opens with its start value while it is 0.  A count
// is stored once its edit is accepted.  before_hide, when given, runs after
// the edit while the panel still stands.
void edit_input(Console& con, Design& d, const InputField& f,
                const std::function<void()>& before_hide = {});

}  // namespace teklor
