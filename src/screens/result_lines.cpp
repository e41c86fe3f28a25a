#include "screens/result_lines.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/codepage.h"
#include "console/number_form.h"
#include "console/texts.h"
#include "frame/frame.h"
#include "frame/work_line.h"

namespace teklor::result_lines {

void begin_screen(Console& con) {
    draw_title(con);
    draw_work_frame(con);
}

void text(Console& con, std::string_view utf8) {
    con.print(cp(utf8));
}

void text_at(Console& con, int row, int col, std::string_view utf8) {
    con.print_at(row, col, cp(utf8));
}

void text_end(Console& con, std::string_view utf8) {
    con.print_line(cp(utf8));
}

void text_line(Console& con, int row, int col, std::string_view utf8) {
    con.locate(row, col);
    con.print_line(cp(utf8));
}

void value(Console& con, double v, std::string_view format) {
    con.print(format_number(v, format));
}

void value_end(Console& con, double v, std::string_view format) {
    con.print_line(format_number(v, format));
}

void labelled(Console& con, int row, int col, std::string_view label, double v,
              std::string_view format) {
    WorkLine().text_utf8(label).number(v, format).show(con, row, col);
}

namespace {

// The result fields by name and the text of each one's screen label, found
// once: a screen draws a row for each of its fields on every key.
struct FieldIndex {
    std::unordered_map<std::string_view, const ResultField*> by_name;
    std::vector<std::optional<Text>> labels;  // in the order of result_fields()
};

const FieldIndex& field_index() {
    static const FieldIndex index = [] {
        FieldIndex ix;
        const std::span<const ResultField> fields = result_fields();
        ix.labels.reserve(fields.size());
        for (const ResultField& f : fields) {
            ix.by_name.emplace(f.name, &f);
            ix.labels.push_back(f.screen.label.empty() ? std::nullopt : text_named(f.screen.label));
        }
        return ix;
    }();
    return index;
}

}  // namespace

const ResultField& result_field(std::string_view name) {
    const FieldIndex& ix = field_index();
    const auto it = ix.by_name.find(name);
    if (it == ix.by_name.end()) throw std::logic_error("no result field " + std::string(name));
    return *it->second;
}

std::string_view screen_label(const ResultField& f) {
    const std::span<const ResultField> fields = result_fields();
    const std::vector<std::optional<Text>>& labels = field_index().labels;
    const std::less<const ResultField*> before;
    const bool listed = !before(&f, fields.data()) && before(&f, fields.data() + fields.size());
    const std::optional<Text> label =
        listed ? labels[static_cast<std::size_t>(&f - fields.data())] : text_named(f.screen.label);
    if (!label) throw std::logic_error("no screen label for " + std::string(f.name));
    return tx_utf8(*label);
}

void labelled(Console& con, int row, int col, const Design& d, std::string_view name) {
    const ResultField& f = result_field(name);
    labelled(con, row, col, screen_label(f), f.value(d), f.screen.form);
}

}  // namespace teklor::result_lines
