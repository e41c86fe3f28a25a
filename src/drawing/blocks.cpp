// The sheet's blocks: the gear data table, the projection symbol and the
// title block.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "drawing/parts.h"
#include "frame/names.h"
#include "model/arith.h"

namespace teklor::cli::drawing {

// ---- the sheet's blocks --------------------------------------------------------------------

namespace {

// A text that fits the width: smaller down to a floor, then cut with an
// ellipsis after the longest start that fits.  A text's width is the sum
// of its characters' advances times the height, so the advances are summed
// once, in the text's order, and each start is measured by its running sum:
// time linear in the text, the widths those of text_width.
std::pair<std::string, double> fitted(std::string s, double height, double width) {
    constexpr double kSmallest = 1.8;
    const double advances = text_width(s, 1);
    double h = height;
    while (h > kSmallest && advances * h > width) h -= 0.1;
    if (advances * h <= width) return {s, h};
    const double ellipsis = text_width("…", 1);
    double sum = 0;
    size_t kept = 0;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t n = std::min<size_t>(b >= 0xF0   ? 4
                                          : b >= 0xE0 ? 3
                                          : b >= 0xC0 ? 2
                                                      : 1,
                                          s.size() - i);
        sum += text_width(s.substr(i, n), 1);
        if ((sum + ellipsis) * h > width) break;
        i += n;
        kept = i;
    }
    s.resize(kept);
    return {s + "…", h};
}

void cell_text(std::vector<Element>& es, double x, double top, double width, double row,
               const std::string& s, double height, bool bold = false) {
    if (s.empty()) return;
    auto [t, h] = fitted(s, height, width - 2.4);
    Element e =
        View::text_element({x + 1.2, top + row / 2 + 0.36 * h}, t, h, Anchor::Start, false, -1);
    e.layer = Layer::Sheet;
    e.bold = bold;
    es.push_back(std::move(e));
}

void sheet_line(std::vector<Element>& es, Pt a, Pt b, Stroke stroke = Stroke::Narrow) {
    Element e{Element::Path, Layer::Sheet, stroke};
    e.pts = {a, b};
    es.push_back(std::move(e));
}

std::string name_of(int16_t k, int group) {
    const std::string label = choice_text(k, group);
    return label.empty() ? std::string("?") : label;
}

// The first-angle projection symbol in the box: a truncated cone's view
// with the view from its left placed on its right.
void projection_symbol(std::vector<Element>& es, const Box& b) {
    const double cy = (b.y0 + b.y1) / 2;
    const double h = std::min(b.y1 - b.y0, (b.x1 - b.x0) / 2) - 3;  // large diameter
    const double xl = b.x0 + 2, xr = xl + h;
    const double xc = b.x1 - 2 - h / 2;
    Element cone{Element::Path, Layer::Sheet, Stroke::Wide};
    cone.pts = {{xl, cy - h / 4}, {xr, cy - h / 2}, {xr, cy + h / 2}, {xl, cy + h / 4}};
    cone.closed = true;
    es.push_back(cone);
    for (double r : {h / 2, h / 4}) {
        Element e{Element::Circle, Layer::Sheet, Stroke::Wide};
        e.c = {xc, cy};
        e.r = r;
        es.push_back(e);
    }
    Element axis{Element::Path, Layer::Sheet, Stroke::Chain};
    axis.pts = {{xl - 1, cy}, {xc + h / 2 + 1, cy}};
    es.push_back(axis);
    Element across{Element::Path, Layer::Sheet, Stroke::Chain};
    across.pts = {{xc, cy - h / 2 - 1}, {xc, cy + h / 2 + 1}};
    es.push_back(across);
}

}  // namespace

void sheet_rect(std::vector<Element>& es, double x0, double y0, double x1, double y1) {
    Element e{Element::Path, Layer::Sheet, Stroke::Frame};
    e.pts = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    e.closed = true;
    es.push_back(std::move(e));
}

std::string toleranced(const SheetInfo& info, std::string_view name, std::string fig) {
    for (const Tolerance& t : info.tolerances)
        if (t.name == name) return fig + t.text;
    return fig;
}

namespace {

std::string degrees(float radians) {
    return num(static_cast<double>(radians) / rating_arith::kRadPerDegree);
}

// A row of a label and one value across the table's value columns.
TableRow value_row(Text label, std::string value) {
    return TableRow{text(label), std::move(value), "", true};
}

// The pair's table: the worm's and the wheel's values side by side.
std::vector<TableRow> pair_rows(const Design& d, const SheetInfo& info) {
    const std::string gamma = degrees(d.gamma);
    const std::string hand = hand_name(info.hand);
    const std::string a = toleranced(info, "a", num(d.a));
    return {
        {text(Text::cli_drawing_table_heading), text(Text::cli_drawing_worm),
         text(Text::cli_drawing_wheel), false},
        {text(Text::cli_drawing_teeth), figure(d.z1), figure(d.z2), false},
        value_row(Text::cli_drawing_module, figure(d.m)),
        {text(Text::cli_drawing_quotient), figure(d.q), "", false},
        {text(Text::cli_drawing_lead_angle), gamma, gamma, false},
        {text(Text::cli_drawing_hand), hand, hand, false},
        value_row(Text::cli_drawing_flank_form, name_of(d.flank_form, 2)),
        value_row(Text::cli_drawing_normal_angle, degrees(d.alpha_norm)),
        value_row(Text::cli_drawing_axial_angle, degrees(d.alpha_n)),
        {text(Text::cli_drawing_shift), "0", figure(d.x), false},
        {text(Text::cli_drawing_reference_diameter), figure(d.d1), figure(d.d2), false},
        value_row(Text::cli_drawing_centre_distance, a),
        value_row(Text::cli_drawing_ratio, figure(d.i_act)),
    };
}

// The worm's table: what it takes to make the worm, with the mating wheel's teeth.
std::vector<TableRow> worm_rows(const Design& d, const SheetInfo& info) {
    const std::string gamma = degrees(d.gamma);
    const std::string hand = hand_name(info.hand);
    const std::string a = toleranced(info, "a", num(d.a));
    return {
        value_row(Text::cli_drawing_table_heading, text(Text::cli_drawing_worm)),
        value_row(Text::cli_drawing_threads, figure(d.z1)),
        value_row(Text::cli_drawing_axial_module, figure(d.m)),
        value_row(Text::cli_drawing_flank_form, name_of(d.flank_form, 2)),
        value_row(Text::cli_drawing_normal_angle, degrees(d.alpha_norm)),
        value_row(Text::cli_drawing_axial_angle, degrees(d.alpha_n)),
        value_row(Text::cli_drawing_lead_angle, gamma),
        value_row(Text::cli_drawing_hand, hand),
        value_row(Text::cli_drawing_axial_pitch, toleranced(info, "px1", figure(d.px1))),
        value_row(Text::cli_drawing_lead, toleranced(info, "pz1", figure(d.pz1))),
        value_row(Text::cli_drawing_worm_reference, toleranced(info, "d1", figure(d.d1))),
        value_row(Text::cli_drawing_chord_thickness,
                  toleranced(info, "s_chord", figure(d.s_chord))),
        value_row(Text::cli_drawing_chord_height, figure(d.h_chord)),
        value_row(Text::cli_drawing_mate_teeth, figure(d.z2)),
        value_row(Text::cli_drawing_centre_distance, a),
    };
}

// The wheel's table: what it takes to make the wheel, with the mating worm's threads and quotient.
std::vector<TableRow> wheel_rows(const Design& d, const SheetInfo& info) {
    const std::string hand = hand_name(info.hand);
    const std::string a = toleranced(info, "a", num(d.a));
    return {
        value_row(Text::cli_drawing_table_heading, text(Text::cli_drawing_wheel)),
        value_row(Text::cli_drawing_wheel_teeth, figure(d.z2)),
        value_row(Text::cli_drawing_module, figure(d.m)),
        value_row(Text::cli_drawing_shift, figure(d.x)),
        value_row(Text::cli_drawing_wheel_reference, toleranced(info, "d2", figure(d.d2))),
        value_row(Text::cli_drawing_tip_diameter, toleranced(info, "da2", figure(d.da2))),
        value_row(Text::cli_drawing_throat_radius, toleranced(info, "rk2", figure(d.rk2))),
        value_row(Text::cli_drawing_hand, hand),
        value_row(Text::cli_drawing_mate_threads, figure(d.z1)),
        value_row(Text::cli_drawing_mate_quotient, figure(d.q)),
        value_row(Text::cli_drawing_centre_distance, a),
    };
}

// The gear data table's rows: the pair's both parts side by side, or a
// part's own data with the mating part's that the workshop needs.
std::vector<TableRow> table_rows(const Design& d, const SheetInfo& info) {
    std::vector<TableRow> rows = info.part == Part::Worm    ? worm_rows(d, info)
                                 : info.part == Part::Wheel ? wheel_rows(d, info)
                                                            : pair_rows(d, info);
    if (!info.grade.empty()) rows.push_back(value_row(Text::cli_drawing_grade, info.grade));
    return rows;
}

// The title block's rows below its heading.
std::vector<TitleRow> title_rows(const Design& d, const SheetInfo& info, const Scale& scale) {
    const std::string worm_mat =
        info.worm_material.empty() ? name_of(d.worm_mat, 0) : info.worm_material;
    const std::string wheel_mat =
        info.wheel_material.empty() ? name_of(d.wheel_mat, 1) : info.wheel_material;
    const char* size = info.size == SheetSize::A3 ? "A3" : "A4";
    std::vector<TitleRow> rows = {
        {text(Text::cli_drawing_number, {info.number}), text(Text::cli_drawing_date, {info.date}),
         true},
        {text(Text::cli_drawing_scale, {scale_text(scale)}),
         text(Text::cli_drawing_sheet_size, {size}), true},
    };
    switch (info.part) {
        case Part::Pair:
            rows.push_back({text(Text::cli_drawing_worm_mat, {worm_mat}), "", false});
            rows.push_back({text(Text::cli_drawing_wheel_mat, {wheel_mat}), "", false});
            break;
        case Part::Worm:
            rows.push_back({text(Text::cli_drawing_material, {worm_mat}), "", false});
            break;
        case Part::Wheel:
            rows.push_back({text(Text::cli_drawing_material, {wheel_mat}), "", false});
            break;
    }
    // The pair's sheet has a revision's row where one is given; a part's
    // always has one, to be filled in.
    if (info.part != Part::Pair || !info.revision.empty())
        rows.push_back({text(Text::cli_drawing_revision, {info.revision}), "", false});
    rows.push_back({std::string("teklor ") + TEKLOR_VERSION, text(Text::cli_drawing_units), false});
    return rows;
}

}  // namespace

Layout sheet_layout(const Design& d, const SheetInfo& info) {
    Layout l;
    l.width = info.size == SheetSize::A3 ? 420 : 297;
    l.height = info.size == SheetSize::A3 ? 297 : 210;
    l.frame = {kFrameL, kFrameT, l.width - kFrameOther, l.height - kFrameOther};
    l.rows = table_rows(d, info);
    l.table = {l.frame.x1 - kTableW, l.frame.y0, l.frame.x1,
               l.frame.y0 + kTableRow * static_cast<double>(l.rows.size())};
    const size_t title_count = title_rows(d, info, {1, 1}).size();
    l.title = {l.frame.x1 - kTitleW,
               l.frame.y1 - kTitleHead - kTitleRow * static_cast<double>(title_count), l.frame.x1,
               l.frame.y1};
    if (!info.title.empty()) {
        l.heading = info.title;
    } else {
        l.heading = text(info.part == Part::Worm    ? Text::cli_drawing_title_worm
                         : info.part == Part::Wheel ? Text::cli_drawing_title_wheel
                                                    : Text::cli_drawing_title);
    }
    return l;
}

void gear_table(std::vector<Element>& es, const Layout& l) {
    const double x0 = l.table.x0, x1 = l.table.x1, xw = x0 + kTableLabel;
    const double col = (kTableW - kTableLabel) / 2;
    sheet_rect(es, l.table.x0, l.table.y0, l.table.x1, l.table.y1);
    for (size_t r = 0; r < l.rows.size(); ++r) {
        const TableRow& row = l.rows[r];
        const double top = l.table.y0 + static_cast<double>(r) * kTableRow;
        if (r > 0) sheet_line(es, {x0, top}, {x1, top});
        sheet_line(es, {xw, top}, {xw, top + kTableRow});
        if (!row.both) sheet_line(es, {xw + col, top}, {xw + col, top + kTableRow});
        cell_text(es, x0, top, kTableLabel, kTableRow, row.label, kLabel, r == 0);
        cell_text(es, xw, top, row.both ? 2 * col : col, kTableRow, row.worm, kLabel, r == 0);
        cell_text(es, xw + col, top, col, kTableRow, row.wheel, kLabel, r == 0);
    }
}

void title_block(std::vector<Element>& es, const Layout& l, const Design& d, const SheetInfo& info,
                 const Scale& scale) {
    const double x0 = l.title.x0, x1 = l.title.x1;
    const double half = (kTitleW - kSymbolW) / 2;
    sheet_rect(es, x0, l.title.y0, x1, l.title.y1);
    cell_text(es, x0, l.title.y0, kTitleW, kTitleHead, l.heading, kFigure, true);
    const std::vector<TitleRow> rows = title_rows(d, info, scale);
    for (size_t r = 0; r < rows.size(); ++r) {
        const double top = l.title.y0 + kTitleHead + static_cast<double>(r) * kTitleRow;
        sheet_line(es, {x0, top}, {rows[r].symbol ? x1 - kSymbolW : x1, top});
        const bool split = !rows[r].right.empty();
        if (split) sheet_line(es, {x0 + half, top}, {x0 + half, top + kTitleRow});
        cell_text(es, x0, top, split ? half : kTitleW, kTitleRow, rows[r].left, kLabel);
        cell_text(es, x0 + half, top, half, kTitleRow, rows[r].right, kLabel);
    }
    const double sy0 = l.title.y0 + kTitleHead, sy1 = sy0 + 2 * kTitleRow;
    sheet_line(es, {x1 - kSymbolW, sy0}, {x1 - kSymbolW, sy1});
    sheet_line(es, {x1 - kSymbolW, sy1}, {x1, sy1});
    projection_symbol(es, {x1 - kSymbolW, sy0, x1, sy1});
}

}  // namespace teklor::cli::drawing
