#include "model/result_fields.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "model/result_field_table.h"

namespace teklor {

namespace {

using result_field_table::kResultFields;

constexpr std::size_t guarded_count(Guard g) {
    std::size_t n = 0;
    for (const ResultField& f : kResultFields) n += f.guard == g ? 1 : 0;
    return n;
}

// The members under guard G, gathered when the program is compiled; a
// guarded field that is not a single stops the build.
template <Guard G>
constexpr auto guard_members() {
    std::array<float Design::*, guarded_count(G)> members{};
    std::size_t k = 0;
    for (const ResultField& f : kResultFields) {
        if (f.guard != G) continue;
        const auto* m = std::get_if<float Design::*>(&f.member);
        if (m == nullptr) throw std::logic_error("a guarded result field is not a single");
        members[k++] = *m;
    }
    return members;
}

constexpr auto kBalanceGuard = guard_members<Guard::Balance>();
constexpr auto kSurfaceGuard = guard_members<Guard::Surface>();
constexpr auto kRootGuard = guard_members<Guard::Root>();
constexpr auto kDeflectionGuard = guard_members<Guard::Deflection>();
constexpr auto kWormShaftGuard = guard_members<Guard::WormShaft>();
constexpr auto kWheelShaftGuard = guard_members<Guard::WheelShaft>();

// No two rows of the record in one place.
constexpr bool record_rows_apart() {
    for (const ResultField& f : kResultFields) {
        for (const ResultField& g : kResultFields) {
            if (&f != &g && f.record.section != RecordSection::None &&
                f.record.section == g.record.section && f.record.order == g.record.order)
                return false;
        }
    }
    return true;
}
static_assert(record_rows_apart(), "two result fields share a row of the record");

constexpr std::string_view kSectionNames[kRecordSections] = {
    "",         "geometry", "thermal",  "self_locking", "lubrication",
    "capacity", "forces",   "bearings", "agma"};

constexpr std::string_view kGroupNames[] = {"geometry",   "thermal", "surface",     "root",
                                            "deflection", "loads",   "lubrication", "agma"};

}  // namespace

double ResultField::value(const Design& d) const {
    return std::visit(
        [&](auto m) {
            using V = std::remove_cvref_t<decltype(d.*m)>;
            if constexpr (std::is_enum_v<V>) {
                return static_cast<double>(static_cast<std::underlying_type_t<V>>(d.*m));
            } else {
                return static_cast<double>(d.*m);
            }
        },
        member);
}

std::optional<std::string_view> ResultField::choice_name(const Design& d) const {
    if (kind != FieldKind::Choice) return std::nullopt;
    const double k = value(d) - first_choice;
    if (!(k >= 0 && k < static_cast<double>(choices.size()))) return std::nullopt;
    return choices[static_cast<std::size_t>(k)];
}

std::span<const ResultField> result_fields() {
    return kResultFields;
}

std::span<float Design::*const> guarded_fields(Guard g) {
    switch (g) {
        case Guard::Balance:
            return kBalanceGuard;
        case Guard::Surface:
            return kSurfaceGuard;
        case Guard::Root:
            return kRootGuard;
        case Guard::Deflection:
            return kDeflectionGuard;
        case Guard::WormShaft:
            return kWormShaftGuard;
        case Guard::WheelShaft:
            return kWheelShaftGuard;
        case Guard::None:
            break;
    }
    return {};
}

std::string_view agma_key(const ResultField& f) {
    constexpr std::string_view prefix = "agma_";
    return f.name.starts_with(prefix) ? f.name.substr(prefix.size()) : f.name;
}

const ResultField* find_result_field(std::string_view name) {
    for (const ResultField& f : kResultFields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

std::string_view group_name(FieldGroup g) {
    return kGroupNames[static_cast<std::size_t>(g)];
}

std::span<const ResultField* const> record_rows(RecordSection s) {
    static const auto sections = [] {
        std::array<std::vector<const ResultField*>, kRecordSections> rows;
        for (const ResultField& f : kResultFields) {
            rows[static_cast<std::size_t>(f.record.section)].push_back(&f);
        }
        for (auto& r : rows) {
            std::sort(r.begin(), r.end(), [](const ResultField* a, const ResultField* b) {
                return a->record.order < b->record.order;
            });
        }
        return rows;
    }();
    if (s == RecordSection::None) return {};
    return sections[static_cast<std::size_t>(s)];
}

std::string_view record_section_name(RecordSection s) {
    return kSectionNames[static_cast<std::size_t>(s)];
}

}  // namespace teklor
