// The record of a check, and the object of a line of standard input that
// holds no drive.
#include <string>
#include <utility>
#include <vector>

#include "console/texts.h"
#include "record/codes.h"
#include "record/properties.h"
#include "record/record.h"

namespace teklor::cli {

namespace {

Property make_check_shape() {
    Property root;
    root.meaning = std::string(tx_utf8(Text::cli_schema_check));
    root.properties = format_properties(Task::Check);
    root.properties.push_back(line_property());
    for (Property& p : drive_properties()) root.properties.push_back(std::move(p));
    return root;
}

}  // namespace

std::vector<Property> bad_line_properties(Task task) {
    std::vector<Property> v = format_properties(task);
    v.push_back(
        always(reads(integer("line", "", std::string(tx_utf8(Text::cli_schema_bad_line_number))),
                     value([](const Source& s) { return Scalar::of_integer(s.bad->line); }))));
    v.push_back(always(code_property(
        false, value([](const Source& s) { return Scalar::of_text(code_name(s.bad->code)); }))));
    v.push_back(
        always(reads(text("error", std::string(tx_utf8(Text::cli_schema_bad_line_error))),
                     value([](const Source& s) { return Scalar::of_text(s.bad->message); }))));
    return v;
}

const Property& bad_line_shape(Task task) {
    const auto make = [](Task t) {
        Property root;
        root.meaning = std::string(tx_utf8(Text::cli_schema_bad_line));
        root.properties = bad_line_properties(t);
        return root;
    };
    static const Property check = with_keys(make(Task::Check)), size = with_keys(make(Task::Size));
    return task == Task::Check ? check : size;
}

Source bad_line_source(const BadLine& b) {
    // A line that holds no drive describes no design.
    static const Design none{};
    return Source{.d = none, .bad = &b};
}

const Property& check_shape() {
    static const Property p = with_keys(make_check_shape());
    return p;
}

Source check_source(const CheckOutcome& o) {
    Rating rating = Rating::Rated;
    if (o.stop != CheckStop::None && o.stop != CheckStop::Ratio) {
        rating = Rating::None;
    } else if (o.stop == CheckStop::Ratio || o.rated == Rated::Nothing) {
        rating = Rating::Geometry;
    }
    return Source{.d = o.design, .check = &o, .root = &check_shape(), .rating = rating};
}

Json check_record(const CheckOutcome& o) {
    return object_of(check_shape().properties, check_source(o));
}

void write_check_record(JsonText& w, const CheckOutcome& o) {
    write_object(w, check_shape().properties, check_source(o));
}

Json bad_line_record(const BadLine& b, Task task) {
    return object_of(bad_line_shape(task).properties, bad_line_source(b));
}

void write_bad_line_record(JsonText& w, const BadLine& b, Task task) {
    write_object(w, bad_line_shape(task).properties, bad_line_source(b));
}

}  // namespace teklor::cli
