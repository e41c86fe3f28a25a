// The help of the command line: the tables and footers of --help and the
// version lines.
#include "cli/help.h"

#include <iterator>
#include <sstream>
#include <string_view>

#include "cli/document_options.h"
#include "cli/named_inputs.h"
#include "console/number_form.h"
#include "console/texts.h"
#include "forms/forms.h"
#include "forms/inputs.h"
#include "frame/names.h"
#include "model/reference.h"
#include "rating/rating.h"
#include "screens/sizing_screens.h"

namespace teklor::cli {

// One a character, as every character of the help (accented letters, "…")
// takes, not one a byte.
size_t text_columns(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string padded(std::string s, size_t width) {
    const size_t n = text_columns(s);
    if (n < width) s.append(width - n, ' ');
    return s;
}

// The inputs of a task, with their units, ranges (as the start values put
// them) and start values.
std::string input_table(Task task) {
    reference_data();
    Design d;
    start_values(d, task);
    d.k_cool = cooling_factor(d.cooling);
    std::ostringstream out;
    const auto head = [](Text t) { return std::string(tx_utf8(t)); };
    out << tx_utf8(Text::cli_help_inputs);
    out << "  " << padded(head(Text::cli_help_col_name), 11)
        << padded(head(Text::cli_help_col_unit), 7) << padded(head(Text::cli_help_col_default), 10)
        << padded(head(Text::cli_help_col_range), 15) << tx_utf8(Text::cli_help_col_meaning)
        << '\n';
    for (const InputField& input : inputs_of(task, true)) {
        const Range r = input.range(d);
        out << "  " << padded(input.name, 11) << padded(*input.unit ? input.unit : "-", 7)
            << padded(input.optional() ? head(Text::cli_help_no_default)
                                       : plain_number(input.value(d)),
                      10)
            << padded(plain_number(r.min) + " … " + plain_number(r.max), 15)
            << tx_utf8(input.meaning);
        if (input.range_note) out << " (" << tx_utf8(*input.range_note) << ")";
        out << '\n';
    }
    const DocumentInput& hand = hand_input();
    out << "  " << padded(hand.name, 11) << padded("-", 7) << padded(hand.fallback, 10)
        << padded(hand.values, 15) << tx_utf8(hand.meaning) << '\n';
    // The names behind the material and flank form choices.
    const char* groups[] = {"worm_mat", "wheel_mat", "flank_form"};
    out << '\n';
    for (int j = 0; j < 3; ++j) {
        out << "  " << padded(groups[j], 11);
        for (int k = 1; k <= 3; ++k) {
            out << (k > 1 ? ", " : "") << k << " " << choice_text(k, j);
        }
        out << '\n';
    }
    out << tx_utf8(Text::cli_help_units) << units_taken();
    out << tx_utf8(Text::cli_help_inputs_read);
    return out.str();
}

std::string factor_count_words() {
    // The words of one to nine, in a list with commas.
    const std::string_view words = tx_utf8(Text::cli_count_words);
    std::size_t from = 0;
    for (std::size_t k = 1; k < kSafetyFactorCount && from != std::string_view::npos; ++k) {
        from = words.find(',', from);
        if (from != std::string_view::npos) ++from;
    }
    if (from == std::string_view::npos) return std::to_string(kSafetyFactorCount);
    return std::string(words.substr(from, words.find(',', from) - from));
}

std::string program_description() {
    return std::string(tx_utf8(Text::cli_help_program));
}

std::string version_text() {
    return std::string("teklor ") + TEKLOR_VERSION + "\n" +
           std::string(tx_utf8(Text::cli_version)) + "\n";
}

}  // namespace teklor::cli
