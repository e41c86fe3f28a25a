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
// ellipsis.
std::pair<std::string, double> fitted(std::string s, double height, double width) {
    constexpr double kSmallest = 1.8;
    double h = height;
    while (h > kSmallest && text_width(s, h) > width) h -= 0.1;
    if (text_width(s, h) <= width) return {s, h};
    while (!s.empty() && text_width(s + "…", h) > width) {
        s.pop_back();
        while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
        if (!s.empty() && static_cast<unsigned char>(s.back()) >= 0xC0) s.pop_back();
    }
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

void gear_table(std::vector<Element>& es, const Design& d, const SheetInfo& info) {
    const std::string gamma = num(static_cast<double>(d.gamma) / rating_arith::kRadPerDegree);
    const std::string hand = hand_name(info.hand);
    // Label, worm, wheel; a row with the wheel's column empty and both
    // (both) spans the two columns.
    const struct {
        std::string label, worm, wheel;
        bool both;
    } rows[kTableRows] = {
        {text(Text::cli_drawing_table_heading), text(Text::cli_drawing_worm),
         text(Text::cli_drawing_wheel), false},
        {text(Text::cli_drawing_teeth), figure(d.z1), figure(d.z2), false},
        {text(Text::cli_drawing_module), figure(d.m), "", true},
        {text(Text::cli_drawing_quotient), figure(d.q), "", false},
        {text(Text::cli_drawing_lead_angle), gamma, gamma, false},
        {text(Text::cli_drawing_hand), hand, hand, false},
        {text(Text::cli_drawing_flank_form), name_of(d.flank_form, 2), "", true},
        {text(Text::cli_drawing_pressure_angle), figure(d.alpha_0), "", true},
        {text(Text::cli_drawing_shift), "0", figure(d.x), false},
        {text(Text::cli_drawing_reference_diameter), figure(d.d1), figure(d.d2), false},
        {text(Text::cli_drawing_centre_distance), num(d.a), "", true},
        {text(Text::cli_drawing_ratio), figure(d.i_act), "", true},
    };
    const double x0 = kTableBox.x0, xw = x0 + kTableLabel;
    const double col = (kTableW - kTableLabel) / 2;
    sheet_rect(es, kTableBox.x0, kTableBox.y0, kTableBox.x1, kTableBox.y1);
    for (int r = 0; r < kTableRows; ++r) {
        const double top = kFrameT + r * kTableRow;
        if (r > 0) sheet_line(es, {x0, top}, {kFrameR, top});
        sheet_line(es, {xw, top}, {xw, top + kTableRow});
        if (!rows[r].both) sheet_line(es, {xw + col, top}, {xw + col, top + kTableRow});
        cell_text(es, x0, top, kTableLabel, kTableRow, rows[r].label, kLabel, r == 0);
        cell_text(es, xw, top, rows[r].both ? 2 * col : col, kTableRow, rows[r].worm, kLabel,
                  r == 0);
        cell_text(es, xw + col, top, col, kTableRow, rows[r].wheel, kLabel, r == 0);
    }
}

void title_block(std::vector<Element>& es, const Design& d, const SheetInfo& info,
                 const Scale& scale) {
    const double x0 = kTitleBox.x0, x1 = kTitleBox.x1;
    const double half = (kTitleW - kSymbolW) / 2;
    sheet_rect(es, x0, kTitleBox.y0, x1, kTitleBox.y1);
    cell_text(es, x0, kTitleBox.y0, kTitleW, kTitleHead,
              info.title.empty() ? text(Text::cli_drawing_title) : info.title, kFigure, true);
    const std::string version = std::string("teklor ") + TEKLOR_VERSION;
    const struct {
        std::string left, right;
        bool symbol;  // the projection symbol's column on the right
    } rows[kTitleRows] = {
        {text(Text::cli_drawing_number, {info.number}), text(Text::cli_drawing_date, {info.date}),
         true},
        {text(Text::cli_drawing_scale, {scale_text(scale)}),
         text(Text::cli_drawing_sheet_size, {"A4"}), true},
        {text(Text::cli_drawing_worm_mat, {name_of(d.worm_mat, 0)}), "", false},
        {text(Text::cli_drawing_wheel_mat, {name_of(d.wheel_mat, 1)}), "", false},
        {version, text(Text::cli_drawing_units), false},
    };
    for (int r = 0; r < kTitleRows; ++r) {
        const double top = kTitleBox.y0 + kTitleHead + r * kTitleRow;
        sheet_line(es, {x0, top}, {rows[r].symbol ? x1 - kSymbolW : x1, top});
        const bool split = !rows[r].right.empty();
        if (split) sheet_line(es, {x0 + half, top}, {x0 + half, top + kTitleRow});
        cell_text(es, x0, top, split ? half : kTitleW, kTitleRow, rows[r].left, kLabel);
        cell_text(es, x0 + half, top, half, kTitleRow, rows[r].right, kLabel);
    }
    const double sy0 = kTitleBox.y0 + kTitleHead, sy1 = sy0 + 2 * kTitleRow;
    sheet_line(es, {x1 - kSymbolW, sy0}, {x1 - kSymbolW, sy1});
    sheet_line(es, {x1 - kSymbolW, sy1}, {x1, sy1});
    projection_symbol(es, {x1 - kSymbolW, sy0, x1, sy1});
}

}  // namespace teklor::cli::drawing
