// The help of the command line: the tables and footers of --help, the
// version lines, and the Hungarian labels of CLI11's help.
#include "cli/help.h"

#include <CLI/CLI.hpp>
#include <iterator>
#include <sstream>

#include "cli/documents.h"
#include "console/number_form.h"
#include "forms/forms.h"
#include "forms/inputs.h"
#include "model/reference.h"
#include "rating/rating.h"
#include "screens/sizing_screens.h"

namespace teklor::cli {

namespace {

std::string field(std::string s, size_t width) {
    // Widths count characters, not the bytes of UTF-8.
    size_t chars = 0;
    for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
    if (chars < width) s.append(width - chars, ' ');
    return s;
}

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
    for (const InputField& input : inputs_of(task)) {
        const Range r = input.range(d);
        out << "  " << field(input.name, 11) << field(*input.unit ? input.unit : "-", 7)
            << field(plain_number(input.value(d)), 10)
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
    auto fmt = std::make_shared<CLI::Formatter>();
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
