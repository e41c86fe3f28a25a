// The catalogue of the record's results: for each result field its name (the
// record member's and the JSON key), where the record holds it, its unit,
// its group and how its value is written.  The command line's JSON and the
// rating tests iterate it; a schema or a listing of the fields can be made
// from it, with each field's meaning from the text catalogue under its name
// (cli.field.<name>).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "model/design.h"

namespace teklor {

enum class FieldGroup : int16_t {
    Geometry,     // gear geometry, the ratio test and the reference profile
    Thermal,      // friction, losses, efficiency and the heat balance
    Surface,      // surface load capacity
    Root,         // tooth root strength
    Deflection,   // worm shaft deflection
    Loads,        // speeds, torques and forces
    Lubrication,  // the oil and the lubrication advice
    Agma,         // the AGMA rating from its published equations
};

// How a value is written.
enum class FieldKind : int16_t {
    Real,    // a number
    Whole,   // a whole number, written without a decimal point
    Choice,  // a whole number that names one of the field's choices
    Flag,    // true or false
};

// Where the command line's JSON puts a field.
enum class JsonPlace : int16_t {
    Results,   // in the results object, once its rating has run
    TopLevel,  // beside the results object, under its own name
    // Not written: the quantity of another field in the unit a screen shows
    // it in (one quantity, one name and unit in the JSON).
    Screen,
    // In the results object once its rating has run, and only when the
    // optional input it is computed at is given (the field's given flag).
    Given,
    // In the agma object once the strength ratings have run, under the name
    // without its "agma_" (the method's own symbols): the numbers only where
    // the method applies, its reason only where it does not.
    Agma,
};

// The guard a rating keeps over the single-precision results it writes: they
// are checked finite and cleared together.
enum class Guard : int16_t {
    None,        // written by no guarded rating
    Balance,     // the heat balance, with the geometry and friction it builds on
    Surface,     // surface load capacity
    Root,        // tooth root strength
    Deflection,  // worm shaft deflection
    WormShaft,   // the worm shaft's bearing loads and deflection at its span
    WheelShaft,  // the wheel shaft's bearing loads
};

// Where the calculation record shows a result, as the result screens group
// the results; None leaves the field to the JSON.
enum class RecordSection : int16_t {
    None,
    Geometry,
    Thermal,
    SelfLocking,
    Lubrication,
    Capacity,
    Forces,
    Bearings,
    // The AGMA rating, a section of its own that names its source.
    Agma,
};
inline constexpr int kRecordSections = 9;

// The decimals of a figure that no screen shows: four significant digits.
inline constexpr int8_t kSignificant = -1;
// The decimals of a record row: those of the field's screen form.
inline constexpr int8_t kFromScreen = -2;

// A result's row on a result screen or in the text output's blocks beside
// them: the catalogue id of its label (empty where the screen labels the
// figure by another's row, as the loads screen does its axial forces) and
// the number form of its figure ("###.###": three decimals).
struct ScreenRow {
    std::string_view label{};
    std::string_view form{};
};

// The decimals of a number form: the places after its point.
constexpr int8_t form_decimals(std::string_view form) {
    const std::size_t point = form.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int8_t>(form.size() - point - 1);
}

// A result's row in the calculation record: its section, its place there
// (rows are shown in rising order), its decimals (kFromScreen: those its
// screen row gives the figure; kSignificant where no screen shows it), and
// whether a fraction is shown as a per cent.  An angle (unit rad) is shown in degrees.  The row's
// name and the engineering symbol are the text catalogue's, under the
// field's name (cli.record.row.<name>, cli.record.symbol.<name>).
struct RecordRow {
    RecordSection section = RecordSection::None;
    int16_t order = 0;
    int8_t decimals = kSignificant;
    bool percent = false;
};

using FieldMember = std::variant<float Design::*, double Design::*, int16_t Design::*,
                                 int32_t Design::*, bool Design::*, BalanceEnd Design::*>;

struct ResultField {
    std::string_view name;  // the record member's name, the JSON key
    FieldMember member;
    std::string_view unit;  // "-" for a pure number
    FieldGroup group;
    FieldKind kind;
    // A choice's names, for the values first_choice, first_choice + 1, ...
    std::span<const std::string_view> choices{};
    int16_t first_choice = 0;
    JsonPlace json = JsonPlace::Results;
    Guard guard = Guard::None;
    // For JsonPlace::Given: whether the record holds the input it needs.
    bool Design::*given = nullptr;
    RecordRow record{};
    ScreenRow screen{};

    // The same field under a rating's guard.
    constexpr ResultField guarded(Guard g) const {
        ResultField f = *this;
        f.guard = g;
        return f;
    }

    // The same field on its screen: the catalogue id of its label and its
    // number form.
    constexpr ResultField on_screen(std::string_view label, std::string_view form) const {
        ResultField f = *this;
        f.screen = {label, form};
        return f;
    }

    // The same field in the calculation record.
    constexpr ResultField in_record(RecordSection section, int16_t order,
                                    int8_t decimals = kFromScreen, bool percent = false) const {
        ResultField f = *this;
        f.record = {section, order, decimals, percent};
        return f;
    }

    // The decimals the calculation record gives the figure: its screen
    // form's, or four significant digits where no screen shows it.
    constexpr int8_t record_decimals() const {
        if (record.decimals != kFromScreen) return record.decimals;
        return screen.form.empty() ? kSignificant : form_decimals(screen.form);
    }

    // The value as a number: a choice, a flag or a count as its number.
    double value(const Design& d) const;
    // The name of a choice's value, if it has one.
    std::optional<std::string_view> choice_name(const Design& d) const;
};

// Every result field, in the order of the record (as the JSON writes them).
std::span<const ResultField> result_fields();

// The single-precision members of the fields under a guard, in the order of
// the record.
std::span<float Design::*const> guarded_fields(Guard g);

// The range checks of the AGMA rating, notes and not verdicts: the key the
// agma object lists a note under and the flag of the record that raises it.
struct AgmaNote {
    std::string_view key;
    bool Design::*flag;
};
inline constexpr AgmaNote kAgmaNotes[] = {
    {"worm_diameter", &Design::agma_note_diameter},
    {"ratio", &Design::agma_note_ratio},
    {"sliding_velocity", &Design::agma_note_speed},
};

// The key of a field of the agma object: its name without "agma_".
std::string_view agma_key(const ResultField& f);

// The field of that name, or null.
const ResultField* find_result_field(std::string_view name);

// A group's name as a listing shows it ("geometry", "thermal", ...).
std::string_view group_name(FieldGroup g);

// The fields the calculation record shows in a section, in the order of
// their rows.
std::span<const ResultField* const> record_rows(RecordSection s);

// A section's name, as the catalogue's heading of it is named
// (cli.record.group.<name>).
std::string_view record_section_name(RecordSection s);

}  // namespace teklor
