#include "cli/drawing_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

#include "cli/cli_writers.h"
#include "model/arith.h"
#include "model/reference.h"

namespace teklor::cli {

namespace {

// ---- the sheet ------------------------------------------------------------------
// A4 landscape; the frame leaves 20 mm for filing on the left, 10 mm
// elsewhere; the title block stands in the frame's lower right corner.
constexpr double kSheetW = 297, kSheetH = 210;
constexpr double kFrameL = 20, kFrameT = 10, kFrameR = 287, kFrameB = 200;
constexpr double kTitleW = 130, kTitleRow = 5;
constexpr int kTitleRows = 8;
constexpr double kTitleH = kTitleRow * kTitleRows;
constexpr double kTitleX = kFrameR - kTitleW, kTitleY = kFrameB - kTitleH;
constexpr double kMargin = 4;    // between the views and the frame or title block
constexpr double kViewGap = 25;  // between the two views
constexpr double kDimStep = 7;   // from an outline to its first dimension line and between lines
constexpr double kFigure = 3.5;  // height of the dimension figures
constexpr double kLabel = 2.5;   // height of the title block's texts
constexpr double kGap = 1;       // between an outline and its extension line
constexpr double kOver = 1.5;    // extension line beyond its dimension line
constexpr double kArrow = 3;     // arrowhead length
constexpr double kArrowHalf = 0.5;
constexpr double kCentreOver = 3;  // centre lines beyond the outline

// Line kinds: thick continuous for visible outlines, thin continuous for
// dimension, extension and root lines, thin long-dash dot for centre and
// reference lines, thin long-dash double dot for the rolling circle.
constexpr const char* kThick =
    R"(fill="none" stroke="#000" stroke-width="0.5" stroke-linejoin="round")";
constexpr const char* kThin = R"(fill="none" stroke="#000" stroke-width="0.25")";
constexpr const char* kCentre =
    R"(fill="none" stroke="#000" stroke-width="0.25" stroke-dasharray="6 1 0.5 1")";
constexpr const char* kRolling =
    R"(fill="none" stroke="#000" stroke-width="0.25" stroke-dasharray="6 1 0.5 1 0.5 1")";
constexpr const char* kFrame = R"(fill="none" stroke="#000" stroke-width="0.7")";

constexpr Scale kScales[] = {{5, 1}, {2, 1},  {1, 1},  {1, 2},  {1, 2.5},
                             {1, 5}, {1, 10}, {1, 20}, {1, 50}, {1, 100}};

struct Pt {
    double x, y;
};

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

// A dimension figure: the stored value to three decimals at most.
std::string figure(float v) {
    return num(static_cast<double>(v));
}

std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Width of a text of the given height: characters (not bytes) at about
// 0.6 of the height each.
double text_width(const std::string& s, double height) {
    double chars = 0;
    for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
    return chars * 0.6 * height;
}

class Svg {
  public:
    std::string out;

    void line(Pt a, Pt b, const char* kind) {
        out += "<line x1=\"" + num(a.x) + "\" y1=\"" + num(a.y) + "\" x2=\"" + num(b.x) +
               "\" y2=\"" + num(b.y) + "\" " + kind + "/>\n";
    }
    void polyline(const std::vector<Pt>& pts, const char* kind, bool closed = false) {
        out += closed ? "<polygon points=\"" : "<polyline points=\"";
        for (size_t i = 0; i < pts.size(); ++i) {
            if (i > 0) out += ' ';
            out += num(pts[i].x) + "," + num(pts[i].y);
        }
        out += std::string("\" ") + kind + "/>\n";
    }
    void circle(Pt c, double r, const char* kind) {
        out += "<circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"" + num(r) + "\" " +
               kind + "/>\n";
    }
    void rect(Pt corner, double w, double h, const char* kind) {
        out += "<rect x=\"" + num(corner.x) + "\" y=\"" + num(corner.y) + "\" width=\"" + num(w) +
               "\" height=\"" + num(h) + "\" " + kind + "/>\n";
    }
    // Text with its baseline at p; vertical text reads from the right.
    void text(Pt p, const std::string& s, double height, const char* anchor, bool vertical = false,
              bool bold = false) {
        out += "<text x=\"" + num(p.x) + "\" y=\"" + num(p.y) + "\" font-size=\"" + num(height) +
               "\" text-anchor=\"" + anchor + "\"";
        if (bold) out += " font-weight=\"bold\"";
        if (vertical) out += " transform=\"rotate(-90 " + num(p.x) + " " + num(p.y) + ")\"";
        out += ">" + escaped(s) + "</text>\n";
    }
    // A filled arrowhead with its tip at tip, pointing along the unit
    // vector dir.
    void arrow(Pt tip, Pt dir) {
        const Pt base{tip.x - dir.x * kArrow, tip.y - dir.y * kArrow};
        const Pt side{-dir.y * kArrowHalf, dir.x * kArrowHalf};
        out += "<polygon points=\"" + num(tip.x) + "," + num(tip.y) + " " + num(base.x + side.x) +
               "," + num(base.y + side.y) + " " + num(base.x - side.x) + "," +
               num(base.y - side.y) + "\" fill=\"#000\" stroke=\"none\"/>\n";
    }
    void open_dimension(const char* key) {
        out += std::string("<g class=\"dimension\" data-key=\"") + key + "\">\n";
    }
    void close_group() { out += "</g>\n"; }
};

// A dimension line from a to b with arrows at both ends: inside when there
// is room for them, else outside pointing in.
void dimension_line(Svg& svg, Pt a, Pt b) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len <= 0) return;
    const Pt u{(b.x - a.x) / len, (b.y - a.y) / len};
    if (len >= 2 * kArrow + 1) {
        svg.line(a, b, kThin);
        svg.arrow(a, {-u.x, -u.y});
        svg.arrow(b, u);
    } else {
        const double out = kArrow + 2;
        svg.line({a.x - u.x * out, a.y - u.y * out}, {b.x + u.x * out, b.y + u.y * out}, kThin);
        svg.arrow(a, u);
        svg.arrow(b, {-u.x, -u.y});
    }
}

// Horizontal dimension between x1 and x2 on the line at y, its extension
// lines from the object's points at from1 and from2 (with a gap when
// gapped); the figure above the line.
void horizontal_dimension(Svg& svg, const char* key, const std::string& label, double x1, double x2,
                          double y, double from1, double from2, bool gapped = true) {
    svg.open_dimension(key);
    for (auto [x, from] : {std::pair{x1, from1}, std::pair{x2, from2}}) {
        const double dir = y > from ? 1 : -1;
        svg.line({x, from + (gapped ? dir * kGap : 0)}, {x, y + dir * kOver}, kThin);
    }
    dimension_line(svg, {x1, y}, {x2, y});
    svg.text({(x1 + x2) / 2, y - 1}, label, kFigure, "middle");
    svg.close_group();
}

// Vertical dimension between y1 and y2 on the line at x, its extension
// lines from the object's points at from1 and from2; the figure on the
// line's left, reading from the right.
void vertical_dimension(Svg& svg, const char* key, const std::string& label, double y1, double y2,
                        double x, double from1, double from2, bool gapped = true) {
    svg.open_dimension(key);
    for (auto [y, from] : {std::pair{y1, from1}, std::pair{y2, from2}}) {
        const double dir = x > from ? 1 : -1;
        svg.line({from + (gapped ? dir * kGap : 0), y}, {x + dir * kOver, y}, kThin);
    }
    dimension_line(svg, {x, y1}, {x, y2});
    svg.text({x - 1, (y1 + y2) / 2}, label, kFigure, "middle", true);
    svg.close_group();
}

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

// Extents of a view about its centre [mm on paper]: u across, v along the
// line from the wheel centre towards the worm axis.
struct Extent {
    double u_min, u_max, v_min, v_max;
};

struct Layout {
    double k;       // paper per drive length
    int s;          // +1: worm below the wheel on the sheet, -1 above
    double wx, wy;  // wheel centre in the view along the wheel axis
    double sx;      // centre line of the view along the worm axis
    Extent front, side;
};

std::string radius_label(const Drive& g) {
    return "R" + num(g.rk2);
}

Extent front_extent(const Drive& g, double k) {
    const double half = std::max(g.dae2, g.b1) / 2 * k;
    return {-(half + 10 + kFigure + 2), std::max(g.dae2 / 2 * k + kCentreOver, g.b1 / 2 * k + 4),
            -(g.dae2 / 2 * k + 4 * kDimStep + kFigure + 1),
            g.a * k + g.da1 / 2 * k + 2 * kDimStep + kFigure + 1};
}

double radius_shoulder(const Drive& g) {
    return text_width(radius_label(g), kFigure) + 2;
}

Extent side_extent(const Drive& g, double k) {
    const double worm = g.da1 / 2 * k;
    const double rim = g.b2 / 2 * k;
    return {-std::max({rim + kCentreOver + radius_shoulder(g), worm + kCentreOver}),
            std::max(worm, rim) + 3 * kDimStep + kOver, -(g.dae2 / 2 * k + kDimStep + kFigure + 1),
            g.a * k + worm + kCentreOver};
}

struct Box {
    double x0, y0, x1, y1;
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Box box_of(const Extent& e, double cx, double wy, int s) {
    const double ya = wy + s * e.v_min, yb = wy + s * e.v_max;
    return {cx + e.u_min, std::min(ya, yb), cx + e.u_max, std::max(ya, yb)};
}

// The views placed at scale k, in the middle of the frame when they fit
// there, else from its upper left corner; false when they leave the frame
// or meet the title block either way.
bool place(const Drive& g, double k, int s, Layout& l) {
    constexpr double kSlack = 1e-9;  // rounding of the placement itself
    l.k = k;
    l.s = s;
    l.front = front_extent(g, k);
    l.side = side_extent(g, k);
    const double v_min = std::min(l.front.v_min, l.side.v_min);
    const double v_max = std::max(l.front.v_max, l.side.v_max);
    const double width = l.front.u_max - l.front.u_min + kViewGap + l.side.u_max - l.side.u_min;
    const double height = v_max - v_min;
    const double room_w = kFrameR - kFrameL - 2 * kMargin;
    const double room_h = kFrameB - kFrameT - 2 * kMargin;
    const Box title{kTitleX - kMargin, kTitleY - kMargin, kFrameR, kFrameB};
    for (bool centred : {true, false}) {
        const double left = kFrameL + kMargin + (centred ? (room_w - width) / 2 : 0);
        const double top = kFrameT + kMargin + (centred ? (room_h - height) / 2 : 0);
        l.wy = top + (s > 0 ? -v_min : v_max);
        l.wx = left - l.front.u_min;
        l.sx = l.wx + l.front.u_max + kViewGap - l.side.u_min;
        bool fits = true;
        for (const Box& b : {box_of(l.front, l.wx, l.wy, s), box_of(l.side, l.sx, l.wy, s)}) {
            fits = fits && b.x0 >= kFrameL + kMargin - kSlack &&
                   b.y0 >= kFrameT + kMargin - kSlack && b.x1 <= kFrameR - kMargin + kSlack &&
                   b.y1 <= kFrameB - kMargin + kSlack && !b.meets(title);
        }
        if (fits) return true;
    }
    return false;
}

// Worm below the wheel (layout 1) is drawn below it.
int worm_side(const Design& d) {
    return d.layout == 2 ? -1 : 1;
}

Layout layout_of(const Design& d, Scale& chosen) {
    const Drive g(d);
    Layout l{};
    for (const Scale& sc : kScales) {
        chosen = sc;
        if (place(g, sc.factor(), worm_side(d), l)) return l;
    }
    return l;  // the smallest scale, whatever it leaves
}

std::string scale_text(const Scale& s) {
    return std::to_string(s.paper) + ":" + num(s.drive);
}

// Points of an arc of radius r about c, on the side of c given by dir (+1
// down the sheet, -1 up), limited to |x - c.x| <= half.
std::vector<Pt> arc_points(Pt c, double r, int dir, double half, bool right_to_left = false) {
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

// ---- the view along the wheel axis ------------------------------------------------

void draw_front(Svg& svg, const Design& d, const Drive& g, const Layout& l) {
    const double k = l.k;
    const int s = l.s;
    const Pt w{l.wx, l.wy};
    const double ya = l.wy + s * g.a * k;  // worm axis
    // The wheel: outer diameter as its outline, throat, reference, rolling
    // and root circles.
    svg.circle(w, g.dae2 / 2 * k, kThick);
    svg.circle(w, g.da2 / 2 * k, kThin);
    svg.circle(w, g.d2 / 2 * k, kCentre);
    svg.circle(w, g.dw2 / 2 * k, kRolling);
    svg.circle(w, g.df2 / 2 * k, kThin);
    const double wheel_end = g.dae2 / 2 * k + kCentreOver;
    svg.line({l.wx - wheel_end, l.wy}, {l.wx + wheel_end, l.wy}, kCentre);

    // The worm in front of the wheel: its tip lines and ends, the thread's
    // outline in the axial section on the side away from the wheel, the
    // reference and root lines and its axis.
    const double half = g.b1 / 2 * k;
    const double x0 = l.wx - half, x1 = l.wx + half;
    const double tip = g.da1 / 2 * k;
    svg.rect({x0, std::min(ya - tip, ya + tip)}, 2 * half, 2 * tip, R"(fill="#fff" stroke="none")");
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
    for (double u : us) thread.push_back({l.wx + u * k, ya + s * g.thread_height(u) * k});
    const double near = ya - s * tip;
    std::vector<Pt> outline{thread.front()};
    outline.push_back({x0, near});
    outline.push_back({x1, near});
    outline.push_back(thread.back());
    svg.polyline(outline, kThick);
    svg.polyline(thread, kThick);
    for (int side : {-1, 1}) {
        const double yr = ya + side * g.d1 / 2 * k;
        svg.line({x0 - 2, yr}, {x1 + 2, yr}, kCentre);
        const double yf = ya + side * g.df1 / 2 * k;
        svg.line({x0, yf}, {x1, yf}, kThin);
    }
    svg.line({x0 - 4, ya}, {x1 + 4, ya}, kCentre);
    // The wheel's vertical centre line runs on through the worm.
    svg.line({l.wx, l.wy - s * wheel_end}, {l.wx, ya + s * (tip + kCentreOver)}, kCentre);

    // Centre distance, left of both.
    const double xa = l.wx - std::max(g.dae2, g.b1) / 2 * k - 10;
    vertical_dimension(svg, "a", num(d.a), l.wy, ya, xa, l.wx - wheel_end, x0 - 4, false);

    // Axial pitch and worm length beyond the thread's outline: the pitch
    // between the leading flanks of two threads on the reference line.
    const double y_px = ya + s * (tip + kDimStep);
    const double y_ref = ya + s * g.d1 / 2 * k;
    horizontal_dimension(svg, "px1", figure(d.px1), l.wx - g.px1 / 4 * k, l.wx + 3 * g.px1 / 4 * k,
                         y_px, y_ref, y_ref, false);
    horizontal_dimension(svg, "b1", figure(d.b1), x0, x1, ya + s * (tip + 2 * kDimStep),
                         thread.front().y, thread.back().y);

    // The wheel's diameters on the side away from the worm, the smallest
    // nearest.
    struct Diameter {
        const char* key;
        float value;
    };
    const Diameter diameters[] = {{"df2", d.df2}, {"d2", d.d2}, {"da2", d.da2}, {"dae2", d.dae2}};
    for (int i = 0; i < 4; ++i) {
        const double r = diameters[i].value / 2.0 * k;
        const double y = l.wy - s * (g.dae2 / 2 * k + kDimStep * (i + 1));
        horizontal_dimension(svg, diameters[i].key, "\u2300" + figure(diameters[i].value), l.wx - r,
                             l.wx + r, y, l.wy, l.wy);
    }
}

// ---- the view along the worm axis -------------------------------------------------

void draw_side(Svg& svg, const Design& d, const Drive& g, const Layout& l) {
    const double k = l.k;
    const int s = l.s;
    const double sx = l.sx;
    const Pt c{sx, l.wy + s * g.a * k};      // worm axis
    const Pt c_far{sx, l.wy - s * g.a * k};  // the throat's centre on the far side
    const double rim = g.b2 / 2 * k;
    const double outer = g.dae2 / 2 * k;

    // The wheel's rim of width b2: outer diameter cut by the throat, whose
    // circle about the worm axis has the radius rk2, on both sides of the
    // wheel axis.
    const double z0 = g.throat_half_width() * k;
    std::vector<Pt> rim_outline{
        {sx - rim, l.wy - s * outer}, {sx - rim, l.wy + s * outer}, {sx - z0, l.wy + s * outer}};
    for (const Pt& p : arc_points(c, g.rk2 * k, -s, z0)) rim_outline.push_back(p);
    rim_outline.push_back({sx + z0, l.wy + s * outer});
    rim_outline.push_back({sx + rim, l.wy + s * outer});
    rim_outline.push_back({sx + rim, l.wy - s * outer});
    rim_outline.push_back({sx + z0, l.wy - s * outer});
    for (const Pt& p : arc_points(c_far, g.rk2 * k, s, z0, true)) rim_outline.push_back(p);
    rim_outline.push_back({sx - z0, l.wy - s * outer});
    svg.polyline(rim_outline, kThick, true);
    // The wheel's reference and root circles in this section: arcs about
    // the worm axis across the face width.
    for (int side : {1, -1}) {
        const Pt centre = side > 0 ? c : c_far;
        svg.polyline(arc_points(centre, (g.a - g.d2 / 2) * k, -side * s, rim), kCentre);
        svg.polyline(arc_points(centre, (g.a - g.df2 / 2) * k, -side * s, rim), kThin);
    }
    svg.line({sx - rim - 4, l.wy}, {sx + rim + 4, l.wy}, kCentre);  // wheel axis

    // The worm's circles and centre lines.
    const double tip = g.da1 / 2 * k;
    svg.circle(c, tip, kThick);
    svg.circle(c, g.d1 / 2 * k, kCentre);
    svg.circle(c, g.df1 / 2 * k, kThin);
    svg.line({sx - tip - kCentreOver, c.y}, {sx + tip + kCentreOver, c.y}, kCentre);
    svg.line({sx, l.wy - s * (outer + kCentreOver)}, {sx, c.y + s * (tip + kCentreOver)}, kCentre);

    // Face width on the far side.
    horizontal_dimension(svg, "b2", figure(d.b2), sx - rim, sx + rim, l.wy - s * (outer + kDimStep),
                         l.wy - s * outer, l.wy - s * outer);

    // The worm's diameters to the right, the smallest nearest.
    struct Diameter {
        const char* key;
        float value;
    };
    const Diameter diameters[] = {{"df1", d.df1}, {"d1", d.d1}, {"da1", d.da1}};
    for (int i = 0; i < 3; ++i) {
        const double r = diameters[i].value / 2.0 * k;
        const double x = sx + std::max(tip, rim) + kDimStep * (i + 1);
        vertical_dimension(svg, diameters[i].key, "\u2300" + figure(diameters[i].value), c.y + r,
                           c.y - r, x, sx, sx);
    }

    // The throat radius: a leader on the radius through the middle of the
    // throat's left half, its arrow on the throat, out to a shoulder left
    // of the rim.
    const double throat = g.rk2 * k;
    if (throat > 0) {
        const double phi = std::max(0.2, std::asin(std::min(1.0, z0 / throat)) / 2);
        const Pt u{-std::sin(phi), -s * std::cos(phi)};
        const Pt p{c.x + u.x * throat, c.y + u.y * throat};
        const double reach = std::max((rim + kCentreOver) / std::sin(phi), throat + 5);
        const Pt q{c.x + u.x * reach, c.y + u.y * reach};
        const std::string label = radius_label(g);
        const double shoulder = radius_shoulder(g);
        svg.open_dimension("rk2");
        svg.polyline({p, q, {q.x - shoulder, q.y}}, kThin);
        svg.arrow(p, {-u.x, -u.y});
        svg.text({q.x - shoulder / 2, q.y - 1}, label, kFigure, "middle");
        svg.close_group();
    }
}

// ---- the title block ----------------------------------------------------------------

void draw_title(Svg& svg, const Design& d, const Scale& scale) {
    const auto name = [&](int16_t k, int group) {
        const std::string label = choice_label(k, group);
        return label.empty() ? std::string("?") : label;
    };
    const std::string degrees = num(static_cast<double>(d.gamma) / rating_arith::kRadPerDegree);
    const std::string rows[kTitleRows][2] = {
        {"CSIGAHAJTÁS", "teklor"},
        {"Csiga fogszám: z1 = " + figure(d.z1), "Csigakerék fogszám: z2 = " + figure(d.z2)},
        {"Átmérőhányados: q = " + figure(d.q), "Modul: m = " + figure(d.m) + " mm"},
        {"Profileltolástényező: x = " + figure(d.x), "Áttétel: i = " + figure(d.i_act)},
        {"Emelkedési szög: γ = " + degrees + "°", "Fogazat típusa: " + name(d.flank_form, 2)},
        {"Csiga anyaga: " + name(d.worm_mat, 0), ""},
        {"Csigakerék anyaga: " + name(d.wheel_mat, 1), ""},
        {"Méretarány: " + scale_text(scale), "A4, méretek mm-ben"},
    };
    svg.rect({kTitleX, kTitleY}, kTitleW, kTitleH, kFrame);
    for (int r = 0; r < kTitleRows; ++r) {
        const double top = kTitleY + r * kTitleRow;
        if (r > 0) svg.line({kTitleX, top}, {kFrameR, top}, kThin);
        const bool split = !rows[r][1].empty();
        if (split)
            svg.line({kTitleX + kTitleW / 2, top}, {kTitleX + kTitleW / 2, top + kTitleRow}, kThin);
        const double base = top + kTitleRow - 1.6;
        const double height = r == 0 ? kFigure : kLabel;
        svg.text({kTitleX + 1.5, base}, rows[r][0], height, "start", false, r == 0);
        if (split) svg.text({kTitleX + kTitleW / 2 + 1.5, base}, rows[r][1], height, "start");
    }
}

}  // namespace

Scale drawing_scale(const Design& d) {
    Scale s{1, 1};
    layout_of(d, s);
    return s;
}

std::string drive_drawing_svg(const Design& d) {
    Scale scale{1, 1};
    const Layout l = layout_of(d, scale);
    const Drive g(d);
    Svg svg;
    svg.out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg.out +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"297mm\" height=\"210mm\" "
        "viewBox=\"0 0 297 210\" font-family=\"DejaVu Sans, Arial, Helvetica, "
        "sans-serif\">\n";
    svg.out += "<title>" +
               escaped("Csigahajtás, a = " + num(d.a) + " mm, z1 = " + figure(d.z1) +
                       ", z2 = " + figure(d.z2) + ", " + scale_text(scale)) +
               "</title>\n";
    svg.rect({0, 0}, kSheetW, kSheetH, R"(fill="#fff" stroke="none")");
    svg.rect({kFrameL, kFrameT}, kFrameR - kFrameL, kFrameB - kFrameT, kFrame);
    draw_front(svg, d, g, l);
    draw_side(svg, d, g, l);
    draw_title(svg, d, scale);
    svg.out += "</svg>\n";
    return svg.out;
}

void write_check_svg(std::ostream& out, const CheckOutcome& o) {
    out << drive_drawing_svg(o.design);
}

void write_size_svg(std::ostream& out, const SizeOutcome& o) {
    out << drive_drawing_svg(o.design);
}

}  // namespace teklor::cli
