#include "record/codes.h"

#include <cstddef>
#include <iterator>

namespace teklor::cli {

namespace {

constexpr CodeEntry kCodes[] = {
    {Code::UnknownCommand, "unknown_command", Text::cli_code_unknown_command, false},
    {Code::NoCommand, "no_command", Text::cli_code_no_command, false},
    {Code::UnknownOption, "unknown_option", Text::cli_code_unknown_option, false},
    {Code::ExtraArgument, "extra_argument", Text::cli_code_extra_argument, false},
    {Code::OptionTwice, "option_twice", Text::cli_code_option_twice, false},
    {Code::MissingValue, "missing_value", Text::cli_code_missing_value, false},
    {Code::BadCommandLine, "bad_command_line", Text::cli_code_bad_command_line, false},
    {Code::FormatsConflict, "formats_conflict", Text::cli_code_formats_conflict, false},
    {Code::SameFile, "same_file", Text::cli_code_same_file, false},
    {Code::UnknownSchema, "unknown_schema", Text::cli_code_unknown_schema, false},
    {Code::NotAnAssignment, "not_an_assignment", Text::cli_code_not_an_assignment, false},
    {Code::UnknownInput, "unknown_input", Text::cli_code_unknown_input, false},
    {Code::InputTwice, "input_twice", Text::cli_code_input_twice, false},
    {Code::NotANumber, "not_a_number", Text::cli_code_not_a_number, false},
    {Code::NotAWholeNumber, "not_a_whole_number", Text::cli_code_not_a_whole_number, false},
    {Code::TooManyDigits, "too_many_digits", Text::cli_code_too_many_digits, false},
    {Code::TooLarge, "too_large", Text::cli_code_too_large, false},
    {Code::UnknownUnit, "unknown_unit", Text::cli_code_unknown_unit, false},
    {Code::AmbiguousUnit, "ambiguous_unit", Text::cli_code_ambiguous_unit, false},
    {Code::OutOfRange, "out_of_range", Text::cli_code_out_of_range, false},
    {Code::SpanNotPositive, "span_not_positive", Text::cli_code_span_not_positive, false},
    {Code::SpanTooShort, "span_too_short", Text::cli_code_span_too_short, false},
    {Code::UnknownHand, "unknown_hand", Text::cli_code_unknown_hand, false},
    {Code::UnknownPart, "unknown_part", Text::cli_code_unknown_part, false},
    {Code::UnknownSheet, "unknown_sheet", Text::cli_code_unknown_sheet, false},
    {Code::BadTolerance, "bad_tolerance", Text::cli_code_bad_tolerance, false},
    {Code::BadDocumentText, "bad_document_text", Text::cli_code_bad_document_text, false},
    {Code::UnknownEfficiency, "unknown_efficiency", Text::cli_code_unknown_efficiency, false},
    {Code::TextTooLong, "text_too_long", Text::cli_code_text_too_long, false},
    {Code::UnknownRequirement, "unknown_requirement", Text::cli_code_unknown_requirement, false},
    {Code::UnknownFactor, "unknown_factor", Text::cli_code_unknown_factor, false},
    {Code::UnknownSortKey, "unknown_sort_key", Text::cli_code_unknown_sort_key, false},
    {Code::UnknownSortDirection, "unknown_sort_direction", Text::cli_code_unknown_sort_direction,
     false},
    {Code::BadChoice, "bad_choice", Text::cli_code_bad_choice, false},
    {Code::NoSuchSolution, "no_such_solution", Text::cli_code_no_such_solution, false},
    {Code::DocumentNeedsChoice, "document_needs_choice", Text::cli_code_document_needs_choice,
     false},
    {Code::FileUnreadable, "file_unreadable", Text::cli_code_file_unreadable, false},
    {Code::NotARegularFile, "not_a_regular_file", Text::cli_code_not_a_regular_file, false},
    {Code::FileTooLarge, "file_too_large", Text::cli_code_file_too_large, false},
    {Code::NotAReport, "not_a_report", Text::cli_code_not_a_report, false},
    {Code::ReportCutShort, "report_cut_short", Text::cli_code_report_cut_short, false},
    {Code::StdinNotAlone, "stdin_not_alone", Text::cli_code_stdin_not_alone, false},
    {Code::StdinUnreadable, "stdin_unreadable", Text::cli_code_stdin_unreadable, false},
    {Code::LineTooLong, "line_too_long", Text::cli_code_line_too_long, false},
    {Code::DocumentUnwritable, "document_unwritable", Text::cli_code_document_unwritable, false},
    {Code::BadSourceDateEpoch, "bad_source_date_epoch", Text::cli_code_bad_source_date_epoch,
     false},
    {Code::OutputUnwritable, "output_unwritable", Text::cli_code_output_unwritable, false},
    {Code::InternalError, "internal_error", Text::cli_code_internal_error, false},
    {Code::RatioDeviation, "ratio_deviation", Text::cli_code_ratio_deviation, true},
    {Code::OperatingDataUndefined, "operating_data_undefined",
     Text::cli_code_operating_data_undefined, true},
    {Code::MaterialsUndefined, "materials_undefined", Text::cli_code_materials_undefined, true},
    {Code::GearDataUndefined, "gear_data_undefined", Text::cli_code_gear_data_undefined, true},
    {Code::GearDataNotPositive, "gear_data_not_positive", Text::cli_code_gear_data_not_positive,
     true},
    {Code::WormRootDiameter, "worm_root_diameter", Text::cli_code_worm_root_diameter, true},
    {Code::WormDiameter, "worm_diameter", Text::cli_code_worm_diameter, true},
    {Code::WheelDiameter, "wheel_diameter", Text::cli_code_wheel_diameter, true},
    {Code::SelfLockingMesh, "self_locking_mesh", Text::cli_code_self_locking_mesh, true},
    {Code::RatioOverflow, "ratio_overflow", Text::cli_code_ratio_overflow, true},
    {Code::BalanceUnsettled, "balance_unsettled", Text::cli_code_balance_unsettled, true},
    {Code::NoOutputPower, "no_output_power", Text::cli_code_no_output_power, true},
    {Code::BalanceOutOfRange, "balance_out_of_range", Text::cli_code_balance_out_of_range, true},
    {Code::NoSolution, "no_solution", Text::cli_code_no_solution, true},
};

// The table in the order of the enumeration, so that a code is its index.
constexpr bool in_order() {
    for (std::size_t i = 0; i < std::size(kCodes); ++i) {
        if (static_cast<std::size_t>(kCodes[i].code) != i) return false;
    }
    return true;
}
static_assert(in_order(), "kCodes must follow the order of Code");

}  // namespace

std::span<const CodeEntry> codes() {
    return kCodes;
}

const char* code_name(Code c) {
    return kCodes[static_cast<std::size_t>(c)].name;
}

Code stop_code(const Design& d, CheckStop stop) {
    switch (stop) {
        case CheckStop::Ratio:
            return Code::RatioDeviation;
        case CheckStop::OperatingData:
            return Code::OperatingDataUndefined;
        case CheckStop::Materials:
            return Code::MaterialsUndefined;
        case CheckStop::GearData:
        case CheckStop::None:
            break;
    }
    switch (find_gear_data_fault(d).condition) {
        case GearCondition::NotPositive:
            return Code::GearDataNotPositive;
        case GearCondition::RootDiameter:
            return Code::WormRootDiameter;
        case GearCondition::WormDiameter:
            return Code::WormDiameter;
        case GearCondition::WheelDiameter:
            return Code::WheelDiameter;
        case GearCondition::SelfLocking:
            return Code::SelfLockingMesh;
        case GearCondition::Ratio:
            return Code::RatioOverflow;
        case GearCondition::None:
            break;
    }
    return Code::GearDataUndefined;
}

Code balance_code(BalanceEnd end) {
    switch (end) {
        case BalanceEnd::NoOutputPower:
            return Code::NoOutputPower;
        case BalanceEnd::Unsettled:
            return Code::BalanceUnsettled;
        case BalanceEnd::OutOfRange:
        case BalanceEnd::Settled:
            break;
    }
    return Code::BalanceOutOfRange;
}

}  // namespace teklor::cli
