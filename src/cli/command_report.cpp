// teklor report: the report file read back as UTF-8 text.
#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/report_input.h"

namespace teklor::cli {

namespace {

constexpr const char* kName = "report";

void declare(CLI::App& sub, Options& o) {
    sub.allow_extras();
    add_formats(sub, o, false, [](const Writer& w) { return w.report != nullptr; });
    sub.add_option("fájl", o.file,
                   "a jelentésfájl (alapértelmezés: teklor.txt; - a szabványos bemenet)")
        ->type_name("FÁJL");
    sub.footer(
        "\nA nyomtatóvezérlő kódok elmaradnak, a lapdobás üres sor.\nKilépési kód: 0 rendben, "
        "2 a fájl nem olvasható vagy nem teklor jelentésfájl.");
}

// The file named after "--", unless one was named before it.
std::optional<Refusal> operands(CLI::App& sub, Options& o, const std::vector<std::string>& words) {
    if (words.empty()) return std::nullopt;
    const bool named = sub.count("fájl") > 0;
    if (named || words.size() > 1) {
        return Refusal{"fölösleges argumentum: " + words[named ? 0 : 1], kName};
    }
    o.file = words.front();
    return std::nullopt;
}

int run(Options& o, const Streams& io) {
    Outcome r = read_report(o.file);
    return finish(r, *o.writer, io);
}

}  // namespace

extern const Command kReportCommand{kName, "a jelentésfájl (teklor.txt) kiírása UTF-8 szövegként",
                                    declare, operands, run};

}  // namespace teklor::cli
