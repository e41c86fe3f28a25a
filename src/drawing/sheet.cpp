#include "drawing/sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "drawing/parts.h"

namespace teklor::cli {

namespace drawing {

std::string num(double v) {
    return sheet_number(v);
}

// A dimension figure: the stored value to three decimals at most.
std::string figure(float v) {
    return num(static_cast<double>(v));
}

std::string scale_text(const Scale& s) {
    return std::to_string(s.paper) + ":" + num(s.drive);
}

namespace {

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
    if ((c >= 'A' && c <= 'Z') || c == U'Á' || c == U'É' || c == U'Ö' || c == U'Ő' || c == U'Ü' ||
        c == U'Ű' || c == U'Ó' || c == U'Ú' || c == U'Í')
        return 0.78;
    return c < 0x80 ? 0.64 : 0.8;
}

}  // namespace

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

bool inside(const Box& b, Pt p) {
    return p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1;
}

namespace {

// Whether the segment pq meets the box (Liang-Barsky clipping).
bool segment_meets(Pt p, Pt q, const Box& b) {
    double t0 = 0, t1 = 1;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double ps[4] = {-dx, dx, -dy, dy};
    const double qs[4] = {p.x - b.x0, b.x1 - p.x, p.y - b.y0, b.y1 - p.y};
    for (int i = 0; i < 4; ++i) {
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
    if (closed && pts.size() > 2 && segment_meets(pts.back(), pts.front(), b)) return true;
    return pts.size() == 1 && inside(b, pts[0]);
}

}  // namespace

Pt arc_point(Pt c, double r, double degrees) {
    return {c.x + r * std::cos(degrees * kDegree), c.y - r * std::sin(degrees * kDegree)};
}

// The angle of p about c as the sheet is seen [degrees, 0..360).
double angle_of(Pt c, Pt p) {
    double t = std::atan2(c.y - p.y, p.x - c.x) / kDegree;
    if (t < 0) t += 360;
    return t;
}

namespace {

void translate(std::vector<Element>& es, double dx, double dy) {
    for (Element& e : es) {
        for (Pt& p : e.pts) p = {p.x + dx, p.y + dy};
        e.c = {e.c.x + dx, e.c.y + dy};
    }
}

Box bounds(const std::vector<Element>& es) {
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

}  // namespace

}  // namespace drawing

using namespace drawing;

namespace {

// ---- placing the views ---------------------------------------------------------------------

struct Views {
    Scale scale{1, 1};
    View front, side;
    Pt origin{0, 0};  // the sheet's origin at full size, as placed
    bool fits = false;
};

// Both views at scale k placed on the sheet clear of the frame and the two
// blocks: centred when they fit there, else against the frame's left
// side at the top, middle or bottom; a part's sheet tries them besides in
// the room left of the blocks and between them.  False when no place is
// clear.
bool place(Views& v, const Layout& l, bool part) {
    constexpr double kSlack = 1e-9;
    // A part drawn in one view has no side view: nothing beside the front.
    const bool alone = v.side.elements.empty();
    const Box fb = bounds(v.front.elements);
    const Box sb = alone ? Box{fb.x0, fb.y0, fb.x0 - kViewGap, fb.y0} : bounds(v.side.elements);
    const double width = fb.x1 - fb.x0 + kViewGap + sb.x1 - sb.x0;
    const double top = std::min(fb.y0, sb.y0), bottom = std::max(fb.y1, sb.y1);
    const double left_room = l.frame.x0 + kMargin, right_room = l.frame.x1 - kMargin;
    const double top_room = l.frame.y0 + kMargin, bottom_room = l.frame.y1 - kMargin;
    const double xs[] = {left_room + (right_room - left_room - width) / 2, left_room};
    const double ys[] = {top_room + (bottom_room - top_room - (bottom - top)) / 2 - top,
                         top_room - top, bottom_room - bottom};
    const Box table = grown(l.table, kMargin), title = grown(l.title, kMargin);
    std::vector<Pt> places;
    for (double y : ys)
        for (double x : xs) places.push_back({x, y});
    if (part) {
        const double left_of = std::min(table.x0, title.x0);
        const double x_left = left_room + (left_of - left_room - width) / 2;
        const double y_between = table.y1 + (title.y0 - table.y1 - (bottom - top)) / 2 - top;
        for (double y : {ys[0], y_between})
            for (double x : {x_left, xs[0]}) places.push_back({x, y});
    }
    for (const Pt& at : places) {
        {
            const double x = at.x, y = at.y;
            const double fx = x - fb.x0;
            const double sx = x + fb.x1 - fb.x0 + kViewGap - sb.x0;
            bool ok = true;
            std::vector<Box> boxes{{fb.x0 + fx, fb.y0 + y, fb.x1 + fx, fb.y1 + y}};
            if (!alone) boxes.push_back({sb.x0 + sx, sb.y0 + y, sb.x1 + sx, sb.y1 + y});
            for (const Box& b : boxes) {
                ok = ok && b.x0 >= left_room - kSlack && b.x1 <= right_room + kSlack &&
                     b.y0 >= top_room - kSlack && b.y1 <= bottom_room + kSlack && !b.meets(table) &&
                     !b.meets(title);
            }
            if (!ok) continue;
            translate(v.front.elements, fx, y);
            translate(v.side.elements, sx, y);
            for (auto* view : {&v.front, &v.side}) {
                const double dx = view == &v.front ? fx : sx;
                for (Dimension& dim : view->dimensions) {
                    dim.from = {dim.from.x + dx, dim.from.y + y};
                    dim.to = {dim.to.x + dx, dim.to.y + y};
                }
            }
            v.origin = {v.front.origin.x + fx, v.front.origin.y + y};
            return true;
        }
    }
    return false;
}

Views views_of(const Design& d, const SheetInfo& info, const Layout& l) {
    const Drive g(d);
    // Worm below the wheel (layout 1) is drawn below it; a part alone is
    // drawn as the worm below the wheel would be.
    const int s = d.layout == 2 && info.part == Part::Pair ? -1 : 1;
    Views v;
    for (const Scale& sc : kScales) {
        v.scale = sc;
        v.front = front_view(d, g, sc.factor(), s, info);
        v.side = side_view(d, g, sc.factor(), s, info);
        if (!v.front.crowded && !v.side.crowded && place(v, l, info.part != Part::Pair)) {
            v.fits = true;
            return v;
        }
    }
    // The smallest scale, from the frame's upper left corner, whatever it
    // leaves.
    const Box fb = bounds(v.front.elements);
    const Pt at{l.frame.x0 + kMargin - fb.x0, l.frame.y0 + kMargin - fb.y0};
    translate(v.front.elements, at.x, at.y);
    translate(v.side.elements, at.x + fb.x1 + kViewGap, at.y);
    v.origin = {v.front.origin.x + at.x, v.front.origin.y + at.y};
    return v;
}

}  // namespace

std::string sheet_number(double v, int decimals) {
    // printf's %.*f, exact and rounded half to even, without its format
    // parsing and locale: to_chars gives the same digits.
    char buf[48];
    const auto [end, fault] =
        std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed, decimals);
    if (fault == std::errc()) {
        *end = '\0';
    } else {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    }
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string hand_name(Hand h) {
    return text(h == Hand::Left ? Text::cli_drawing_left : Text::cli_drawing_right);
}

Box text_box(const Element& t) {
    const double w = text_width(t.text, t.height);
    const double lo = t.anchor == Anchor::Start ? 0 : t.anchor == Anchor::Middle ? -w / 2 : -w;
    const double up = 0.95 * t.height, down = 0.24 * t.height;
    const Pt p = t.pts.empty() ? Pt{0, 0} : t.pts[0];
    if (t.vertical)  // reading upwards: along -y, its top towards -x
        return {p.x - up, p.y - lo - w, p.x + down, p.y - lo};
    return {p.x + lo, p.y - up, p.x + lo + w, p.y + down};
}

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
            return path_meets(e.pts, true, b) || inside(b, e.pts[0]);
        case Element::Circle:
        case Element::Arc: {
            // Nearest and farthest points of the box from the centre
            // against the radius, then the angles for an arc.
            const double nx = std::clamp(e.c.x, b.x0, b.x1), ny = std::clamp(e.c.y, b.y0, b.y1);
            const double near = std::hypot(nx - e.c.x, ny - e.c.y);
            const double fx = std::max(std::fabs(b.x0 - e.c.x), std::fabs(b.x1 - e.c.x));
            const double fy = std::max(std::fabs(b.y0 - e.c.y), std::fabs(b.y1 - e.c.y));
            if (near > e.r || std::hypot(fx, fy) < e.r) return false;
            if (e.kind == Element::Circle) return true;
            const int steps = std::max(16, static_cast<int>((e.a1 - e.a0) * e.r / 20));
            return path_meets(arc_points(e, steps), false, b);
        }
    }
    return false;
}

Sheet drive_sheet(const Design& d, const SheetInfo& info) {
    const Layout l = sheet_layout(d, info);
    Views v = views_of(d, info, l);
    Sheet sheet;
    sheet.scale = v.scale;
    sheet.width = l.width;
    sheet.height = l.height;
    sheet.frame = l.frame;
    sheet.blocks = {l.table, l.title};
    sheet.origin = v.origin;
    switch (info.part) {
        case Part::Pair:
            sheet.caption = text(Text::cli_drawing_caption,
                                 {num(d.a), figure(d.z1), figure(d.z2), scale_text(v.scale)});
            break;
        case Part::Worm:
            sheet.caption = text(Text::cli_drawing_caption_worm,
                                 {figure(d.z1), figure(d.m), scale_text(v.scale)});
            break;
        case Part::Wheel:
            sheet.caption = text(Text::cli_drawing_caption_wheel,
                                 {figure(d.z2), figure(d.m), scale_text(v.scale)});
            break;
    }
    sheet_rect(sheet.elements, l.frame.x0, l.frame.y0, l.frame.x1, l.frame.y1);
    for (View* view : {&v.front, &v.side}) {
        const int base = static_cast<int>(sheet.dimensions.size());
        for (Element& e : view->elements) {
            if (e.dimension >= 0) e.dimension += base;
            sheet.elements.push_back(std::move(e));
        }
        for (Dimension& dim : view->dimensions) sheet.dimensions.push_back(std::move(dim));
    }
    gear_table(sheet.elements, l);
    title_block(sheet.elements, l, d, info, v.scale);
    return sheet;
}

}  // namespace teklor::cli
