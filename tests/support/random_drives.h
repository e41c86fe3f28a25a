// Random drives and sizings inside the forms' ranges, drawn from a seed:
// the equivalence tests' data and the benchmarks' random searches.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>

#include "forms/ranges.h"
#include "model/design.h"
#include "model/reference.h"
#include "search/preparation.h"

namespace teklor::test {

class Draw {
  public:
    explicit Draw(uint64_t seed) : gen_(seed) {}
    float uniform(Range r) { return std::uniform_real_distribution<float>(r.min, r.max)(gen_); }
    // Spread evenly over the orders of magnitude of a wide range.
    float logarithmic(Range r) {
        return std::exp(
            std::uniform_real_distribution<float>(std::log(r.min), std::log(r.max))(gen_));
    }
    int16_t count(CountRange r) {
        return std::uniform_int_distribution<int16_t>(r.min, r.max)(gen_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(gen_); }

  private:
    std::mt19937_64 gen_;
};

// Operating data and materials anywhere in the forms' ranges, and a carried
// oil temperature as an earlier calculation may have left it.
inline void draw_operating_data(Draw& r, Design& d) {
    using namespace input_range;
    d.P1 = r.logarithmic(kP1);
    d.n1 = r.logarithmic(kN1);
    d.i_nom = r.uniform(kINom);
    d.life_h = r.logarithmic(kLifeH);
    d.theta_max = r.uniform(kThetaMax);
    d.theta_amb = r.uniform(theta_amb(d));
    d.cooling = r.count(kCooling);
    d.k_cool = cooling_factor(d.cooling);
    d.worm_mat = r.count(kTableEntry);
    d.wheel_mat = r.count(kTableEntry);
    d.flank_form = r.count(kTableEntry);
    d.theta_oil = r.uniform({d.theta_amb, 120});
    d.theta_oil_prev = r.chance(0.5) ? d.theta_oil : r.uniform({d.theta_amb, 120});
}

// Sizing limits in the limits form's ranges, in the form's order (each
// range may depend on the limits before it), and its start positions.
inline void draw_limits(Draw& r, Design& d) {
    using namespace input_range;
    d.z2_max = r.count(z2_max(d));
    d.z2_min = r.count(kZ2Min);
    d.z1_max = r.count(z1_max(d));
    d.z1_min = r.count(z1_min(d));
    d.q_min = r.uniform(kQMin);
    d.q = d.q_min;
    snap_std_q(d);
    // Mostly the smaller centre distances, where searches end early.
    d.a_min = r.chance(0.7) ? r.uniform({0, 120}) : r.uniform(a_min());
    d.a = d.a_min;
    snap_std_a(d);
    d.sol_count = 0;
}

template <size_t N>
float pick(Draw& r, const std::array<float, N>& series, float count) {
    return series[static_cast<size_t>(r.count({1, static_cast<int16_t>(count)}))];
}

// Gear data mostly from the standard series (so that a cache meets its
// terms again), sometimes anywhere in the gear data form's ranges.
inline void draw_gear_data(Draw& r, Design& d) {
    const ReferenceData& ref = reference_data();
    if (r.chance(0.9)) {
        d.a = pick(r, ref.std_a, ref.std_a_n);
        d.z1 = static_cast<float>(r.count({1, 4}));
        d.q = pick(r, ref.std_q, ref.std_q_n);
        d.m = pick(r, ref.std_m, ref.std_m_n);
        d.z2 = static_cast<float>(r.count({29, 200}));
    } else {
        using namespace input_range;
        d.a = r.uniform(a());
        d.z1 = r.uniform(kZ1);
        d.q = r.uniform(kQ);
        d.m = r.uniform(kM);
        d.z2 = r.uniform(kZ2);
    }
}

}  // namespace teklor::test
