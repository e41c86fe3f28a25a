#include "frame/names.h"

#include <iterator>

#include "console/texts.h"

namespace teklor {

namespace {

constexpr Text kNames[3][3] = {
    {Text::choice_worm_1, Text::choice_worm_2, Text::choice_worm_3},
    {Text::choice_wheel_1, Text::choice_wheel_2, Text::choice_wheel_3},
    {Text::choice_flank_1, Text::choice_flank_2, Text::choice_flank_3},
};

constexpr Text kFlankShort[3] = {Text::geometry_flank_1, Text::geometry_flank_2,
                                 Text::geometry_flank_3};

// Every verdict in its order: what it rejects for, and for a safety
// factor's verdict the summary's label and warning.
struct VerdictTexts {
    Verdict verdict;
    Text text, label, warning;
};

constexpr VerdictTexts kVerdictTexts[] = {
    {Verdict::Shift, Text::verdict_shift, Text::verdict_shift, Text::verdict_shift},
    {Verdict::Undefined, Text::verdict_undefined, Text::verdict_undefined, Text::verdict_undefined},
    {Verdict::Unsettled, Text::verdict_unsettled, Text::verdict_unsettled, Text::verdict_unsettled},
    {Verdict::NoOutputPower, Text::verdict_no_output, Text::verdict_no_output,
     Text::verdict_no_output},
    {Verdict::S_T, Text::verdict_s_t, Text::factor_s_t_label, Text::factor_s_t_warning},
    {Verdict::S_f, Text::verdict_s_f, Text::factor_s_f_label, Text::factor_s_f_warning},
    {Verdict::S_b, Text::verdict_s_b, Text::factor_s_b_label, Text::factor_s_b_warning},
    {Verdict::S_d, Text::verdict_s_d, Text::factor_s_d_label, Text::factor_s_d_warning},
    {Verdict::S_T_min, Text::verdict_s_t_min, Text::verdict_s_t_min, Text::verdict_s_t_min},
    {Verdict::S_f_min, Text::verdict_s_f_min, Text::verdict_s_f_min, Text::verdict_s_f_min},
    {Verdict::S_b_min, Text::verdict_s_b_min, Text::verdict_s_b_min, Text::verdict_s_b_min},
    {Verdict::S_d_min, Text::verdict_s_d_min, Text::verdict_s_d_min, Text::verdict_s_d_min},
    {Verdict::SelfLockingStatic, Text::verdict_self_locking_static,
     Text::verdict_self_locking_static, Text::verdict_self_locking_static},
    {Verdict::SelfLockingDynamic, Text::verdict_self_locking_dynamic,
     Text::verdict_self_locking_dynamic, Text::verdict_self_locking_dynamic},
    {Verdict::L1Short, Text::verdict_l1_short, Text::verdict_l1_short, Text::verdict_l1_short},
    {Verdict::L2Short, Text::verdict_l2_short, Text::verdict_l2_short, Text::verdict_l2_short},
    {Verdict::S_d_l1_min, Text::verdict_s_d_l1_min, Text::verdict_s_d_l1_min,
     Text::verdict_s_d_l1_min},
    {Verdict::S_agma_min, Text::verdict_s_agma_min, Text::verdict_s_agma_min,
     Text::verdict_s_agma_min},
    {Verdict::Passed, Text::verdict_passed, Text::verdict_passed, Text::verdict_passed},
};
static_assert(std::size(kVerdictTexts) == kVerdicts, "a text for every verdict");

constexpr bool verdicts_in_order() {
    for (std::size_t k = 0; k < kVerdicts; ++k) {
        if (kVerdictTexts[k].verdict != static_cast<Verdict>(k)) return false;
    }
    return true;
}
static_assert(verdicts_in_order(), "the texts follow the order of the verdicts");

const VerdictTexts& texts_of(Verdict v) {
    return kVerdictTexts[static_cast<std::size_t>(v)];
}

bool in_tables(int k, int j) {
    return k >= 1 && k <= 3 && j >= 0 && j <= 2;
}

}  // namespace

std::string_view choice_name(int k, int j) {
    if (!in_tables(k, j)) return {};
    return tx(kNames[j][k - 1]);
}

std::string choice_text(int k, int j) {
    if (!in_tables(k, j)) return {};
    std::string out;
    for (char c : tx_utf8(kNames[j][k - 1])) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string_view verdict_text(Verdict v) {
    return tx_utf8(texts_of(v).text);
}

Text factor_line(Verdict v, bool fails) {
    return fails ? texts_of(v).warning : texts_of(v).label;
}

std::string_view flank_short_name(int k) {
    if (k < 1 || k > 3) return {};
    return tx(kFlankShort[k - 1]);
}

}  // namespace teklor
