// The help of the command line: the tables and footers of --help, the
// version lines, and the Hungarian labels of CLI11's help.
#include "cli/help.h"

#include <CLI/CLI.hpp>
#include <iterator>
#include <sstream>
#include <string_view>

#include "cli/cli_inputs.h"
#include "cli/documents.h"
#include "console/number_form.h"
#include "forms/forms.h"
#include "forms/inputs.h"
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
    out << "\nBemenő adatok (NÉV=ÉRTÉK):\n";
    out << "  " << field("név", 11) << field("egység", 7) << field("alapérték", 10)
        << field("tartomány", 15) << "jelentés\n";
    for (const InputField& input : inputs_of(task, true)) {
        const Range r = input.range(d);
        out << "  " << field(input.name, 11) << field(*input.unit ? input.unit : "-", 7)
            << field(input.optional() ? "nincs" : plain_number(input.value(d)), 10)
            << field(plain_number(r.min) + " … " + plain_number(r.max), 15) << input.meaning;
        if (*input.range_note) out << " (" << input.range_note << ")";
        out << '\n';
    }
    const DocumentInput& hand = hand_input();
    out << "  " << field(hand.name, 11) << field("-", 7) << field(hand.fallback, 10)
        << field(hand.values, 15) << hand.meaning << '\n';
    // The names behind the material and flank form choices.
    const char* groups[] = {"worm_mat", "wheel_mat", "flank_form"};
    out << '\n';
    for (int j = 0; j < 3; ++j) {
        out << "  " << field(groups[j], 11);
        for (int k = 1; k <= 3; ++k) {
            out << (k > 1 ? ", " : "") << k << " " << choice_label(k, j);
        }
        out << '\n';
    }
    out << "\nA szám után mértékegység is állhat (n1=1450rpm, P1=2.2kW, a=100mm); az érték\n"
           "a mező mértékegységére váltva, ahogy a mező olvassa. Mértékegységek:\n"
        << units_taken();
    out << "\nAz értékeket a program mezői szerint olvassa (legfeljebb annyi karakter, amennyit\n"
           "a mező fogad; a mantissza a mező szélességére kerekítve), és a tartományon kívüli\n"
           "értéket a mezőhöz hasonlóan elutasítja.\n";
    return out.str();
}

std::string factor_count_words() {
    constexpr const char* kWords[] = {"",      "az egy", "a két", "a három", "a négy",
                                      "az öt", "a hat",  "a hét", "a nyolc", "a kilenc"};
    if (kSafetyFactorCount < std::size(kWords)) return kWords[kSafetyFactorCount];
    return "a " + std::to_string(kSafetyFactorCount);
}

std::string version_text() {
    return std::string("teklor ") + TEKLOR_VERSION +
           "\n"
           "Copyright (C) 1991, 2026 Hajtástechnikai Műhely, Budapest.\n"
           "Minden jog fenntartva: a programot a Műhely engedélyével szabad használni és "
           "terjeszteni.\n";
}

void program_help(CLI::App& app) {
    auto fmt = std::make_shared<Formatter>();
    fmt->label("Usage", "Használat");
    fmt->label("OPTIONS", "KAPCSOLÓK");
    fmt->label("SUBCOMMAND", "PARANCS");
    fmt->label("SUBCOMMANDS", "PARANCSOK");
    fmt->label("Subcommands", "Parancsok");
    fmt->label("Positionals", "Argumentumok");
    fmt->label("REQUIRED", "KÖTELEZŐ");
    fmt->column_width(24);
    app.formatter(fmt);
    app.option_defaults()->group("Kapcsolók");
    app.set_help_flag("-h,--help", "kiírja ezt a súgót");
    app.set_version_flag("--version", std::string("teklor ") + TEKLOR_VERSION,
                         "kiírja a program változatát, szerzői jogát és licencét");
    app.footer(
        "\nKilépési kód: 0 a hajtás megfelel, illetve van megoldás; 1 nem felel meg, illetve\n"
        "nincs megoldás; 2 hibás parancssor vagy bemenő adat."
        "\nHibabejelentés: a Hajtástechnikai Műhelynek (Budapest), a parancssorral, a\n"
        "kimenettel és a teklor --version soraival.");
}

void command_help(CLI::App& sub) {
    sub.group("Parancsok");
    sub.get_help_ptr()->group("Kapcsolók");
}

}  // namespace teklor::cli
