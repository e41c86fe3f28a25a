// Reference data: the standard series and the material-pair tables, whose
// entries the front ends name (frame/names.h).  Filled once, read-only
// afterwards.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace teklor {

// Values of the standard series of centre distances.
inline constexpr std::size_t kStdCentreDistances = 23;

struct ReferenceData {
    // Standard series, indexed from 1 (element 0 unused).
    std::array<float, kStdCentreDistances + 1> std_a{};  // centre distances [mm]
    float std_a_n = 0;
    std::array<float, 22> std_m{};  // modules [mm]
    float std_m_n = 0;
    std::array<float, 14> std_q{};  // diameter quotients [-]
    float std_q_n = 0;
    // Material-pair tables, [worm or flank form 1..3][wheel 1..3].
    float mat_a[4][4] = {};  // friction factor [-]
    float mat_b[4][4] = {};  // reference permitted surface pressure [MPa]
    float mat_c[4][4] = {};  // permitted root stress; row: flank form [MPa]
};

// The oil grades of each viscosity class of the lubrication advice (1: 68,
// 2: 150 mm²/s at 40 °C), as their makers designate them in every language.
inline constexpr std::string_view kOilGrades[] = {"C-80 HY-80 HY-K-80", "C-90 HY-90 HY-K-90"};

// Position (1 to n) of the first value of a standard series not below v,
// or n when none reaches v.  series holds positions 1 to n.
template <std::size_t N>
int first_not_below(const std::array<float, N>& series, float n, float v) {
    const int last = static_cast<int>(n);
    for (int k = 1; k <= last; ++k) {
        if (series[static_cast<std::size_t>(k)] >= v) return k;
    }
    return last;
}

// Builds the tables from their number lists.
ReferenceData load_reference_data();

// The tables of the run, loaded at first use.
const ReferenceData& reference_data();

}  // namespace teklor
