// The stable codes of the command line's errors and stops: one code beside
// every message a script may meet, ASCII snake_case, never translated, so
// that a script tests the code instead of the sentence.  One table holds
// each code once with its meaning (the schemas list them).
#pragma once

#include <span>
#include <string>

#include "console/texts.h"
#include "model/design.h"
#include "rating/rating.h"

namespace teklor::cli {

enum class Code : int {
    UnknownCommand,
    NoCommand,
    UnknownOption,
    ExtraArgument,
    OptionTwice,
    MissingValue,
    BadCommandLine,
    FormatsConflict,
    SameFile,
    UnknownSchema,
    NotAnAssignment,
    UnknownInput,
    InputTwice,
    NotANumber,
    NotAWholeNumber,
    TooManyDigits,
    TooLarge,
    UnknownUnit,
    AmbiguousUnit,
    OutOfRange,
    SpanNotPositive,
    SpanTooShort,
    UnknownHand,
    UnknownPart,
    UnknownSheet,
    BadTolerance,
    BadDocumentText,
    UnknownEfficiency,
    TextTooLong,
    UnknownRequirement,
    UnknownFactor,
    UnknownSortKey,
    UnknownSortDirection,
    BadChoice,
    NoSuchSolution,
    DocumentNeedsChoice,
    FileUnreadable,
    NotARegularFile,
    FileTooLarge,
    NotAReport,
    ReportCutShort,
    StdinNotAlone,
    StdinUnreadable,
    LineTooLong,
    DocumentUnwritable,
    BadSourceDateEpoch,
    OutputUnwritable,
    InternalError,
    RatioDeviation,
    OperatingDataUndefined,
    MaterialsUndefined,
    GearDataUndefined,
    GearDataNotPositive,
    WormRootDiameter,
    WormDiameter,
    WheelDiameter,
    SelfLockingMesh,
    RatioOverflow,
    BalanceUnsettled,
    NoOutputPower,
    BalanceOutOfRange,
    NoSolution,
};

struct CodeEntry {
    Code code;
    const char* name;  // as scripts see it
    Text meaning;      // for people: the schemas and teklor fields
    // A stop of the computation (in a record), not a refusal of what was
    // given (a message on standard error, a line that holds no drive).
    bool stop;
};

// Every code, in the order of Code.
std::span<const CodeEntry> codes();

const char* code_name(Code c);

// The code of a check's stop (not None): the ratio test, or the form whose
// data no rating is defined for (for the gear data, the condition that
// failed).
Code stop_code(const Design& d, CheckStop stop);

// The code of a heat balance that ended without a load (not Settled).
Code balance_code(BalanceEnd end);

// A fault in what was given: its code and its one-line message (without
// the program's name).
struct Fault {
    Code code;
    std::string message;
};

}  // namespace teklor::cli
