// The help of the command line: the tables and footers of --help, the
// version lines, and the Hungarian labels of CLI11's help.
#include "cli/help.h"

#include <CLI/CLI.hpp>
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

namespace {

// The columns a UTF-8 text takes on a terminal: one a character, as every
// character of the help (accented letters, "…") takes, not one a byte.
size_t columns(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string field(std::string s, size_t width) {
    const size_t n = columns(s);
    if (n < width) s.append(width - n, ' ');
    return s;
}

// CLI11 pads the column of the names with setw, which counts bytes, so each
// accented letter of a name ("--svg FÁJL") pulled its description one
// column to the left.  This formatter lays a row out as CLI11 does (the
// description under a name too long for the column, its further lines
// indented to it), padding by columns.
class Formatter : public CLI::Formatter {
  public:
    std::string make_option(const CLI::Option* opt, bool is_positional) const override {
        return row(make_option_name(opt, is_positional) + make_option_opts(opt),
                   make_option_desc(opt));
    }
    std::string make_subcommand(const CLI::App* sub) const override {
        return row(sub->get_display_name(true), sub->get_description());
    }

  private:
    std::string row(const std::string& name, const std::string& description) const {
        const size_t width = get_column_width();
        const std::string shown = "  " + name;
        std::string out = field(shown, width);
        if (!description.empty()) {
            if (columns(shown) >= width) out += "\n" + std::string(width, ' ');
            for (const char c : description) {
                out += c;
                if (c == '\n') out.append(width, ' ');
            }
        }
        return out + '\n';
    }
};

}  // namespace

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
    out << "  " << field(head(Text::cli_help_col_name), 11)
        << field(head(Text::cli_help_col_unit), 7) << field(head(Text::cli_help_col_default), 10)
        << field(head(Text::cli_help_col_range), 15) << tx_utf8(Text::cli_help_col_meaning) << '\n';
    for (const InputField& input : inputs_of(task, true)) {
        const Range r = input.range(d);
        out << "  " << field(input.name, 11) << field(*input.unit ? input.unit : "-", 7)
            << field(input.optional() ? head(Text::cli_help_no_default)
                                      : plain_number(input.value(d)),
                     10)
            << field(plain_number(r.min) + " … " + plain_number(r.max), 15)
            << tx_utf8(input.meaning);
        if (input.range_note) out << " (" << tx_utf8(*input.range_note) << ")";
        out << '\n';
    }
    const DocumentInput& hand = hand_input();
    out << "  " << field(hand.name, 11) << field("-", 7) << field(hand.fallback, 10)
        << field(hand.values, 15) << tx_utf8(hand.meaning) << '\n';
    // The names behind the material and flank form choices.
    const char* groups[] = {"worm_mat", "wheel_mat", "flank_form"};
    out << '\n';
    for (int j = 0; j < 3; ++j) {
        out << "  " << field(groups[j], 11);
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

void program_help(CLI::App& app) {
    auto fmt = std::make_shared<Formatter>();
    const auto label = [&](const char* key, Text t) { fmt->label(key, std::string(tx_utf8(t))); };
    label("Usage", Text::cli_help_usage);
    label("OPTIONS", Text::cli_help_options_label);
    label("SUBCOMMAND", Text::cli_help_subcommand);
    label("SUBCOMMANDS", Text::cli_help_subcommands);
    label("Subcommands", Text::cli_help_subcommands_group);
    label("Positionals", Text::cli_help_positionals);
    label("REQUIRED", Text::cli_help_required);
    fmt->column_width(24);
    app.formatter(fmt);
    app.option_defaults()->group(std::string(tx_utf8(Text::cli_help_options_group)));
    app.set_help_flag("-h,--help", std::string(tx_utf8(Text::cli_help_help)));
    app.set_version_flag("--version", std::string("teklor ") + TEKLOR_VERSION,
                         std::string(tx_utf8(Text::cli_help_version)));
    app.footer(std::string(tx_utf8(Text::cli_help_footer)));
}

void command_help(CLI::App& sub) {
    sub.group(std::string(tx_utf8(Text::cli_help_subcommands_group)));
    sub.get_help_ptr()->group(std::string(tx_utf8(Text::cli_help_options_group)));
}

}  // namespace teklor::cli
