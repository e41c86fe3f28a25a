#include "cli/drive_command.h"

#include <algorithm>
#include <iterator>

#include "cli/document_options.h"
#include "cli/drive_options.h"
#include "cli/input_files.h"
#include "cli/named_inputs.h"
#include "console/number_form.h"
#include "console/texts.h"
#include "forms/forms.h"
#include "model/reference.h"
#include "rating/rating.h"

namespace teklor::cli {

void declare_drive(Subcommand& sub, Options& o, bool (*writes)(const Writer&),
                   std::optional<Text> Writer::*help_file) {
    sub.allow_extras();
    sub.option(std::string(tx_utf8(Text::cli_inputs_name)), o.assignments,
               std::string(tx_utf8(Text::cli_inputs_help)), "");
    add_formats(sub, o, false, writes);
    sub.flag("--unchecked", o.unchecked, std::string(tx_utf8(Text::cli_unchecked_help)));
    sub.flag("--quiet", o.quiet, std::string(tx_utf8(Text::cli_quiet_help)));
    declare_drive_options(sub, std::nullopt);
    add_formats(sub, o, true, writes, help_file);
    const std::string text_value(tx_utf8(Text::cli_text_value));
    for (const DocumentText& t : document_texts())
        sub.option(t.option, o.*t.given, std::string(tx_utf8(t.help)), text_value);
    add_drawing_options(sub, o);
}

std::optional<Refusal> take_inputs(Subcommand& sub, Options& o,
                                   const std::vector<std::string>& words, Task task) {
    // The words before "--" that the parse left, inputs and @FILE (the drive
    // options among them taken already), then those after it.
    const size_t before_end = o.assignments.size();
    o.assignments.insert(o.assignments.end(), words.begin(), words.end());
    const auto file_options = [&](std::vector<std::string>& file_words) {
        return read_drive_options(file_words, o, task);
    };
    if (auto fault = expand_inputs(o.assignments, before_end, file_options)) {
        return refusal(std::move(*fault), sub.name().c_str());
    }
    return std::nullopt;
}

int run_drive(Task task, DriveCommand command, const char* name, Options& o, const Streams& given) {
    Notes notes{o.quiet, {}};
    const Streams io{given.out, given.err, given.progress, given.in, &notes};
    if (std::find(o.assignments.begin(), o.assignments.end(), "-") != o.assignments.end()) {
        if (o.assignments.size() > 1) {
            return refuse(io,
                          {Code::StdinNotAlone, std::string(tx_utf8(Text::cli_stdin_alone)), name});
        }
        // Every line would write the one file again (or all the documents
        // one after another on standard output).
        if (!o.documents.empty()) {
            const Document& doc = o.documents.front();
            return refuse(
                io, {Code::StdinNotAlone,
                     fill(tx_utf8(Text::cli_stdin_with_document), {doc.writer->option}), name});
        }
        if (io.in == nullptr)
            return refuse(io, {Code::StdinUnreadable, std::string(tx_utf8(Text::cli_no_stdin))});
        return run_lines(task, command, name, o, io);
    }
    Outcome r = command(o, io);
    return finish(r, *o.writer, io);
}

std::string efficiency_list() {
    std::string list;
    for (const EfficiencyName& n : efficiency_names())
        list += (list.empty() ? "" : "|") + std::string(n.name);
    return list;
}

std::optional<Fault> set_efficiency(Design& d, const std::string& name) {
    const std::optional<Efficiency> e = efficiency_named(name);
    if (!e) {
        return Fault{Code::UnknownEfficiency,
                     fill(tx_utf8(Text::cli_efficiency_unknown), {name, efficiency_list()})};
    }
    d.efficiency = *e;
    return std::nullopt;
}

std::optional<Fault> set_inputs(Design& d, Task task, const Options& o, const Streams& io) {
    reference_data();
    start_values(d, task);
    for (const std::string& name : o.efficiency) {
        if (auto fault = set_efficiency(d, name)) return fault;
    }
    std::vector<std::string> notes;
    // The documents' own inputs (the hand of thread) are no field of the
    // record.
    std::vector<std::string> fields;
    for (const std::string& w : o.assignments) {
        if (!is_document_input(w)) fields.push_back(w);
    }
    auto fault = apply_inputs(d, task, fields, o.unchecked, &notes);
    if (!fault) {
        for (const std::string& n : notes) tell(io, n, o.line);
    }
    return fault;
}

namespace {

std::optional<Fault> refusal_of(const Design& d, const SpanFault& f) {
    if (f.kind == SpanFault::Kind::None) return std::nullopt;
    std::string name = "?";
    for (const InputField& input : inputs_of(Task::Check, true)) {
        if (input.number == f.span) name = input.name;
    }
    const std::string span = name + " = " + plain_number(d.*f.span) + " mm";
    if (f.kind == SpanFault::Kind::NotPositive)
        return Fault{Code::SpanNotPositive, fill(tx_utf8(Text::cli_span_not_positive), {span})};
    const char* least = f.span == &Design::l1 ? "l_span" : "b2";
    return Fault{Code::SpanTooShort,
                 fill(tx_utf8(Text::cli_span_too_short),
                      {span, least + std::string(" = ") + plain_number(f.least) + " mm"})};
}

}  // namespace

std::optional<Fault> span_refusal(const Design& d) {
    return refusal_of(d, find_span_fault(d));
}

std::optional<Fault> unusable_span_refusal(const Design& d) {
    return refusal_of(d, find_unusable_span(d));
}

}  // namespace teklor::cli
