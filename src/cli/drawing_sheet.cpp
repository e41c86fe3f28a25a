#include "cli/drawing_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include "frame/names.h"
#include "model/arith.h"
#include "model/reference.h"

namespace teklor::cli {

namespace {

// The drawing's own texts, in Hungarian like the command line's output.
struct SheetTexts {
    const char* heading;  // the title block's title when the user gives none
    const char* caption;  // the document's one-line name, before its figures
    const char* table_heading;
    const char* worm;
    const char* wheel;
    const char* teeth;
    const char* module;
    const char* quotient;
    const char* lead_angle;
    const char* hand;
    const char* flank_form;
    const char* pressure_angle;
    const char* shift;
    const char* reference_diameter;
    const char* centre_distance;
    const char* ratio;
    const char* number;
    const char* date;
    const char* scale;
    const char* sheet_size;
    const char* worm_material;
    const char* wheel_material;
    const char* units;
    const char* right;
    const char* left;
};
constexpr SheetTexts kText = {
    "CSIGAHAJTÁS",
    "Csigahajtás",
    "Fogazat adatai",
    "Csiga",
    "Csigakerék",
    "Fogszám z",
    "Modul m [mm]",
    "Átmérőhányados q",
    "Emelkedési szög γ [°]",
    "Menetemelkedés iránya",
    "Fogazat típusa",
    "Normál profilszög α [°]",
    "Profileltolás-tényező x",
    "Osztókör átmérő d [mm]",
    "Tengelytáv a [mm]",
    "Áttétel i",
    "Rajzszám: ",
    "Dátum: ",
    "Méretarány: ",
    "Lapméret: ",
    "Csiga anyaga: ",
    "Csigakerék anyaga: ",
    "Méretek mm-ben",
    "jobb",
    "bal",
};

// ---- the sheet ------------------------------------------------------------------
// A4 landscape; the frame leaves 20 mm for filing on the left, 10 mm
// elsewhere; the gear data table stands in the frame's upper right corner,
// the title block in its lower right one.
constexpr double kSheetW = 297, kSheetH = 210;
constexpr double kFrameL = 20, kFrameT = 10, kFrameR = kSheetW - 10, kFrameB = kSheetH - 10;
constexpr double kTableW = 100, kTableRow = 4.5, kTableLabel = 52;
constexpr int kTableRows = 12;
constexpr double kTitleW = 130, kTitleRow = 6, kTitleHead = 8, kSymbolW = 22;
constexpr int kTitleRows = 5;  // below the heading
constexpr double kTitleH = kTitleHead + kTitleRow * kTitleRows;
constexpr double kTitleX = kFrameR - kTitleW, kTitleY = kFrameB - kTitleH;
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

constexpr Scale kScales[] = {{5, 1},  {2, 1},  {1, 1},  {1, 2},   {1, 2.5}, {1, 5},
                             {1, 10}, {1, 20}, {1, 50}, {1, 100}, {1, 200}};

constexpr double kDegree = std::numbers::pi / 180;

std::string num(double v) {
    return sheet_number(v);
}

// A dimension figure: the stored value to three decimals at most.
std::string figure(float v) {
    return num(static_cast<double>(v));
}

// The drive side may be fractional: {1, 2.5} is written 1:2.5.
std::string scale_text(const Scale& s) {
    return std::to_string(s.paper) + ":" + num(s.drive);
}

// Advance of one character of the drawing's sans serif, in heights.
double advance(char32_t c) {
    if (c >= '0' && c <= '9') return 0.64;
    switch (c) {
        case ' ':
        case '.':
        case ',':
        case ':':
        case ';':
        case '\'':
        case '!':
        case '|':
            return 0.34;
        case '-':
        case '(':
        case ')':
        case '[':
        case ']':
        case '/':
            return 0.4;
        case '=':
        case '+':
        case '<':
        case '>':
        case '~':
            return 0.84;
        case 'i':
        case 'j':
        case 'l':
        case U'í':
            return 0.3;
        case 'f':
        case 't':
        case 'r':
            return 0.42;
        case 'm':
        case 'w':
        case 'M':
        case 'W':
        case U'⌀':
            return 1.0;
        default:
            break;
    }
    // M and W have already left in the switch with 1.0, so the range here covers the other
    // capitals.
    if ((c >= 'A' && c <= 'Z') || c == U'Á' || c == U'É' || c == U'Ö' || c == U'Ő' || c == U'Ü' ||
        c == U'Ű' || c == U'Ó' || c == U'Ú' || c == U'Í')
        return 0.78;
    return c < 0x80 ? 0.64 : 0.8;
}

double text_width(const std::string& s, double height) {
    double w = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t c = b;
        int n = 1;
        if (b >= 0xF0) {
            c = b & 0x07;
            n = 4;
        } else if (b >= 0xE0) {
            c = b & 0x0F;
            n = 3;
        } else if (b >= 0xC0) {
            c = b & 0x1F;
            n = 2;
        }
        // The size test keeps a sequence cut off at the end of the string from being read past it;
        // the step by n below then ends the outer loop.
        for (int k = 1; k < n && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        w += advance(c);
        i += static_cast<size_t>(n);
    }
    return w * height;
}

// ---- geometry of boxes and lines ----------------------------------------------------

Box grown(const Box& b, double by) {
    return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by};
}

// The border counts as inside, whereas Box::meets needs a real overlap.
bool inside(const Box& b, Pt p) {
    return p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1;
}

// Whether the segment pq meets the box (Liang-Barsky clipping).
bool segment_meets(Pt p, Pt q, const Box& b) {
    // The part of the segment still within the box runs from t0 to t1. Example: from (0,5) to
    // (10,5) against x 2..4, y 0..10 the left side raises t0 to 0.2 and the right side lowers t1
    // to 0.4, so they meet. Touching counts too.
    double t0 = 0, t1 = 1;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double ps[4] = {-dx, dx, -dy, dy};
    const double qs[4] = {p.x - b.x0, b.x1 - p.x, p.y - b.y0, b.y1 - p.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: no crossing to compute and a division by zero to avoid, so only
        // the side on which the segment lies matters. A segment of zero length takes this branch
        // four times and is tested as a point.
        if (ps[i] == 0) {
            if (qs[i] < 0) return false;
            continue;
        }
        const double t = qs[i] / ps[i];
        if (ps[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return true;
}

bool path_meets(const std::vector<Pt>& pts, bool closed, const Box& b) {
    for (size_t i = 1; i < pts.size(); ++i)
        if (segment_meets(pts[i - 1], pts[i], b)) return true;
    // With two points the closing edge would only repeat the segment already tested.
    if (closed && pts.size() > 2 && segment_meets(pts.back(), pts.front(), b)) return true;
    return pts.size() == 1 && inside(b, pts[0]);
}

Pt arc_point(Pt c, double r, double degrees) {
    return {c.x + r * std::cos(degrees * kDegree), c.y - r * std::sin(degrees * kDegree)};
}

// The angle of p about c as the sheet is seen [degrees, 0..360).
double angle_of(Pt c, Pt p) {
    // The y difference is taken as c minus p because y runs down the sheet: a point straight above
    // c gives 90, one straight below gives -90 and so 270.
    double t = std::atan2(c.y - p.y, p.x - c.x) / kDegree;
    if (t < 0) t += 360;
    return t;
}

void translate(std::vector<Element>& es, double dx, double dy) {
    for (Element& e : es) {
        for (Pt& p : e.pts) p = {p.x + dx, p.y + dy};
        e.c = {e.c.x + dx, e.c.y + dy};
    }
}

Box bounds(const std::vector<Element>& es) {
    // Starts inside out so that the first point sets all four sides; an empty list returns it that
    // way.
    Box b{1e300, 1e300, -1e300, -1e300};
    const auto add = [&](Pt p) {
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    };
    for (const Element& e : es) {
        if (e.kind == Element::Text) {
            const Box t = text_box(e);
            add({t.x0, t.y0});
            add({t.x1, t.y1});
        } else if (e.kind == Element::Circle) {
            add({e.c.x - e.r, e.c.y - e.r});
            add({e.c.x + e.r, e.c.y + e.r});
        } else if (e.kind == Element::Arc) {
            for (Pt p : arc_points(e)) add(p);
        } else {
            for (Pt p : e.pts) add(p);
        }
    }
    return b;
}

// ---- building a view ------------------------------------------------------------------

// A figure waiting to be placed: the places it may take in order of
// preference, each with the lines it then needs (a dimension line carried
// on under it, a leader).
struct Placement {
    Element text;
    std::vector<Element> lines;
};

class View {
  public:
    std::vector<Element> elements;
    std::vector<Dimension> dimensions;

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
        for (auto [p, from] : {std::pair{a, ea}, std::pair{b, eb}}) {
            const double len = std::hypot(p.x - from.x, p.y - from.y);
            if (len <= 0) continue;
            const Pt u{(p.x - from.x) / len, (p.y - from.y) / len};
            const double g = gapped ? kGap : 0;
            line({from.x + u.x * g, from.y + u.y * g}, {p.x + u.x * kOver, p.y + u.y * kOver},
                 Layer::Dimension, Stroke::Narrow, dim);
        }
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len <= 0) return;
        const Pt u{(b.x - a.x) / len, (b.y - a.y) / len};
        const bool inner = len >= 2 * kArrow + 1;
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
        // The figure: along the line where it fits between the arrows,
        // else beyond either end on the line carried on; the nearest place
        // that is clear wins.
        const bool vertical = std::fabs(u.x) < 0.5;
        const double w = text_width(fig, kFigure);
        // Perpendicular towards the side the figure stands on: up the
        // sheet, or left for a vertical line.
        const Pt n = vertical ? Pt{-1, 0} : Pt{0, -1};
        const auto at = [&](double t) {
            return Pt{a.x + u.x * t + n.x * kRaise, a.y + u.y * t + n.y * kRaise};
        };
        std::vector<Placement> options;
        const auto along = [&](double t, std::vector<Element> lines) {
            // Vertical text reads from the right: its direction is up the
            // sheet, so the centre stands at t either way.
            options.push_back({text_element(at(t), fig, kFigure, Anchor::Middle, vertical, dim),
                               std::move(lines)});
        };
        const double room = inner ? len - 2 * kArrow : 0;
        if (room >= w + 1) {
            along(len / 2, {});
            for (double shift = 1; shift <= (room - w) / 2; shift += 1) {
                along(len / 2 + shift, {});
                along(len / 2 - shift, {});
            }
        }
        const double start = inner ? 1.0 : kArrow + 3;
        for (double extra = 0; extra <= 40; extra += 2) {
            for (int end : {1, -1}) {
                const double t0 = end > 0 ? len : 0;
                const double reach = start + extra + w;
                const Pt p0 = end > 0 ? b : a;
                const Pt p1{p0.x + end * u.x * reach, p0.y + end * u.y * reach};
                Element carried{Element::Path, Layer::Dimension, Stroke::Narrow};
                carried.pts = {p0, p1};
                carried.dimension = dim;
                along(t0 + end * (start + extra + w / 2), {carried});
            }
        }
        pending.push_back(std::move(options));
    }

    // A radius: a leader along a radius of the arc about c, its arrow on
    // the arc at the angle given, out by reach beyond it to a shoulder on
    // the side of side (+1 right), the figure above the shoulder.  The
    // options are tried in order.
    void radius(const std::string& key, float value, Pt c, double r,
                const std::vector<double>& angles, const std::vector<double>& reaches) {
        const std::string fig = "R" + figure(value);
        const double w = text_width(fig, kFigure);
        std::vector<Placement> options;
        int dim = -1;
        for (double reach : reaches) {
            for (double t : angles) {
                const Pt u{std::cos(t * kDegree), -std::sin(t * kDegree)};
                const Pt p{c.x + u.x * r, c.y + u.y * r};
                if (dim < 0) dim = dimension(key, value, fig, c, p, true);
                const Pt q{c.x + u.x * (r + reach), c.y + u.y * (r + reach)};
                const int side = u.x >= 0 ? 1 : -1;
                const double shoulder = w + 2;
                const Pt e{q.x + side * shoulder, q.y};
                Element leader{Element::Path, Layer::Dimension, Stroke::Narrow};
                leader.pts = {p, q, e};
                leader.dimension = dim;
                Element head = arrow_element(p, {-u.x, -u.y}, dim);
                options.push_back({text_element({(q.x + e.x) / 2, q.y - kRaise}, fig, kFigure,
                                                Anchor::Middle, false, dim),
                                   {leader, head}});
            }
        }
        // The measured point is where the chosen leader touches the arc.
        radius_dims.push_back({dim, static_cast<int>(pending.size())});
        pending.push_back(std::move(options));
    }

    // Places every figure in turn: the first of its places whose box
    // meets no line and no figure placed before, and whose lines cross no
    // figure placed before.
    void place_figures() {
        std::vector<Box> placed;
        std::vector<int> choice(pending.size(), 0);
        for (size_t i = 0; i < pending.size(); ++i) {
            const std::vector<Placement>& options = pending[i];
            size_t pick = 0;
            for (size_t j = 0; j < options.size(); ++j) {
                if (clear(options[j], placed)) {
                    pick = j;
                    break;
                }
            }
            choice[i] = static_cast<int>(pick);
            const Placement& p = options[pick];
            for (const Element& l : p.lines) elements.push_back(l);
            elements.push_back(p.text);
            placed.push_back(text_box(p.text));
        }
        for (auto [dim, index] : radius_dims) {
            const Placement& p = pending[static_cast<size_t>(index)]
                                        [static_cast<size_t>(choice[static_cast<size_t>(index)])];
            dimensions[static_cast<size_t>(dim)].to = p.lines.front().pts.front();
        }
        pending.clear();
    }

  private:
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

    std::vector<std::vector<Placement>> pending;
    std::vector<std::pair<int, int>> radius_dims;
};

// ---- the drive ------------------------------------------------------------------------

// The drive's dimensions as the drawing uses them [mm], from the record.
struct Drive {
    double a, da1, d1, df1, b1, px1, alpha, da2, d2, dw2, df2, dae2, b2, rk2;
    explicit Drive(const Design& d)
        : a(d.a),
          da1(d.da1),
          d1(d.d1),
          df1(d.df1),
          b1(d.b1),
          px1(d.px1),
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

// The arcs of the circle about c of radius r that lie outside the box
// (angle intervals in degrees); the whole circle when none of it is inside.
std::vector<std::pair<double, double>> outside_box(Pt c, double r, const Box& b) {
    std::vector<double> cuts;
    for (double x : {b.x0, b.x1}) {
        const double dx = x - c.x;
        if (std::fabs(dx) >= r) continue;
        const double dy = std::sqrt(r * r - dx * dx);
        for (double y : {c.y - dy, c.y + dy})
            if (y >= b.y0 && y <= b.y1) cuts.push_back(angle_of(c, {x, y}));
    }
    for (double y : {b.y0, b.y1}) {
        const double dy = y - c.y;
        if (std::fabs(dy) >= r) continue;
        const double dx = std::sqrt(r * r - dy * dy);
        for (double x : {c.x - dx, c.x + dx})
            if (x >= b.x0 && x <= b.x1) cuts.push_back(angle_of(c, {x, y}));
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::pair<double, double>> arcs;
    if (cuts.empty()) {
        if (!inside(b, arc_point(c, r, 0))) arcs.push_back({0, 360});
        return arcs;
    }
    for (size_t i = 0; i < cuts.size(); ++i) {
        const double t0 = cuts[i];
        const double t1 = i + 1 < cuts.size() ? cuts[i + 1] : cuts[0] + 360;
        if (t1 - t0 < 1e-9) continue;
        if (!inside(b, arc_point(c, r, (t0 + t1) / 2))) arcs.push_back({t0, t1});
    }
    return arcs;
}

// The outline split where it enters and leaves the circle about c of
// radius r: the parts outside drawn as the visible stroke, those inside as
// hidden outline.
void split_by_circle(View& v, const std::vector<Pt>& outline, Pt c, double r) {
    std::vector<Pt> run;
    bool run_inside = false;
    const auto in = [&](Pt p) { return std::hypot(p.x - c.x, p.y - c.y) < r; };
    const auto flush = [&] {
        if (run.size() >= 2)
            v.path(run, run_inside ? Layer::Hidden : Layer::Outline,
                   run_inside ? Stroke::Hidden : Stroke::Wide);
        run.clear();
    };
    std::vector<Pt> pts = outline;
    pts.push_back(outline.front());
    run.push_back(pts[0]);
    run_inside = in(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i) {
        const Pt p = pts[i - 1], q = pts[i];
        // Crossings of the segment with the circle, in order along it.
        const double dx = q.x - p.x, dy = q.y - p.y;
        const double A = dx * dx + dy * dy;
        const double B = 2 * (dx * (p.x - c.x) + dy * (p.y - c.y));
        const double C = (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) - r * r;
        const double disc = B * B - 4 * A * C;
        std::vector<double> ts;
        if (A > 0 && disc > 0) {
            for (double t : {(-B - std::sqrt(disc)) / (2 * A), (-B + std::sqrt(disc)) / (2 * A)})
                if (t > 1e-9 && t < 1 - 1e-9) ts.push_back(t);
        }
        for (double t : ts) {
            const Pt x{p.x + dx * t, p.y + dy * t};
            run.push_back(x);
            flush();
            run.push_back(x);
            run_inside = !run_inside;
        }
        run.push_back(q);
    }
    flush();
}

// Points of an arc of radius r about c, on the side of c given by dir (+1
// down the sheet, -1 up), limited to |x - c.x| <= half.
std::vector<Pt> arc_across(Pt c, double r, int dir, double half, bool right_to_left = false) {
    std::vector<Pt> pts;
    if (r <= 0) return pts;
    const double t0 = std::asin(std::min(1.0, half / r));
    constexpr int kSteps = 32;
    for (int i = 0; i <= kSteps; ++i) {
        double t = -t0 + 2 * t0 * i / kSteps;
        if (right_to_left) t = -t;
        pts.push_back({c.x + r * std::sin(t), c.y + dir * r * std::cos(t)});
    }
    return pts;
}

// The arc about c of radius r on the side dir (+1 down the sheet) across
// |x - c.x| <= half, as an arc element's angles.
std::pair<double, double> arc_angles(double r, int dir, double half) {
    const double t = std::asin(std::min(1.0, half / r)) / kDegree;
    const double mid = dir > 0 ? 270 : 90;
    return {mid - t, mid + t};
}

// ---- the view along the wheel axis ------------------------------------------------------
// The wheel centre at the origin, the worm axis at y = s a k.

View front_view(const Design& d, const Drive& g, double k, int s) {
    View v;
    const Pt w{0, 0};
    const double ya = s * g.a * k;
    const double half = g.b1 / 2 * k;
    const double x0 = -half, x1 = half;
    const double tip = g.da1 / 2 * k;
    const Box worm{x0, std::min(ya - tip, ya + tip), x1, std::max(ya - tip, ya + tip)};

    // The wheel: outer diameter as its outline, throat and root circles
    // narrow, reference and rolling circles as reference lines; the parts
    // behind the worm are not seen.
    const struct {
        double diameter;
        Layer layer;
        Stroke stroke;
    } circles[] = {{g.dae2, Layer::Outline, Stroke::Wide},
                   {g.da2, Layer::Outline, Stroke::Narrow},
                   {g.d2, Layer::Centre, Stroke::Chain},
                   {g.dw2, Layer::Centre, Stroke::Chain},
                   {g.df2, Layer::Outline, Stroke::Narrow}};
    for (const auto& ci : circles) {
        const double r = ci.diameter / 2 * k;
        for (auto [t0, t1] : outside_box(w, r, worm)) {
            if (t1 - t0 >= 360) {
                v.circle(w, r, ci.layer, ci.stroke);
            } else {
                v.arc(w, r, t0, t1, ci.layer, ci.stroke);
            }
        }
    }
    const double wheel_end = g.dae2 / 2 * k + kCentreOver;
    v.line({-wheel_end, 0}, {wheel_end, 0}, Layer::Centre, Stroke::Chain);
    // The wheel's vertical centre line, its middle plane, runs on through
    // the worm to just beyond it.
    v.line({0, -s * wheel_end}, {0, ya + s * (tip + kCentreOver)}, Layer::Centre, Stroke::Chain);

    // The worm in front of the wheel: its tip line on the wheel's side and
    // ends, the thread's outline in the axial section on the side away
    // from the wheel, the reference and root lines and its axis.
    std::vector<double> us{-g.b1 / 2, g.b1 / 2};
    if (g.px1 > 0) {
        const double slope = std::tan(g.alpha);
        const double t_tip = std::max(0.0, g.px1 / 4 - (g.da1 - g.d1) / 2 * slope);
        const double t_root = std::min(g.px1 / 2, g.px1 / 4 + (g.d1 - g.df1) / 2 * slope);
        const int n = static_cast<int>(std::ceil(g.b1 / 2 / g.px1)) + 1;
        for (int j = -n; j <= n; ++j) {
            for (double t : {-t_root, -t_tip, t_tip, t_root}) {
                const double u = j * g.px1 + t;
                if (std::fabs(u) < g.b1 / 2) us.push_back(u);
            }
        }
    }
    std::sort(us.begin(), us.end());
    std::vector<Pt> thread;
    for (double u : us) thread.push_back({u * k, ya + s * g.thread_height(u) * k});
    const double near = ya - s * tip;
    std::vector<Pt> outline = thread;
    outline.push_back({x1, near});
    outline.push_back({x0, near});
    v.path(outline, Layer::Outline, Stroke::Wide, true);
    for (int side : {-1, 1}) {
        const double yr = ya + side * g.d1 / 2 * k;
        v.line({x0 - kCentreOver, yr}, {x1 + kCentreOver, yr}, Layer::Centre, Stroke::Chain);
        const double yf = ya + side * g.df1 / 2 * k;
        v.line({x0, yf}, {x1, yf}, Layer::Outline, Stroke::Narrow);
    }
    v.line({x0 - 2 * kCentreOver, ya}, {x1 + 2 * kCentreOver, ya}, Layer::Centre, Stroke::Chain);

    // Centre distance, left of both, from the two axes carried on.
    const double xa = -std::max(g.dae2, g.b1) / 2 * k - kDimStep;
    v.linear("a", d.a, num(d.a), {xa, 0}, {xa, ya}, {-wheel_end, 0}, {x0 - 2 * kCentreOver, ya},
             false);

    // Axial pitch between the leading flanks of two threads on the
    // reference line, clear of the wheel's centre line: the last whole
    // pitch within the worm's right half.
    if (g.px1 > 0) {
        const double y_ref = ya + s * g.d1 / 2 * k;
        double uL = g.px1 * std::floor((g.b1 / 2 + g.px1 / 4) / g.px1) - g.px1 * 1.25;
        if (uL < -g.px1 / 4) uL = -g.px1 / 4;
        const double y_px = ya + s * (tip + kDimStep);
        v.linear("px1", d.px1, figure(d.px1), {uL * k, y_px}, {(uL + g.px1) * k, y_px},
                 {uL * k, y_ref}, {(uL + g.px1) * k, y_ref}, false);
    }
    v.linear("b1", d.b1, figure(d.b1), {x0, ya + s * (tip + 2 * kDimStep)},
             {x1, ya + s * (tip + 2 * kDimStep)}, thread.front(), thread.back());

    // The wheel's diameters on the side away from the worm, the smallest
    // nearest.
    const struct {
        const char* key;
        float value;
    } diameters[] = {{"df2", d.df2}, {"d2", d.d2}, {"da2", d.da2}, {"dae2", d.dae2}};
    for (int i = 0; i < 4; ++i) {
        const double r = diameters[i].value / 2.0 * k;
        const double y = -s * (g.dae2 / 2 * k + kDimStep * (i + 1));
        v.linear(diameters[i].key, diameters[i].value, "\u2300" + figure(diameters[i].value),
                 {-r, y}, {r, y}, {-r, 0}, {r, 0});
    }
    v.place_figures();
    return v;
}

// ---- the view along the worm axis ---------------------------------------------------------
// The worm's vertical centre line at x = 0, the wheel axis at y = 0.

View side_view(const Design& d, const Drive& g, double k, int s) {
    View v;
    const Pt c{0, s * g.a * k};       // worm axis
    const Pt c_far{0, -s * g.a * k};  // the throat's centre on the far side
    const double rim = g.b2 / 2 * k;
    const double outer = g.dae2 / 2 * k;
    const double tip = g.da1 / 2 * k;

    // The wheel's rim of width b2: outer diameter cut by the throat, whose
    // circle about the worm axis has the radius rk2, on both sides of the
    // wheel axis.  Within the worm's tip circle the worm hides it.
    const double z0 = g.throat_half_width() * k;
    std::vector<Pt> rim_outline{{-rim, -s * outer}, {-rim, s * outer}, {-z0, s * outer}};
    for (const Pt& p : arc_across(c, g.rk2 * k, -s, z0)) rim_outline.push_back(p);
    rim_outline.push_back({z0, s * outer});
    rim_outline.push_back({rim, s * outer});
    rim_outline.push_back({rim, -s * outer});
    rim_outline.push_back({z0, -s * outer});
    for (const Pt& p : arc_across(c_far, g.rk2 * k, s, z0, true)) rim_outline.push_back(p);
    rim_outline.push_back({-z0, -s * outer});
    split_by_circle(v, rim_outline, c, tip);
    // The wheel's reference and root lines in this section on the far
    // side, arcs about the throat's centre across the face width (on the
    // worm's side the worm covers them).
    {
        const double rr = (g.a - g.d2 / 2) * k, rf = (g.a - g.df2 / 2) * k;
        if (rr > 0) {
            auto [t0, t1] = arc_angles(rr, s, rim);
            v.arc(c_far, rr, t0, t1, Layer::Centre, Stroke::Chain);
        }
        if (rf > 0) {
            auto [t0, t1] = arc_angles(rf, s, rim);
            v.arc(c_far, rf, t0, t1, Layer::Outline, Stroke::Narrow);
        }
    }
    v.line({-rim - kCentreOver, 0}, {rim + kCentreOver, 0}, Layer::Centre, Stroke::Chain);

    // The worm's circles and centre lines.
    v.circle(c, tip, Layer::Outline, Stroke::Wide);
    v.circle(c, g.d1 / 2 * k, Layer::Centre, Stroke::Chain);
    v.circle(c, g.df1 / 2 * k, Layer::Outline, Stroke::Narrow);
    v.line({-tip - kCentreOver, c.y}, {tip + kCentreOver, c.y}, Layer::Centre, Stroke::Chain);
    v.line({0, -s * (outer + kCentreOver)}, {0, c.y + s * (tip + kCentreOver)}, Layer::Centre,
           Stroke::Chain);

    // Face width on the far side.
    v.linear("b2", d.b2, figure(d.b2), {-rim, -s * (outer + kDimStep)},
             {rim, -s * (outer + kDimStep)}, {-rim, -s * outer}, {rim, -s * outer});

    // The worm's diameters to the right, the smallest nearest.
    const struct {
        const char* key;
        float value;
    } diameters[] = {{"df1", d.df1}, {"d1", d.d1}, {"da1", d.da1}};
    for (int i = 0; i < 3; ++i) {
        const double r = diameters[i].value / 2.0 * k;
        const double x = std::max(tip, rim) + kDimStep * (i + 1);
        v.linear(diameters[i].key, diameters[i].value, "\u2300" + figure(diameters[i].value),
                 {x, c.y + r}, {x, c.y - r}, {0, c.y + r}, {0, c.y - r});
    }

    // The throat radius: a short leader along a radius of the throat, out
    // through the rim beyond the worm's tip circle to a shoulder, on the
    // left of the middle plane first.
    const double throat = g.rk2 * k;
    if (throat > 0) {
        const double end = std::asin(std::min(1.0, z0 / throat)) / kDegree;  // from the middle
        const double up = s > 0 ? 90 : 270;  // from the worm axis towards the wheel
        std::vector<double> angles;
        for (double f : {0.5, 0.7, 0.3, 0.85, 0.15}) {
            angles.push_back(up + f * end);
            angles.push_back(up - f * end);
        }
        std::vector<double> reaches;
        for (double extra : {2.0, 4.0, 7.0, 11.0, 16.0, 22.0})
            reaches.push_back(std::max(0.0, tip - throat) + extra);
        v.radius("rk2", d.rk2, c, throat, angles, reaches);
    }
    v.place_figures();
    return v;
}

// ---- the sheet's blocks --------------------------------------------------------------------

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

void sheet_rect(std::vector<Element>& es, double x0, double y0, double x1, double y1) {
    Element e{Element::Path, Layer::Sheet, Stroke::Frame};
    e.pts = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    e.closed = true;
    es.push_back(std::move(e));
}

std::string name_of(int16_t k, int group) {
    const std::string label = choice_text(k, group);
    return label.empty() ? std::string("?") : label;
}

constexpr Box kTableBox{kFrameR - kTableW, kFrameT, kFrameR, kFrameT + kTableRow* kTableRows};
constexpr Box kTitleBox{kTitleX, kTitleY, kFrameR, kFrameB};

void gear_table(std::vector<Element>& es, const Design& d, const SheetInfo& info) {
    const std::string gamma = num(static_cast<double>(d.gamma) / rating_arith::kRadPerDegree);
    const std::string hand = hand_name(info.hand);
    // Label, worm, wheel; a row with the wheel's column empty and both
    // (both) spans the two columns.
    const struct {
        std::string label, worm, wheel;
        bool both;
    } rows[kTableRows] = {
        {kText.table_heading, kText.worm, kText.wheel, false},
        {kText.teeth, figure(d.z1), figure(d.z2), false},
        {kText.module, figure(d.m), "", true},
        {kText.quotient, figure(d.q), "", false},
        {kText.lead_angle, gamma, gamma, false},
        {kText.hand, hand, hand, false},
        {kText.flank_form, name_of(d.flank_form, 2), "", true},
        {kText.pressure_angle, figure(d.alpha_0), "", true},
        {kText.shift, "0", figure(d.x), false},
        {kText.reference_diameter, figure(d.d1), figure(d.d2), false},
        {kText.centre_distance, num(d.a), "", true},
        {kText.ratio, figure(d.i_act), "", true},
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

void title_block(std::vector<Element>& es, const Design& d, const SheetInfo& info,
                 const Scale& scale) {
    const double x0 = kTitleBox.x0, x1 = kTitleBox.x1;
    const double half = (kTitleW - kSymbolW) / 2;
    sheet_rect(es, x0, kTitleBox.y0, x1, kTitleBox.y1);
    cell_text(es, x0, kTitleBox.y0, kTitleW, kTitleHead,
              info.title.empty() ? kText.heading : info.title, kFigure, true);
    const std::string version = std::string("teklor ") + TEKLOR_VERSION;
    const struct {
        std::string left, right;
        bool symbol;  // the projection symbol's column on the right
    } rows[kTitleRows] = {
        {kText.number + info.number, kText.date + info.date, true},
        {kText.scale + scale_text(scale), std::string(kText.sheet_size) + "A4", true},
        {kText.worm_material + name_of(d.worm_mat, 0), "", false},
        {kText.wheel_material + name_of(d.wheel_mat, 1), "", false},
        {version, kText.units, false},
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

// ---- placing the views ---------------------------------------------------------------------

struct Views {
    Scale scale{1, 1};
    View front, side;
    Pt wheel{0, 0};  // the wheel's centre on the sheet
    // Stays false when no scale gave a clear place and the last one is used.
    bool fits = false;
};

// Both views at scale k placed on the sheet clear of the frame and the two
// blocks: centred when they fit there, else against the frame's left
// side at the top, middle or bottom.  False when no place is clear.
bool place(Views& v) {
    // A view set exactly against a margin may miss it by rounding; without the slack it would be
    // refused.
    constexpr double kSlack = 1e-9;
    const Box fb = bounds(v.front.elements), sb = bounds(v.side.elements);
    const double width = fb.x1 - fb.x0 + kViewGap + sb.x1 - sb.x0;
    // One vertical shift serves both views, so that their axes stay level; the extremes are
    // therefore taken over both.
    const double top = std::min(fb.y0, sb.y0), bottom = std::max(fb.y1, sb.y1);
    const double left_room = kFrameL + kMargin, right_room = kFrameR - kMargin;
    const double top_room = kFrameT + kMargin, bottom_room = kFrameB - kMargin;
    // These are positions for the front view's left edge, while ys holds shifts, with top or
    // bottom already subtracted.
    const double xs[] = {left_room + (right_room - left_room - width) / 2, left_room};
    const double ys[] = {top_room + (bottom_room - top_room - (bottom - top)) / 2 - top,
                         top_room - top, bottom_room - bottom};
    const Box table = grown(kTableBox, kMargin), title = grown(kTitleBox, kMargin);
    for (double y : ys) {
        for (double x : xs) {
            const double fx = x - fb.x0;
            // Puts the side view's left edge one gap beyond the front view's right edge. With the
            // front at -40..50, the side starting at -30 and x = 30, fx is 70 and the front ends
            // at 120; sx is 150 plus the gap, so the side starts at 120 plus the gap.
            const double sx = x + fb.x1 - fb.x0 + kViewGap - sb.x0;
            bool ok = true;
            for (Box b : {Box{fb.x0 + fx, fb.y0 + y, fb.x1 + fx, fb.y1 + y},
                          Box{sb.x0 + sx, sb.y0 + y, sb.x1 + sx, sb.y1 + y}}) {
                // Each view is tested by its own box, not by one box around both, so a block may
                // reach into the space that the shorter view leaves free.
                ok = ok && b.x0 >= left_room - kSlack && b.x1 <= right_room + kSlack &&
                     b.y0 >= top_room - kSlack && b.y1 <= bottom_room + kSlack && !b.meets(table) &&
                     !b.meets(title);
            }
            if (!ok) continue;
            // Nothing is moved before a place is found, so a failed call leaves the views as they
            // were built.
            translate(v.front.elements, fx, y);
            translate(v.side.elements, sx, y);
            for (auto* view : {&v.front, &v.side}) {
                const double dx = view == &v.front ? fx : sx;
                for (Dimension& dim : view->dimensions) {
                    dim.from = {dim.from.x + dx, dim.from.y + y};
                    dim.to = {dim.to.x + dx, dim.to.y + y};
                }
            }
            v.wheel = {fx, y};
            return true;
        }
    }
    return false;
}

Views views_of(const Design& d) {
    const Drive g(d);
    const int s = d.layout == 2 ? -1 : 1;  // worm below the wheel (layout 1) is drawn below it
    Views v;
    // The first scale that place accepts wins, so the order of kScales decides the result and the
    // largest has to come first.
    for (const Scale& sc : kScales) {
        v.scale = sc;
        v.front = front_view(d, g, sc.factor(), s);
        v.side = side_view(d, g, sc.factor(), s);
        if (place(v)) {
            v.fits = true;
            return v;
        }
    }
    // The smallest scale, from the frame's upper left corner, whatever it
    // leaves.
    const Box fb = bounds(v.front.elements);
    translate(v.front.elements, kFrameL + kMargin - fb.x0, kFrameT + kMargin - fb.y0);
    translate(v.side.elements, kFrameL + kMargin + fb.x1 - fb.x0 + kViewGap,
              kFrameT + kMargin - fb.y0);
    v.wheel = {kFrameL + kMargin - fb.x0, kFrameT + kMargin - fb.y0};
    return v;
}

}  // namespace

std::string sheet_number(double v, int decimals) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point can only be last once the zeros are gone. With three decimals 12.500 becomes 12.5,
    // 40.000 becomes 40, and -0.0004 goes through -0.000 and -0 to 0.
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string hand_name(Hand h) {
    return h == Hand::Left ? kText.left : kText.right;
}

Box text_box(const Element& t) {
    const double w = text_width(t.text, t.height);
    // Offset from the anchor to the start of the text along its reading direction. A
    // middle-anchored text 10 wide and 3.5 high at (100, 50) has lo = -5 and covers x 95..105, y
    // 46.675..50.84; vertical, it covers x 96.675..100.84, y 45..55.
    const double lo = t.anchor == Anchor::Start ? 0 : t.anchor == Anchor::Middle ? -w / 2 : -w;
    const double up = 0.95 * t.height, down = 0.24 * t.height;
    const Pt p = t.pts.empty() ? Pt{0, 0} : t.pts[0];
    if (t.vertical)  // reading upwards: along -y, its top towards -x
        return {p.x - up, p.y - lo - w, p.x + down, p.y - lo};
    return {p.x + lo, p.y - up, p.x + lo + w, p.y + down};
}

// Returns steps + 1 points with both ends included, so a circle's last point falls on its first.
// The step count is a divisor and must be at least 1.
std::vector<Pt> arc_points(const Element& e, int steps) {
    std::vector<Pt> pts;
    const double a0 = e.kind == Element::Circle ? 0 : e.a0;
    const double a1 = e.kind == Element::Circle ? 360 : e.a1;
    for (int i = 0; i <= steps; ++i) pts.push_back(arc_point(e.c, e.r, a0 + (a1 - a0) * i / steps));
    return pts;
}

bool element_meets(const Element& e, const Box& b) {
    switch (e.kind) {
        case Element::Text:
            return text_box(e).meets(b);
        case Element::Path:
            return path_meets(e.pts, e.closed, b);
        case Element::Arrow:
            // The tip is read directly, so an arrow must have its points set.
            return path_meets(e.pts, true, b) || inside(b, e.pts[0]);
        case Element::Circle:
        case Element::Arc: {
            // Nearest and farthest points of the box from the centre
            // against the radius, then the angles for an arc.
            const double nx = std::clamp(e.c.x, b.x0, b.x1), ny = std::clamp(e.c.y, b.y0, b.y1);
            // Zero when the centre lies in the box. Only the line counts, not the disc: with
            // radius 10 about (0,0) a box 6..8 both ways has near 8.49 and far 11.31 and is met,
            // while a box 2..4 has far 5.66 and lies wholly within.
            const double near = std::hypot(nx - e.c.x, ny - e.c.y);
            const double fx = std::max(std::fabs(b.x0 - e.c.x), std::fabs(b.x1 - e.c.x));
            const double fy = std::max(std::fabs(b.y0 - e.c.y), std::fabs(b.y1 - e.c.y));
            if (near > e.r || std::hypot(fx, fy) < e.r) return false;
            if (e.kind == Element::Circle) return true;
            // Chords of about 0.35 mm: 90 degrees at radius 50 gives 225 steps over 78.5 mm. Short
            // arcs still get 16.
            const int steps = std::max(16, static_cast<int>((e.a1 - e.a0) * e.r / 20));
            return path_meets(arc_points(e, steps), false, b);
        }
    }
    return false;
}

Sheet drive_sheet(const Design& d, const SheetInfo& info) {
    Views v = views_of(d);
    Sheet sheet;
    sheet.scale = v.scale;
    sheet.origin = v.wheel;
    sheet.caption = std::string(kText.caption) + ", a = " + num(d.a) + " mm, z1 = " + figure(d.z1) +
                    ", z2 = " + figure(d.z2) + ", " + scale_text(v.scale);
    sheet_rect(sheet.elements, kFrameL, kFrameT, kFrameR, kFrameB);
    for (View* view : {&v.front, &v.side}) {
        const int base = static_cast<int>(sheet.dimensions.size());
        for (Element& e : view->elements) {
            if (e.dimension >= 0) e.dimension += base;
            sheet.elements.push_back(std::move(e));
        }
        for (Dimension& dim : view->dimensions) sheet.dimensions.push_back(std::move(dim));
    }
    gear_table(sheet.elements, d, info);
    title_block(sheet.elements, d, info, v.scale);
    return sheet;
}

}  // namespace teklor::cli
