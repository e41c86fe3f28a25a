// With arguments, the command line (check, size, report, --help, --version),
// which needs no terminal.  Without, the program on a terminal: checks that
// it has one, takes it over, runs the program and gives the terminal back
// however the run ends.
//
// Exit status: 0 after the user confirmed the exit (the farewell screen stays
// in view), 1 after an error (its message on standard error), 2 when standard
// input or output is not a terminal or the terminal cannot show the screen
// (its type unknown, no cursor addressing), 128 + the signal's number after
// a signal that ends the process.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/messages.h"
#include "console/texts.h"
#include "driver/flow.h"
#include "frame/frame.h"
#include "model/design.h"
#include "terminal/terminal.h"

namespace {

// The screen's glyphs (box lines, accented letters) need a UTF-8 terminal.
// The user's locale decides the character set; one that is not UTF-8 (often
// just an unset LANG) falls back to C.UTF-8 for the characters, as every
// current terminal emulator expects UTF-8.
//
// Only LC_CTYPE is taken from the environment: the characters are all the
// program needs of the locale.  The other categories stay "C", so that a
// locale with a decimal comma (LC_NUMERIC, or LANG and LC_ALL that set it)
// can never change how a number is read or written, nor another category
// anything else; the conversions of the number forms do not consult the
// locale either.  The language of the texts is chosen apart from this.
void use_utf8_locale() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The language of the run: --lang anywhere among the options, else the
// message locale.  The option is taken out of the arguments; a command line
// that held nothing else starts the interactive program.
std::optional<int> choose_language(std::vector<std::string>& args) {
    teklor::Lang lang = teklor::language_from_environment(
        [](const char* name) -> const char* { return std::getenv(name); });
    const std::string error = teklor::take_language_option(args, lang);
    teklor::set_language(lang);
    if (error.empty()) return std::nullopt;
    // The value given shown as every message shows the user's text.
    std::fprintf(stderr, "%s\n", teklor::cli::escaped(error).c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (const std::optional<int> refused = choose_language(args)) return *refused;
    teklor::Efficiency efficiency = teklor::Efficiency::Classical;
    if (!args.empty()) {
        const std::optional<teklor::cli::InteractiveStart> start =
            teklor::cli::interactive_start(args);
        if (!start) return teklor::cli::run_on_standard_streams(args);
        if (!start->error.empty()) {
            std::fprintf(stderr, "%s\n", start->error.c_str());
            return 2;
        }
        efficiency = start->efficiency;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "%s\n", teklor::tx_utf8(teklor::Text::cli_not_a_terminal).data());
        return 2;
    }
    use_utf8_locale();

    std::optional<teklor::TerminalConsole> con;
    try {
        con.emplace();
        teklor::Design design;
        design.efficiency = efficiency;
        teklor::run_program(design, *con);
        con->close(false);  // run_program ends only by an exception
        return 0;
    } catch (const teklor::ProgramExit&) {
        con->close(true);
        return 0;
    } catch (const teklor::TerminalRefused& e) {
        std::fprintf(stderr, "teklor: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        if (con) con->close(false);
        const std::string message =
            teklor::fill(tx_utf8(teklor::Text::cli_internal_error), {e.what()});
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    } catch (...) {
        if (con) con->close(false);
        std::fprintf(stderr, "%s\n", teklor::tx_utf8(teklor::Text::cli_unknown_error).data());
        return 1;
    }
}
