// The parts the drawing's sheet is made of, shared by its files: the
// sheet's measures (its texts are the catalogue's cli.drawing.* entries), the geometry the layout
// uses, the builder of a view with its dimensions, the drive's lengths, and the views and blocks
// the sheet is put together from (sheet.cpp: measuring and placing;
// views.cpp: the two views; blocks.cpp: the gear data table
// and the title block).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/texts.h"
#include "drawing/sheet.h"
#include "model/design.h"

namespace teklor::cli::drawing {

// ---- the sheet ------------------------------------------------------------------
// A4 or A3 landscape; the frame leaves 20 mm for filing on the left, 10 mm
// elsewhere; the gear data table stands in the frame's upper right corner,
// the title block in its lower right one, each as many rows high as the
// sheet's part gives it.
constexpr double kFrameL = 20, kFrameT = 10, kFrameOther = 10;
constexpr double kTableW = 100, kTableRow = 4.5, kTableLabel = 52;
constexpr double kTitleW = 130, kTitleRow = 6, kTitleHead = 8, kSymbolW = 22;
constexpr double kMargin = 4;    // between the views and the frame or a block
constexpr double kViewGap = 12;  // between the two views
constexpr double kDimStep = 8;   // from an outline to its first dimension line and between lines
constexpr double kFigure = 3.5;  // height of the dimension figures
constexpr double kLabel = 2.5;   // height of the tables' texts
constexpr double kRaise = 1.2;   // a figure's baseline from its dimension line
constexpr double kGap = 1;       // between an outline and its extension line
constexpr double kOver = 1.5;    // extension line beyond its dimension line
constexpr double kArrow = 3;     // arrowhead length
constexpr double kArrowHalf = 0.5;
constexpr double kCentreOver = 2;  // centre lines beyond the outline
constexpr double kClear = 0.3;     // kept free around a figure when it is placed

inline constexpr Scale kScales[] = {{5, 1},  {2, 1},  {1, 1},  {1, 2},   {1, 2.5}, {1, 5},
                                    {1, 10}, {1, 20}, {1, 50}, {1, 100}, {1, 200}};

constexpr double kDegree = std::numbers::pi / 180;

// A text of the drawing in the run's language, its places filled.
inline std::string text(Text id, std::initializer_list<std::string_view> args = {}) {
    return fill(tx_utf8(id), args);
}

// A length as the sheet's figures write it.
std::string num(double v);
// A dimension figure: the stored value to three decimals at most.
std::string figure(float v);
std::string scale_text(const Scale& s);
// The width of a text of the drawing's sans serif at the height given.
double text_width(const std::string& s, double height);

// ---- geometry of boxes and lines ----------------------------------------------------

Box grown(const Box& b, double by);
bool inside(const Box& b, Pt p);
Pt arc_point(Pt c, double r, double degrees);
// The angle of p about c as the sheet is seen [degrees, 0..360).
double angle_of(Pt c, Pt p);

// ---- building a view ------------------------------------------------------------------

// A place a figure may take, with the lines it then needs (a dimension
// line carried on under it, a leader).
struct Placement {
    Element text{Element::Text, Layer::Text};
    std::vector<Element> lines;
};

// A figure waiting to be placed: its places in order of preference, each
// made only when it is tried (most figures take their first): place j
// into out, false where there is none.
using Places = std::function<bool(std::size_t j, Placement& out)>;

class View {
  public:
    std::vector<Element> elements;
    std::vector<Dimension> dimensions;
    // A figure found no clear place: the view does not fit at its scale.
    bool crowded = false;
    // The point of the view that is the sheet's origin at full size.
    Pt origin{0, 0};

    Element& add(Element e) {
        elements.push_back(std::move(e));
        return elements.back();
    }
    void path(std::vector<Pt> pts, Layer layer, Stroke stroke, bool closed = false, int dim = -1) {
        if (pts.size() < 2) return;
        Element e{Element::Path, layer, stroke};
        e.pts = std::move(pts);
        e.closed = closed;
        e.dimension = dim;
        add(std::move(e));
    }
    void line(Pt a, Pt b, Layer layer, Stroke stroke, int dim = -1) {
        path({a, b}, layer, stroke, false, dim);
    }
    void circle(Pt c, double r, Layer layer, Stroke stroke) {
        if (r <= 0) return;
        Element e{Element::Circle, layer, stroke};
        e.c = c;
        e.r = r;
        add(std::move(e));
    }
    void arc(Pt c, double r, double a0, double a1, Layer layer, Stroke stroke) {
        if (r <= 0 || a1 <= a0) return;
        Element e{Element::Arc, layer, stroke};
        e.c = c;
        e.r = r;
        e.a0 = a0;
        e.a1 = a1;
        add(std::move(e));
    }
    // A filled arrowhead with its tip at tip, pointing along the unit
    // vector dir.
    void arrow(Pt tip, Pt dir, int dim) { add(arrow_element(tip, dir, dim)); }

    static Element arrow_element(Pt tip, Pt dir, int dim) {
        const Pt base{tip.x - dir.x * kArrow, tip.y - dir.y * kArrow};
        const Pt side{-dir.y * kArrowHalf, dir.x * kArrowHalf};
        Element e{Element::Arrow, Layer::Dimension, Stroke::Narrow};
        e.pts = {tip, {base.x + side.x, base.y + side.y}, {base.x - side.x, base.y - side.y}};
        e.closed = true;
        e.dimension = dim;
        return e;
    }

    static Element text_element(Pt at, std::string s, double h, Anchor anchor, bool vertical,
                                int dim) {
        Element e{Element::Text, Layer::Text, Stroke::Narrow};
        e.pts = {at};
        e.text = std::move(s);
        e.height = h;
        e.anchor = anchor;
        e.vertical = vertical;
        e.dimension = dim;
        return e;
    }

    int dimension(std::string key, float value, std::string fig, Pt from, Pt to,
                  bool radius = false) {
        dimensions.push_back(
            {std::move(key), static_cast<double>(value), std::move(fig), from, to, radius});
        return static_cast<int>(dimensions.size()) - 1;
    }

    // A linear dimension from a to b (horizontal or vertical), its
    // extension lines from the object's points ea and eb, its figure above
    // the line (to its left when vertical, reading from the right).
    void linear(const std::string& key, float value, const std::string& fig, Pt a, Pt b, Pt ea,
                Pt eb, bool gapped = true) {
        const int dim = dimension(key, value, fig, a, b);
        for (auto [p, from] : {std::pair{a, ea}, std::pair{b, eb}})
            extension_line(from, p, gapped, dim);
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len <= 0) return;
        const Pt u{(b.x - a.x) / len, (b.y - a.y) / len};
        const bool inner = len >= 2 * kArrow + 1;
        dimension_line(a, b, u, inner, dim);
        pending.push_back(linear_figure_places(fig, a, b, u, len, inner, dim));
    }

    // A radius: a leader along a radius of the arc about c, its arrow on
    // the arc at the angle given, out by reach beyond it to a shoulder on
    // the side of side (+1 right), the figure above the shoulder.  The
    // options are tried in order.
    void radius(const std::string& key, float value, const std::string& fig, Pt c, double r,
                const std::vector<double>& angles, const std::vector<double>& reaches) {
        const double w = text_width(fig, kFigure);
        const auto direction = [](double t) {
            return Pt{std::cos(t * kDegree), -std::sin(t * kDegree)};
        };
        int dim = -1;
        if (!reaches.empty() && !angles.empty()) {
            const Pt u = direction(angles.front());
            dim = dimension(key, value, fig, c, {c.x + u.x * r, c.y + u.y * r}, true);
        }
        // Place j: the reach j / (number of angles), the angle j % it.
        pending.push_back([=](std::size_t j, Placement& out) {
            if (j >= reaches.size() * angles.size()) return false;
            const double reach = reaches[j / angles.size()];
            const Pt u = direction(angles[j % angles.size()]);
            const Pt p{c.x + u.x * r, c.y + u.y * r};
            const Pt q{c.x + u.x * (r + reach), c.y + u.y * (r + reach)};
            const int side = u.x >= 0 ? 1 : -1;
            const double shoulder = w + 2;
            const Pt e{q.x + side * shoulder, q.y};
            Element leader{Element::Path, Layer::Dimension, Stroke::Narrow};
            leader.pts = {p, q, e};
            leader.dimension = dim;
            out.text = text_element({(q.x + e.x) / 2, q.y - kRaise}, fig, kFigure, Anchor::Middle,
                                    false, dim);
            out.lines.clear();
            out.lines.push_back(std::move(leader));
            out.lines.push_back(arrow_element(p, {-u.x, -u.y}, dim));
            return true;
        });
        // The measured point is where the chosen leader touches the arc.
        radius_dims.push_back({dim, static_cast<int>(pending.size()) - 1});
    }

    // Places every figure in turn: the first of its places whose box
    // meets no line and no figure placed before, and whose lines cross no
    // figure placed before.
    void place_figures() {
        std::vector<Box> placed;
        // Where the lines of each figure's place start (a leader's arrow).
        std::vector<Pt> line_start(pending.size(), Pt{0, 0});
        Placement p;
        for (size_t i = 0; i < pending.size(); ++i) {
            bool found = false;
            for (size_t j = 0; pending[i](j, p); ++j) {
                if (clear(p, placed)) {
                    found = true;
                    break;
                }
            }
            if (!found) {
                crowded = true;
                pending[i](0, p);
            }
            if (!p.lines.empty() && !p.lines.front().pts.empty())
                line_start[i] = p.lines.front().pts.front();
            for (const Element& l : p.lines) elements.push_back(l);
            elements.push_back(p.text);
            placed.push_back(text_box(p.text));
        }
        for (auto [dim, index] : radius_dims)
            dimensions[static_cast<size_t>(dim)].to = line_start[static_cast<size_t>(index)];
        pending.clear();
        radius_dims.clear();
    }

  private:
    // An extension line from the object's point from to the dimension
    // line's end p and a little beyond, clear of the object when gapped.
    void extension_line(Pt from, Pt p, bool gapped, int dim) {
        const double len = std::hypot(p.x - from.x, p.y - from.y);
        if (len <= 0) return;
        const Pt u{(p.x - from.x) / len, (p.y - from.y) / len};
        const double g = gapped ? kGap : 0;
        line({from.x + u.x * g, from.y + u.y * g}, {p.x + u.x * kOver, p.y + u.y * kOver},
             Layer::Dimension, Stroke::Narrow, dim);
    }

    // The dimension line from a to b along the unit vector u with its
    // arrows: inside the line where it is long enough (inner), else
    // pointing in from outside on the line carried on beyond both ends.
    void dimension_line(Pt a, Pt b, Pt u, bool inner, int dim) {
        if (inner) {
            line(a, b, Layer::Dimension, Stroke::Narrow, dim);
            arrow(a, {-u.x, -u.y}, dim);
            arrow(b, u, dim);
        } else {
            const double out = kArrow + 2;
            line({a.x - u.x * out, a.y - u.y * out}, {b.x + u.x * out, b.y + u.y * out},
                 Layer::Dimension, Stroke::Narrow, dim);
            arrow(a, u, dim);
            arrow(b, {-u.x, -u.y}, dim);
        }
    }

    // The places a linear dimension's figure may take, in order of
    // preference: along the line where it fits between the arrows, else
    // beyond either end on the line carried on; the nearest place that is
    // clear wins.
    static Places linear_figure_places(const std::string& fig, Pt a, Pt b, Pt u, double len,
                                       bool inner, int dim) {
        const bool vertical = std::fabs(u.x) < 0.5;
        const double w = text_width(fig, kFigure);
        const double room = inner ? len - 2 * kArrow : 0;
        const bool between = room >= w + 1;
        // The places between the arrows: the middle, then one further
        // each way at a time, as far as the room allows.
        const std::size_t shifts =
            between ? static_cast<std::size_t>(std::floor((room - w) / 2)) : 0;
        const std::size_t inside = between ? 2 * shifts + 1 : 0;
        return [=](std::size_t j, Placement& out) {
            // Perpendicular towards the side the figure stands on: up the
            // sheet, or left for a vertical line.
            const Pt n = vertical ? Pt{-1, 0} : Pt{0, -1};
            const auto along = [&](double t) {
                // Vertical text reads from the right: its direction is up
                // the sheet, so the centre stands at t either way.
                const Pt at{a.x + u.x * t + n.x * kRaise, a.y + u.y * t + n.y * kRaise};
                out.text = text_element(at, fig, kFigure, Anchor::Middle, vertical, dim);
                out.lines.clear();
            };
            if (j < inside) {
                const auto shift = static_cast<double>((j + 1) / 2);
                along(j == 0 ? len / 2 : j % 2 == 1 ? len / 2 + shift : len / 2 - shift);
                return true;
            }
            // Beyond either end on the line carried on, 0 to 40 further
            // in steps of 2, the far end first.
            const std::size_t k = j - inside;
            if (k >= 42) return false;
            const double start = inner ? 1.0 : kArrow + 3;
            const auto extra = static_cast<double>(2 * (k / 2));
            const int end = k % 2 == 0 ? 1 : -1;
            const double t0 = end > 0 ? len : 0;
            const double reach = start + extra + w;
            const Pt p0 = end > 0 ? b : a;
            const Pt p1{p0.x + end * u.x * reach, p0.y + end * u.y * reach};
            Element carried{Element::Path, Layer::Dimension, Stroke::Narrow};
            carried.pts = {p0, p1};
            carried.dimension = dim;
            along(t0 + end * (start + extra + w / 2));
            out.lines.push_back(std::move(carried));
            return true;
        };
    }

    bool clear(const Placement& p, const std::vector<Box>& placed) const {
        const Box box = grown(text_box(p.text), kClear);
        for (const Element& e : elements)
            if (element_meets(e, box)) return false;
        for (const Box& b : placed)
            if (b.meets(box)) return false;
        for (const Element& l : p.lines) {
            if (l.kind == Element::Arrow) continue;
            for (const Box& b : placed)
                if (element_meets(l, grown(b, kClear))) return false;
            // A leader crosses no figure of this view's other texts
            // either; its own figure sits on its shoulder.
        }
        return true;
    }

    std::vector<Places> pending;
    std::vector<std::pair<int, int>> radius_dims;
};

// ---- the drive ------------------------------------------------------------------------

// The drive's dimensions as the drawing uses them [mm], from the record.
struct Drive {
    double a, da1, d1, df1, b1, px1, pz1, alpha, da2, d2, dw2, df2, dae2, b2, rk2;
    explicit Drive(const Design& d)
        : a(d.a),
          da1(d.da1),
          d1(d.d1),
          df1(d.df1),
          b1(d.b1),
          px1(d.px1),
          pz1(d.pz1),
          alpha(d.alpha_n),
          da2(d.da2),
          d2(d.d2),
          dw2(d.dw2),
          df2(d.df2),
          dae2(d.dae2),
          b2(d.b2),
          rk2(d.rk2) {}

    // Half the width of the wheel's outer cylinder cut by the throat: where
    // the throat circle about the worm axis meets the outer diameter.
    double throat_half_width() const {
        const double h = a - dae2 / 2;
        const double w = rk2 > h ? std::sqrt(rk2 * rk2 - h * h) : 0;
        return std::min(w, b2 / 2);
    }

    // Distance from the worm axis to the thread's outline in the axial
    // section at the axial position u from the middle of a thread: tip,
    // straight flanks at the axial profile angle through the reference
    // line at a quarter pitch from the thread's middle, root.
    double thread_height(double u) const {
        const double t = std::fabs(u - px1 * std::round(u / px1));
        const double slope = std::tan(alpha);
        const double tip = std::max(0.0, px1 / 4 - (da1 - d1) / 2 * slope);
        const double root = std::min(px1 / 2, px1 / 4 + (d1 - df1) / 2 * slope);
        if (t <= tip || slope <= 0) return da1 / 2;
        if (t >= root) return df1 / 2;
        return std::clamp(d1 / 2 + (px1 / 4 - t) / slope, df1 / 2, da1 / 2);
    }
};

// The view along the wheel axis: the wheel centre at the origin, the worm
// axis at y = s a k (views.cpp); the worm or the wheel alone on its part's
// sheet.
View front_view(const Design& d, const Drive& g, double k, int s, const SheetInfo& info);
// The view along the worm axis (views.cpp).
View side_view(const Design& d, const Drive& g, double k, int s, const SheetInfo& info);

// ---- the sheet's blocks (blocks.cpp) ------------------------------------------

// A row of the gear data table: its label, the worm's and the wheel's
// values; both: the worm's value spans the two columns (a part's sheet has
// one column of values: every row spans).
struct TableRow {
    std::string label, worm, wheel;
    bool both;
};
// A row of the title block: its left and right cells (an empty right cell:
// the left spans the row); symbol: the projection symbol's column on the
// right.
struct TitleRow {
    std::string left, right;
    bool symbol;
};

// The sheet of a part: its size, the frame's line, the boxes of the table
// and the title block, and their rows (the title block's scale is filled in
// when the views are placed).
struct Layout {
    double width, height;
    Box frame, table, title;
    std::vector<TableRow> rows;
    std::string heading;
};
Layout sheet_layout(const Design& d, const SheetInfo& info);

// The figure of the dimension or the table's value of the record field
// name, with the tolerance given for it written after it.
std::string toleranced(const SheetInfo& info, std::string_view name, std::string fig);

void sheet_rect(std::vector<Element>& es, double x0, double y0, double x1, double y1);
void gear_table(std::vector<Element>& es, const Layout& l);
void title_block(std::vector<Element>& es, const Layout& l, const Design& d, const SheetInfo& info,
                 const Scale& scale);

}  // namespace teklor::cli::drawing
