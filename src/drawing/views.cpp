// The drawing's two views of the drive with their dimensions.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "drawing/parts.h"

namespace teklor::cli::drawing {

namespace {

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

}  // namespace

namespace {

// The wheel's diameters in the view along its axis on the side away from
// the worm, the smallest nearest.
void wheel_diameters(View& v, const Design& d, const Drive& g, double k, int s,
                     const SheetInfo& info) {
    const struct {
        const char* key;
        float value;
    } diameters[] = {{"df2", d.df2}, {"d2", d.d2}, {"da2", d.da2}, {"dae2", d.dae2}};
    for (int i = 0; i < 4; ++i) {
        const double r = diameters[i].value / 2.0 * k;
        const double y = -s * (g.dae2 / 2 * k + kDimStep * (i + 1));
        v.linear(diameters[i].key, diameters[i].value,
                 toleranced(info, diameters[i].key, "\u2300" + figure(diameters[i].value)), {-r, y},
                 {r, y}, {-r, 0}, {r, 0});
    }
}

// The worm's diameters as vertical dimensions about its axis, extended
// from the point on the axis at, the smallest nearest: the first line at
// from + step, each next one step further.
void worm_diameters(View& v, const Design& d, const SheetInfo& info, double k, Pt at, double from,
                    double step) {
    const struct {
        const char* key;
        float value;
    } diameters[] = {{"df1", d.df1}, {"d1", d.d1}, {"da1", d.da1}};
    for (int i = 0; i < 3; ++i) {
        const double r = diameters[i].value / 2.0 * k;
        const double x = from + step * (i + 1);
        v.linear(diameters[i].key, diameters[i].value,
                 toleranced(info, diameters[i].key, "\u2300" + figure(diameters[i].value)),
                 {x, at.y + r}, {x, at.y - r}, {at.x, at.y + r}, {at.x, at.y - r});
    }
}

}  // namespace

// ---- the view along the wheel axis ------------------------------------------------------
// The wheel centre at the origin, the worm axis at y = s a k.

namespace {

// The worm's place in the view along the wheel axis [sheet mm].
struct WormInFront {
    double ya;      // its axis
    double x0, x1;  // its ends
    double tip;     // its tip radius
    double near;    // its tip line on the wheel's side
};

WormInFront worm_in_front(const Drive& g, double k, int s) {
    const double half = g.b1 / 2 * k;
    const double ya = s * g.a * k, tip = g.da1 / 2 * k;
    return {ya, -half, half, tip, ya - s * tip};
}

// The wheel: outer diameter as its outline, throat and root circles
// narrow, reference and rolling circles as reference lines; the parts
// behind the worm are not seen.
void wheel_circles(View& v, const Drive& g, double k, bool worm_shown, const WormInFront& wf) {
    const Pt w{0, 0};
    const Box worm{wf.x0, std::min(wf.ya - wf.tip, wf.ya + wf.tip), wf.x1,
                   std::max(wf.ya - wf.tip, wf.ya + wf.tip)};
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
        const auto arcs =
            worm_shown ? outside_box(w, r, worm) : std::vector<std::pair<double, double>>{{0, 360}};
        for (auto [t0, t1] : arcs) {
            if (t1 - t0 >= 360) {
                v.circle(w, r, ci.layer, ci.stroke);
            } else {
                v.arc(w, r, t0, t1, ci.layer, ci.stroke);
            }
        }
    }
}

// The axial positions along the worm where its thread's outline in the
// axial section has a corner (tip, flank, root), and the worm's two ends,
// in order.
std::vector<double> thread_corners(const Drive& g) {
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
    return us;
}

// The worm in front of the wheel: its tip line on the wheel's side and
// ends, the thread's outline in the axial section on the side away from
// the wheel, the reference and root lines and its axis.  Returns the
// thread's outline.
std::vector<Pt> worm_in_front_lines(View& v, const Drive& g, double k, int s,
                                    const WormInFront& wf) {
    std::vector<Pt> thread;
    for (double u : thread_corners(g))
        thread.push_back({u * k, wf.ya + s * g.thread_height(u) * k});
    std::vector<Pt> outline = thread;
    outline.push_back({wf.x1, wf.near});
    outline.push_back({wf.x0, wf.near});
    v.path(outline, Layer::Outline, Stroke::Wide, true);
    for (int side : {-1, 1}) {
        const double yr = wf.ya + side * g.d1 / 2 * k;
        v.line({wf.x0 - kCentreOver, yr}, {wf.x1 + kCentreOver, yr}, Layer::Centre, Stroke::Chain);
        const double yf = wf.ya + side * g.df1 / 2 * k;
        v.line({wf.x0, yf}, {wf.x1, yf}, Layer::Outline, Stroke::Narrow);
    }
    v.line({wf.x0 - 2 * kCentreOver, wf.ya}, {wf.x1 + 2 * kCentreOver, wf.ya}, Layer::Centre,
           Stroke::Chain);
    return thread;
}

// Axial pitch between the leading flanks of two threads on the reference
// line, clear of the wheel's centre line: the last whole pitch within the
// worm's right half.  On the worm's sheet the lead below it, from the same
// thread's flank one turn before, where the thread is long enough for a
// turn and the worm has more than one thread (one thread's lead is its
// pitch).  Returns the rows of dimension lines the worm's far side then
// holds, the face width's included.
int pitch_dimensions(View& v, const Design& d, const Drive& g, double k, int s,
                     const WormInFront& wf, bool wheel_shown, const SheetInfo& info) {
    if (g.px1 <= 0) return 2;
    const double ya = wf.ya, tip = wf.tip;
    const double y_ref = ya + s * g.d1 / 2 * k;
    double uL = g.px1 * std::floor((g.b1 / 2 + g.px1 / 4) / g.px1) - g.px1 * 1.25;
    if (uL < -g.px1 / 4) uL = -g.px1 / 4;
    const double y_px = ya + s * (tip + kDimStep);
    v.linear("px1", d.px1, toleranced(info, "px1", figure(d.px1)), {uL * k, y_px},
             {(uL + g.px1) * k, y_px}, {uL * k, y_ref}, {(uL + g.px1) * k, y_ref}, false);
    const double uR = uL + g.px1, uZ = uR - g.pz1;
    const bool lead_shown = !wheel_shown && d.z1 > 1 && uZ >= -g.b1 / 2;
    if (!lead_shown) return 2;
    const double y_pz = ya + s * (tip + 2 * kDimStep);
    v.linear("pz1", d.pz1, toleranced(info, "pz1", figure(d.pz1)), {uZ * k, y_pz}, {uR * k, y_pz},
             {uZ * k, y_ref}, {uR * k, y_ref}, false);
    return 3;
}

}  // namespace

View front_view(const Design& d, const Drive& g, double k, int s, const SheetInfo& info) {
    View v;
    const bool worm_shown = info.part != Part::Wheel, wheel_shown = info.part != Part::Worm;
    const WormInFront wf = worm_in_front(g, k, s);
    const double ya = wf.ya, x0 = wf.x0, x1 = wf.x1, tip = wf.tip;

    const double wheel_end = g.dae2 / 2 * k + kCentreOver;
    if (wheel_shown) {
        wheel_circles(v, g, k, worm_shown, wf);
        v.line({-wheel_end, 0}, {wheel_end, 0}, Layer::Centre, Stroke::Chain);
        // The wheel's vertical centre line, its middle plane, runs on
        // through the worm to just beyond it.
        v.line({0, -s * wheel_end}, {0, worm_shown ? ya + s * (tip + kCentreOver) : s * wheel_end},
               Layer::Centre, Stroke::Chain);
    }
    if (!worm_shown) {
        wheel_diameters(v, d, g, k, s, info);
        v.place_figures();
        return v;
    }
    // The worm's sheet has its origin on the worm's axis, in the middle of
    // the thread.
    if (!wheel_shown) v.origin = {0, ya};
    const std::vector<Pt> thread = worm_in_front_lines(v, g, k, s, wf);

    // Centre distance, left of both, from the two axes carried on.
    if (wheel_shown) {
        const double xa = -std::max(g.dae2, g.b1) / 2 * k - kDimStep;
        v.linear("a", d.a, toleranced(info, "a", num(d.a)), {xa, 0}, {xa, ya}, {-wheel_end, 0},
                 {x0 - 2 * kCentreOver, ya}, false);
    }
    const int rows = pitch_dimensions(v, d, g, k, s, wf, wheel_shown, info);
    v.linear("b1", d.b1, toleranced(info, "b1", figure(d.b1)),
             {x0, ya + s * (tip + rows * kDimStep)}, {x1, ya + s * (tip + rows * kDimStep)},
             thread.front(), thread.back());
    if (wheel_shown) {
        wheel_diameters(v, d, g, k, s, info);
    } else {
        // The worm drawn alone in this one view: its diameters left of its
        // end.
        worm_diameters(v, d, info, k, {x0, ya}, x0 - 2 * kCentreOver, -kDimStep);
    }
    v.place_figures();
    return v;
}

// ---- the view along the worm axis ---------------------------------------------------------
// The worm's vertical centre line at x = 0, the wheel axis at y = 0.

namespace {

// The wheel's rim of width b2: outer diameter cut by the throat, whose
// circle about the worm axis has the radius rk2, on both sides of the
// wheel axis.  Within the worm's tip circle the worm hides it.
void wheel_rim(View& v, const Drive& g, double k, int s, bool worm_shown) {
    const Pt c{0, s * g.a * k};       // worm axis
    const Pt c_far{0, -s * g.a * k};  // the throat's centre on the far side
    const double rim = g.b2 / 2 * k;
    const double outer = g.dae2 / 2 * k;
    const double z0 = g.throat_half_width() * k;
    std::vector<Pt> rim_outline{{-rim, -s * outer}, {-rim, s * outer}, {-z0, s * outer}};
    for (const Pt& p : arc_across(c, g.rk2 * k, -s, z0)) rim_outline.push_back(p);
    rim_outline.push_back({z0, s * outer});
    rim_outline.push_back({rim, s * outer});
    rim_outline.push_back({rim, -s * outer});
    rim_outline.push_back({z0, -s * outer});
    for (const Pt& p : arc_across(c_far, g.rk2 * k, s, z0, true)) rim_outline.push_back(p);
    rim_outline.push_back({-z0, -s * outer});
    if (worm_shown) {
        split_by_circle(v, rim_outline, c, g.da1 / 2 * k);
    } else {
        v.path(rim_outline, Layer::Outline, Stroke::Wide, true);
    }
}

// The wheel's reference and root lines in this section on the far side,
// arcs about the throat's centre across the face width (on the worm's side
// the worm covers them; the wheel alone has them on both).
void wheel_section_arcs(View& v, const Drive& g, double k, int s, bool worm_shown) {
    const double rim = g.b2 / 2 * k;
    const double rr = (g.a - g.d2 / 2) * k, rf = (g.a - g.df2 / 2) * k;
    for (int side : {s, -s}) {
        if (side != s && worm_shown) break;
        const Pt centre{0, -side * g.a * k};
        if (rr > 0) {
            auto [t0, t1] = arc_angles(rr, side, rim);
            v.arc(centre, rr, t0, t1, Layer::Centre, Stroke::Chain);
        }
        if (rf > 0) {
            auto [t0, t1] = arc_angles(rf, side, rim);
            v.arc(centre, rf, t0, t1, Layer::Outline, Stroke::Narrow);
        }
    }
}

// The throat radius: a short leader along a radius of the throat, out
// through the rim beyond the worm's tip circle to a shoulder, on the left
// of the middle plane first.
void throat_radius(View& v, const Design& d, const Drive& g, double k, int s, bool worm_shown,
                   const SheetInfo& info) {
    const double throat = g.rk2 * k;
    if (throat <= 0) return;
    const Pt c{0, s * g.a * k};
    const double tip = g.da1 / 2 * k;
    const double z0 = g.throat_half_width() * k;
    const double end = std::asin(std::min(1.0, z0 / throat)) / kDegree;  // from the middle
    const double up = s > 0 ? 90 : 270;  // from the worm axis towards the wheel
    std::vector<double> angles;
    for (double f : {0.5, 0.7, 0.3, 0.85, 0.15}) {
        angles.push_back(up + f * end);
        angles.push_back(up - f * end);
    }
    std::vector<double> reaches;
    for (double extra : {2.0, 4.0, 7.0, 11.0, 16.0, 22.0})
        reaches.push_back((worm_shown ? std::max(0.0, tip - throat) : 0.0) + extra);
    v.radius("rk2", d.rk2, toleranced(info, "rk2", "R" + figure(d.rk2)), c, throat, angles,
             reaches);
}

}  // namespace

View side_view(const Design& d, const Drive& g, double k, int s, const SheetInfo& info) {
    View v;
    if (info.part == Part::Worm) return v;  // the worm alone has one view
    const bool worm_shown = info.part == Part::Pair;
    const Pt c{0, s * g.a * k};  // worm axis
    const double rim = g.b2 / 2 * k;
    const double outer = g.dae2 / 2 * k;
    const double tip = g.da1 / 2 * k;

    wheel_rim(v, g, k, s, worm_shown);
    wheel_section_arcs(v, g, k, s, worm_shown);
    v.line({-rim - kCentreOver, 0}, {rim + kCentreOver, 0}, Layer::Centre, Stroke::Chain);

    // The worm's circles and centre lines; the middle plane of the wheel
    // runs through both.
    if (worm_shown) {
        v.circle(c, tip, Layer::Outline, Stroke::Wide);
        v.circle(c, g.d1 / 2 * k, Layer::Centre, Stroke::Chain);
        v.circle(c, g.df1 / 2 * k, Layer::Outline, Stroke::Narrow);
        v.line({-tip - kCentreOver, c.y}, {tip + kCentreOver, c.y}, Layer::Centre, Stroke::Chain);
    }
    v.line({0, -s * (outer + kCentreOver)},
           {0, worm_shown ? c.y + s * (tip + kCentreOver) : s * (outer + kCentreOver)},
           Layer::Centre, Stroke::Chain);

    // Face width on the far side.
    v.linear("b2", d.b2, toleranced(info, "b2", figure(d.b2)), {-rim, -s * (outer + kDimStep)},
             {rim, -s * (outer + kDimStep)}, {-rim, -s * outer}, {rim, -s * outer});

    // The worm's diameters to the right.
    if (worm_shown) worm_diameters(v, d, info, k, {0, c.y}, std::max(tip, rim), kDimStep);
    throat_radius(v, d, g, k, s, worm_shown, info);
    v.place_figures();
    return v;
}

}  // namespace teklor::cli::drawing
