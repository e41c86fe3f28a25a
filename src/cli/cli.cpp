// The dispatcher of the command line: the commands of the table and the
// program's own options declared on CLI11, the line parsed, the command
// found and run.  The one file that includes CLI11: the commands declare
// their options through a Subcommand, and the help's layout is here.
#include "cli/cli.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cli/checked_output.h"
#include "cli/commands.h"
#include "cli/drive_command.h"
#include "cli/drive_options.h"
#include "cli/exit_status.h"
#include "cli/help.h"
#include "cli/messages.h"
#include "cli/subcommand.h"
#include "console/texts.h"

namespace teklor::cli {

namespace {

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
        std::string out = padded(shown, width);
        if (!description.empty()) {
            if (text_columns(shown) >= width) out += "\n" + std::string(width, ' ');
            for (const char c : description) {
                out += c;
                if (c == '\n') out.append(width, ' ');
            }
        }
        return out + '\n';
    }
};

// The program's help: the labels in the run's language, the group of the
// options, --help and --version, the footer with the exit statuses and
// where to report a fault.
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

// A command's place in the program's help, and its --help in the group of
// its options.
void command_help(CLI::App& sub) {
    sub.group(std::string(tx_utf8(Text::cli_help_subcommands_group)));
    sub.get_help_ptr()->group(std::string(tx_utf8(Text::cli_help_options_group)));
}

// The options of the program as a whole, given before the command: its
// help and its version (and any option every command takes).
void declare_program(CLI::App& app, Options& o) {
    program_help(app);
    // Shown in the help; the arguments lose it before they are parsed.
    app.add_option("--lang", o.lang, fill(tx_utf8(Text::cli_help_lang), {language_list()}))
        ->type_name(std::string(tx_utf8(Text::cli_help_lang_value)));
    app.allow_extras();
    app.require_subcommand(0, 1);
}

// Arguments CLI11 did not take: an unknown command or option, or more
// arguments than a command takes; the refusal points to the help of the
// command they were given to.
std::optional<Refusal> leftover(const CLI::App& app) {
    for (const CLI::App* sub : app.get_subcommands()) {
        if (auto l = leftover(*sub)) return l;
    }
    const std::vector<std::string> rest = app.remaining();
    if (rest.empty()) return std::nullopt;
    const std::string& a = rest.front();
    const bool top = app.get_parent() == nullptr;
    const char* help = top ? "" : app.get_name().c_str();
    if (!a.empty() && a[0] == '-')
        return Refusal{Code::UnknownOption, fill(tx_utf8(Text::cli_unknown_option), {a}), help};
    if (top) {
        return Refusal{Code::UnknownCommand, fill(tx_utf8(Text::cli_unknown_command), {a}), help};
    }
    return Refusal{Code::ExtraArgument, fill(tx_utf8(Text::cli_extra_argument), {a}), help};
}

// An option that takes a value given without one, or given twice.
Refusal mismatch(const CLI::App* sub, const CLI::ArgumentMismatch& e) {
    if (sub != nullptr) {
        const std::string what = e.what();
        for (const CLI::Option* option : sub->get_options()) {
            const std::string name = option->get_name();
            if (option->get_positional() || what.rfind(name + ":", 0) != 0) continue;
            if (option->count() > 1) {
                return {Code::OptionTwice, fill(tx_utf8(Text::cli_option_twice), {name}),
                        sub->get_name().c_str()};
            }
            return {Code::MissingValue,
                    fill(tx_utf8(Text::cli_option_value_missing), {name, option->get_type_name()}),
                    sub->get_name().c_str()};
        }
    }
    return {Code::BadCommandLine, std::string(tx_utf8(Text::cli_bad_command_line)),
            sub != nullptr ? sub->get_name().c_str() : ""};
}

// The output formats given to the command: the one of standard output (at
// most one) and those written to files.
std::optional<Refusal> pick_formats(const CLI::App& sub, Options& o) {
    for (size_t i = 0; i < std::size(kWriters); ++i) {
        const Writer& w = kWriters[i];
        if (*w.option == '\0') continue;
        const CLI::Option* option = sub.get_option_no_throw(w.option);
        if (option == nullptr || option->count() == 0) continue;
        if (w.to_file()) {
            // An empty name too: refused when written.
            o.documents.push_back({&w, o.files[i], file_target(o.files[i]).standard_output});
            continue;
        }
        if (o.writer != &kWriters[0] && o.writer != &w) {
            return Refusal{Code::FormatsConflict,
                           fill(tx_utf8(Text::cli_one_format),
                                {std::string(o.writer->option) + ", " + w.option}),
                           sub.get_name().c_str()};
        }
        o.writer = &w;
    }
    // A document written to standard output is the command's output there.
    const Document* on_output = nullptr;
    for (const Document& doc : o.documents) {
        if (!doc.standard_output) continue;
        const char* other = on_output != nullptr       ? on_output->writer->option
                            : o.writer != &kWriters[0] ? o.writer->option
                                                       : nullptr;
        if (other != nullptr) {
            return Refusal{Code::FormatsConflict,
                           fill(tx_utf8(Text::cli_document_on_output),
                                {std::string(doc.writer->option) + " " + doc.file, other}),
                           sub.get_name().c_str()};
        }
        on_output = &doc;
    }
    if (on_output != nullptr) o.writer = &kDocumentOnStandardOutput;
    // Two documents to one file: the second would replace the first.
    for (size_t k = 0; k < o.documents.size(); ++k) {
        for (size_t j = 0; j < k; ++j) {
            const Document &a = o.documents[j], &b = o.documents[k];
            if (a.standard_output || b.standard_output || !same_name(a.file, b.file)) continue;
            return Refusal{
                Code::SameFile,
                fill(tx_utf8(Text::cli_same_file), {std::string(a.writer->option) + " " + a.file,
                                                    std::string(b.writer->option) + " " + b.file}),
                sub.get_name().c_str()};
        }
    }
    return std::nullopt;
}

bool is_help(const std::string& arg) {
    return arg == "-h" || arg == "--help";
}

using Declared = std::vector<std::pair<const Command*, CLI::App*>>;

// The command's help, its footer made now.
std::string command_help_text(const CLI::App& app, const Command& c, CLI::App& sub) {
    if (c.footer != nullptr) sub.footer(c.footer());
    return sub.help(app.get_name());
}

// The commands declared on the line: the one its first word names, or
// every one where it names none (the program's help lists them all, and an
// unknown or misplaced command is told as before).
Declared declare_commands(CLI::App& app, Options& o, const std::vector<std::string>& args) {
    const std::span<const Command* const> all = commands();
    std::span<const Command* const> wanted = all;
    if (!args.empty()) {
        const auto named = std::find_if(all.begin(), all.end(),
                                        [&](const Command* c) { return args[0] == c->name; });
        if (named != all.end()) wanted = {named, 1};
    }
    Declared subs;
    for (const Command* c : wanted) {
        CLI::App* sub = app.add_subcommand(c->name, std::string(tx_utf8(c->help)));
        Subcommand declaring(*sub);
        c->declare(declaring, o);
        command_help(*sub);
        subs.emplace_back(c, sub);
    }
    return subs;
}

// The help asked for alone or right after a command name: the text CLI11
// prints for it (a command's help under the program's name), or nothing for
// any other line.
std::optional<std::string> plain_help(const CLI::App& app, const Declared& subs,
                                      const std::vector<std::string>& args) {
    if (args.size() == 1 && is_help(args[0])) return app.help();
    if (args.size() != 2 || !is_help(args[1])) return std::nullopt;
    for (const auto& [c, sub] : subs) {
        if (args[0] == c->name) return command_help_text(app, *c, *sub);
    }
    return std::nullopt;
}

}  // namespace

std::optional<InteractiveStart> interactive_start(const std::vector<std::string>& args) {
    constexpr std::string_view kOption = "--efficiency";
    std::optional<std::string> name;
    if (args.size() == 2 && args[0] == kOption) name = args[1];
    if (args.size() == 1 && args[0].starts_with(std::string(kOption) + "=")) {
        name = args[0].substr(kOption.size() + 1);
    }
    if (!name) return std::nullopt;
    InteractiveStart start;
    if (const std::optional<Efficiency> e = efficiency_named(*name)) {
        start.efficiency = *e;
    } else {
        start.error = fill(tx_utf8(Text::cli_efficiency_unknown), {*name, efficiency_list()});
    }
    return start;
}

namespace {

// The command of the line, once CLI11 has parsed it; none where no
// command was given.
std::pair<const Command*, CLI::App*> given_command(const Declared& subs) {
    for (const auto& [c, sub] : subs) {
        if (sub->parsed()) return {c, sub};
    }
    return {nullptr, nullptr};
}

// The options before "--" parsed by CLI11: the status where that answered
// the line already (the help, the version) or refused it.
std::optional<int> parse_options(CLI::App& app, const Declared& subs,
                                 const std::vector<std::string>& options, const Streams& io) {
    try {
        std::vector<std::string> reversed(options.rbegin(), options.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // The help of the command given, if any, else the program's.
        const auto [c, sub] = given_command(subs);
        io.out << (c != nullptr ? command_help_text(app, *c, *sub) : app.help());
        return kPass;
    } catch (const CLI::CallForVersion&) {
        io.out << version_text();
        return kPass;
    } catch (const CLI::ArgumentMismatch& e) {
        return refuse(io, mismatch(given_command(subs).second, e));
    } catch (const CLI::ParseError&) {
        const CLI::App* sub = given_command(subs).second;
        return refuse(io, {Code::BadCommandLine, std::string(tx_utf8(Text::cli_bad_command_line)),
                           sub != nullptr ? sub->get_name().c_str() : ""});
    }
    if (auto l = leftover(app)) return refuse(io, *l);
    return std::nullopt;
}

// The drive options of the command the line names first (check, size),
// taken out of the options before "--" by the parser that reads them from a
// line of standard input, so that both read them alike; the status where
// that refused the line.
std::optional<int> take_drive_options(const Declared& subs, std::vector<std::string>& options,
                                      Options& o, const Streams& io) {
    if (subs.size() != 1 || options.empty() || options.front() != subs.front().first->name)
        return std::nullopt;
    const Command& c = *subs.front().first;
    if (!c.drive) return std::nullopt;
    std::vector<std::string> words(options.begin() + 1, options.end());
    if (auto fault = read_drive_options(words, o, *c.drive)) {
        return refuse(io, refusal(std::move(*fault), c.name));
    }
    options.resize(1);
    options.insert(options.end(), words.begin(), words.end());
    return std::nullopt;
}

// The command given, with the words after "--", and its formats.
int run_given(const Declared& subs, Options& o, const std::vector<std::string>& operands,
              const Streams& io) {
    const auto [command, sub] = given_command(subs);
    if (command == nullptr || (command->operands == nullptr && !operands.empty())) {
        if (!operands.empty()) {
            return refuse(io,
                          {Code::NoCommand,
                           fill(tx_utf8(Text::cli_command_before_end), {operands.front()}), ""});
        }
        return refuse(io, {Code::NoCommand, std::string(tx_utf8(Text::cli_no_command)), ""});
    }
    if (command->operands != nullptr) {
        Subcommand given_to(*sub);
        if (auto refusal = command->operands(given_to, o, operands)) return refuse(io, *refusal);
    }
    if (auto refusal = pick_formats(*sub, o)) return refuse(io, *refusal);
    return command->run(o, io);
}

int parse_and_run(std::vector<std::string> args, const Streams& io) {
    // The language first, wherever --lang stands: every text below is in it.
    Lang lang = language();
    const std::string unknown_language = take_language_option(args, lang);
    if (!unknown_language.empty()) {
        // The value given shown as every message shows the user's text.
        io.err << escaped(unknown_language) << '\n';
        return kUsage;
    }
    set_language(lang);
    // --version alone, and --help alone or right after a command, are
    // answered without parsing: CLI11 answers them by throwing, and the
    // first exception a statically linked program throws registers and
    // sorts every unwind table, which costs more than a whole check.  Any
    // other line that holds them goes through CLI11, which answers alike.
    if (args.size() == 1 && args[0] == "--version") {
        io.out << version_text();
        return kPass;
    }
    CLI::App app(program_description(), "teklor");
    Options o;
    declare_program(app, o);
    const Declared subs = declare_commands(app, o, args);
    if (const std::optional<std::string> help = plain_help(app, subs, args)) {
        io.out << *help;
        return kPass;
    }

    // "--" ends the options: what follows is inputs (or the report file),
    // whatever it looks like.
    const auto end_of_options = std::find(args.begin(), args.end(), "--");
    std::vector<std::string> options(args.begin(), end_of_options);
    const std::vector<std::string> operands(
        end_of_options == args.end() ? args.end() : end_of_options + 1, args.end());
    if (const std::optional<int> status = take_drive_options(subs, options, o, io)) return *status;
    if (const std::optional<int> status = parse_options(app, subs, options, io)) return *status;
    return run_given(subs, o, operands, io);
}

}  // namespace

const std::string& Subcommand::name() const {
    return app_.get_name();
}

void Subcommand::allow_extras() {
    app_.allow_extras();
}

void Subcommand::option(const std::string& name, std::string& value, const std::string& help,
                        const std::string& value_name) {
    app_.add_option(name, value, help)->type_name(value_name);
}

void Subcommand::option(const std::string& name, std::vector<std::string>& values,
                        const std::string& help, const std::string& value_name, Values taken) {
    CLI::Option* option = app_.add_option(name, values, help)->type_name(value_name);
    if (taken == kOneValueEach) option->allow_extra_args(false);
}

void Subcommand::shown(const std::string& name, const std::string& help,
                       const std::string& value_name, bool repeats) {
    CLI::Option* option = app_.add_option(name, help)->type_name(value_name);
    if (repeats) option->expected(1, CLI::detail::expected_max_vector_size);
}

void Subcommand::flag(const std::string& name, bool& given, const std::string& help) {
    app_.add_flag(name, given, help);
}

void Subcommand::flag(const std::string& name, const std::string& help) {
    app_.add_flag(name)->description(help);
}

std::size_t Subcommand::count(const std::string& name) const {
    return app_.count(name);
}

int run_command_line(const std::vector<std::string>& args, const Streams& io) {
    try {
        return parse_and_run(args, io);
    } catch (const std::bad_alloc&) {
        // Memory exhausted: what the run had taken is free again here, so
        // that the message can be made; the system's words for it.
        return refuse(
            io, {Code::InternalError, fill(tx_utf8(Text::cli_error), {std::strerror(ENOMEM)})});
    } catch (const std::exception& e) {
        // Trouble, not a verdict on the drive.
        return refuse(io, {Code::InternalError, fill(tx_utf8(Text::cli_error), {e.what()})});
    }
}

int run_on_standard_streams(const std::vector<std::string>& args) {
    hold_standard_descriptors();
    CheckedOutput buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    CheckedInput input(STDIN_FILENO);
    std::istream in(&input);
    const Streams io{out, std::cerr, isatty(STDERR_FILENO) == 1, &in};
    int status = run_command_line(args, io);
    out.flush();
    if (const int error = buffer.close()) {
        status = refuse(io, {Code::OutputUnwritable,
                             fill(tx_utf8(Text::cli_output_unwritable), {std::strerror(error)})});
    }
    // A message that could not be written leaves only the status to tell.
    if (!std::cerr.flush()) status = kUsage;
    return status;
}

}  // namespace teklor::cli
