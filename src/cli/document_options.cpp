#include "cli/document_options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "cli/messages.h"

namespace teklor::cli {

namespace {

constexpr std::string_view kHand = "hand=";
constexpr DocumentInput kHandInput = {"hand", "right", "right, left", Text::cli_hand_meaning};

constexpr DocumentText kDocumentTexts[] = {
    {"--title", &Options::title, &SheetInfo::title, Text::cli_title_help},
    {"--number", &Options::number, &SheetInfo::number, Text::cli_number_help},
    {"--revision", &Options::revision, &SheetInfo::revision, Text::cli_revision_help},
    {"--author", &Options::author, &SheetInfo::author, Text::cli_author_help},
    {"--checker", &Options::checker, &SheetInfo::checker, Text::cli_checker_help},
    {"--approver", &Options::approver, &SheetInfo::approver, Text::cli_approver_help},
    {"--grade", &Options::grade, &SheetInfo::grade, Text::cli_grade_help},
    {"--material-worm", &Options::material_worm, &SheetInfo::worm_material,
     Text::cli_material_worm_help},
    {"--material-wheel", &Options::material_wheel, &SheetInfo::wheel_material,
     Text::cli_material_wheel_help},
};

// The last second a date of four digits can name: 9999-12-31 23:59:59 UTC.
constexpr long long kLastSecond = 253402300799LL;

// The day of the seconds since 1970 as YYYY-MM-DD, UTC; empty where the
// system cannot tell it.
std::string day_of(std::time_t t) {
    std::tm tm{};
    if (gmtime_r(&t, &tm) == nullptr) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

// The names of a table of names joined by the separator given.
template <typename T>
std::string names_of(const T& table, const char* separator = ", ") {
    std::string out;
    for (const auto& entry : table) out += std::string(out.empty() ? "" : separator) + entry.name;
    return out;
}

std::string toleranced_names() {
    std::string out;
    for (const char* name : kToleranced) out += std::string(out.empty() ? "" : ", ") + name;
    return out;
}

// The drawing's part, sheet and tolerances from the options.
std::optional<Refusal> read_drawing_options(const Options& o, SheetInfo& sheet) {
    if (!o.part.empty()) {
        const auto* p = std::find_if(std::begin(kPartNames), std::end(kPartNames),
                                     [&](const PartName& n) { return o.part == n.name; });
        if (p == std::end(kPartNames))
            return Refusal{Code::UnknownPart, fill(tx_utf8(Text::cli_part_refused), {o.part})};
        sheet.part = p->part;
    }
    if (!o.sheet.empty()) {
        const auto* s = std::find_if(std::begin(kSheetSizeNames), std::end(kSheetSizeNames),
                                     [&](const SheetSizeName& n) { return o.sheet == n.name; });
        if (s == std::end(kSheetSizeNames))
            return Refusal{Code::UnknownSheet, fill(tx_utf8(Text::cli_sheet_refused), {o.sheet})};
        sheet.size = s->size;
    }
    sheet.tolerances.clear();
    for (const std::string& given : o.tolerances) {
        if (!is_document_text(given)) {
            return Refusal{Code::BadDocumentText,
                           fill(tx_utf8(Text::cli_document_text_refused), {"--tolerance", given})};
        }
        const size_t eq = given.find('=');
        const std::string name = given.substr(0, std::min(eq, given.size()));
        const bool known = std::any_of(std::begin(kToleranced), std::end(kToleranced),
                                       [&](const char* n) { return name == n; });
        if (eq == std::string::npos || eq + 1 == given.size() || !known) {
            return Refusal{Code::BadTolerance,
                           fill(tx_utf8(Text::cli_tolerance_refused), {given, toleranced_names()})};
        }
        const bool twice = std::any_of(sheet.tolerances.begin(), sheet.tolerances.end(),
                                       [&](const Tolerance& t) { return t.name == name; });
        if (twice)
            return Refusal{Code::BadTolerance, fill(tx_utf8(Text::cli_tolerance_twice), {given})};
        sheet.tolerances.push_back({name, given.substr(eq + 1)});
    }
    return std::nullopt;
}

}  // namespace

void add_drawing_options(Subcommand& sub, Options& o) {
    sub.option("--part", o.part, fill(tx_utf8(Text::cli_part_help), {names_of(kPartNames)}),
               names_of(kPartNames, "|"));
    sub.option("--sheet", o.sheet, fill(tx_utf8(Text::cli_sheet_help), {names_of(kSheetSizeNames)}),
               names_of(kSheetSizeNames, "|"));
    sub.option("--tolerance", o.tolerances,
               fill(tx_utf8(Text::cli_tolerance_help), {toleranced_names()}),
               std::string(tx_utf8(Text::cli_tolerance_value)), Subcommand::kOneValueEach);
}

const DocumentInput& hand_input() {
    return kHandInput;
}

std::span<const DocumentText> document_texts() {
    return kDocumentTexts;
}

bool is_document_input(const std::string& word) {
    return word.starts_with(kHand);
}

std::optional<Refusal> read_document_info(const Options& o, DocumentInfo& info) {
    for (const DocumentText& t : kDocumentTexts) {
        const std::string& text = o.*t.given;
        if (!is_document_text(text)) {
            return Refusal{Code::BadDocumentText,
                           fill(tx_utf8(Text::cli_document_text_refused), {t.option, text})};
        }
        // A text longer than any cell shows is refused by its length: the
        // text itself would make the message as long.
        if (const size_t n = characters(text); n > kLongestDocumentText) {
            return Refusal{Code::TextTooLong, fill(tx_utf8(Text::cli_text_too_long),
                                                   {t.option, std::to_string(n),
                                                    std::to_string(kLongestDocumentText)})};
        }
        info.sheet.*t.shown = text;
    }
    info.given.clear();
    for (const std::string& word : o.assignments) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos) info.given.push_back(word.substr(0, eq));
        if (!is_document_input(word)) continue;
        const std::string value = word.substr(kHand.size());
        if (value == "right") {
            info.sheet.hand = Hand::Right;
        } else if (value == "left") {
            info.sheet.hand = Hand::Left;
        } else {
            return Refusal{Code::UnknownHand, word + std::string(tx_utf8(Text::cli_hand_refused))};
        }
    }
    if (auto refusal = read_drawing_options(o, info.sheet)) return refusal;
    if (o.documents.empty()) return std::nullopt;
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr) {
        info.sheet.date = day_of(std::time(nullptr));
        return std::nullopt;
    }
    const std::string_view text(epoch);
    long long seconds = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    const std::string given = "SOURCE_DATE_EPOCH=" + std::string(text);
    if (text.empty() || fault == std::errc::invalid_argument || end != text.data() + text.size() ||
        seconds < 0) {
        return Refusal{Code::BadSourceDateEpoch,
                       given + std::string(tx_utf8(Text::cli_epoch_refused))};
    }
    // A count too large for 64 bits is past the year 9999 as well.
    if (fault == std::errc::result_out_of_range || seconds > kLastSecond) {
        return Refusal{Code::BadSourceDateEpoch,
                       given + std::string(tx_utf8(Text::cli_epoch_too_late))};
    }
    info.sheet.date = day_of(static_cast<std::time_t>(seconds));
    if (info.sheet.date.empty()) {
        return Refusal{Code::BadSourceDateEpoch,
                       given + std::string(tx_utf8(Text::cli_epoch_too_late))};
    }
    return std::nullopt;
}

}  // namespace teklor::cli
