#include "model/design.h"

namespace teklor {

namespace {

constexpr EfficiencyName kEfficiencyNames[] = {
    {Efficiency::Classical, "classical"},
    {Efficiency::Earlier, "earlier"},
};

}  // namespace

std::span<const EfficiencyName> efficiency_names() {
    return kEfficiencyNames;
}

const char* efficiency_name(Efficiency e) {
    for (const EfficiencyName& n : kEfficiencyNames) {
        if (n.relation == e) return n.name;
    }
    return "?";
}

std::optional<Efficiency> efficiency_named(std::string_view name) {
    for (const EfficiencyName& n : kEfficiencyNames) {
        if (name == n.name) return n.relation;
    }
    return std::nullopt;
}

void assign_defaults(Design& d) {
    d.P1 = 2.2065f;
    d.n1 = 16;
    d.i_nom = 20;
    d.cooling = 2;
    d.theta_oil_prev = 75;
    d.theta_oil = 75;
    d.theta_amb = 20;
    d.theta_max = 90;
    d.worm_mat = 1;
    d.wheel_mat = 1;
    d.life_h = 15000;
    d.layout = 1;
    d.flank_form = 3;
    d.a = 100;
    d.z1 = 2;
    d.z2 = 40;
    d.m = 4;
    d.q = 11;
    d.task = 2;
    d.casting = 1;
}

}  // namespace teklor
