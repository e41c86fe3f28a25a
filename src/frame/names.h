// The names of what the engine knows by number, in the run's language: the
// reference tables' entries (worm and wheel materials, worm flank forms) and
// the search's verdicts with the safety factors' lines of the check summary.
#pragma once

#include <string>
#include <string_view>

#include "console/text_ids.h"
#include "model/verdicts.h"

namespace teklor {

// Groups of the reference tables, as the design record numbers them.
inline constexpr int kWormGroup = 0;
inline constexpr int kWheelGroup = 1;
inline constexpr int kFlankGroup = 2;

// Name k (1..3) of group j as the screen's bytes, 27 columns with the blanks
// that line the table up; empty for a k or j outside the tables.
std::string_view choice_name(int k, int j);

// The same name as UTF-8 text standing on its own: runs of blanks folded to
// one, none at the end.
std::string choice_text(int k, int j);

// The short name of flank form k for the geometry's heading.
std::string_view flank_short_name(int k);

// What a verdict rejects a drive for ("surface load capacity"), or what a
// drive that passes is, as UTF-8.
std::string_view verdict_text(Verdict v);

// The check summary's line of a safety factor's verdict before its value:
// its label, or its warning when it fails.
Text factor_line(Verdict v, bool fails);

}  // namespace teklor
