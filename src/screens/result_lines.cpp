#include "screens/result_lines.h"

#include <optional>
#include <stdexcept>
#include <string>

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

const ResultField& result_field(std::string_view name) {
    const ResultField* f = find_result_field(name);
    if (f == nullptr) throw std::logic_error("no result field " + std::string(name));
    return *f;
}

std::string_view screen_label(const ResultField& f) {
    const std::optional<Text> label = text_named(f.screen.label);
    if (!label) throw std::logic_error("no screen label for " + std::string(f.name));
    return tx_utf8(*label);
}

void labelled(Console& con, int row, int col, const Design& d, std::string_view name) {
    const ResultField& f = result_field(name);
    labelled(con, row, col, screen_label(f), f.value(d), f.screen.form);
}

}  // namespace teklor::result_lines
