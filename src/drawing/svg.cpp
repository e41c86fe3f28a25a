#include <cmath>
#include <cstdio>

#include "drawing/sheet_writers.h"

namespace teklor::cli {

namespace {

std::string num(double v) {
    return sheet_number(v);
}

// The ISO 128 line types as SVG strokes: wide 0.5 mm, narrow 0.25 mm; the
// long-dash dot chain (long dash, gap, dot, gap) and the dashed line.
const char* stroke_of(Stroke s) {
    switch (s) {
        case Stroke::Wide:
            return R"(fill="none" stroke="#000" stroke-width="0.5" stroke-linejoin="round")";
        case Stroke::Narrow:
            return R"(fill="none" stroke="#000" stroke-width="0.25")";
        case Stroke::Chain:
            return R"(fill="none" stroke="#000" stroke-width="0.25" stroke-dasharray="6 1 0.5 1")";
        case Stroke::Hidden:
            return R"(fill="none" stroke="#000" stroke-width="0.25" stroke-dasharray="3 1")";
        case Stroke::Frame:
            break;
    }
    return R"(fill="none" stroke="#000" stroke-width="0.7")";
}

std::string points(const std::vector<Pt>& pts) {
    std::string out;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i > 0) out += ' ';
        out += num(pts[i].x) + "," + num(pts[i].y);
    }
    return out;
}

void write_element(std::string& out, const Element& e) {
    switch (e.kind) {
        case Element::Path:
            if (e.pts.size() == 2 && !e.closed) {
                out += "<line x1=\"" + num(e.pts[0].x) + "\" y1=\"" + num(e.pts[0].y) + "\" x2=\"" +
                       num(e.pts[1].x) + "\" y2=\"" + num(e.pts[1].y) + "\" " +
                       stroke_of(e.stroke) + "/>\n";
            } else {
                out += std::string(e.closed ? "<polygon" : "<polyline") + " points=\"" +
                       points(e.pts) + "\" " + stroke_of(e.stroke) + "/>\n";
            }
            break;
        case Element::Arrow:
            out += "<polygon points=\"" + points(e.pts) +
                   R"(" fill="#000" stroke="none"/>)"
                   "\n";
            break;
        case Element::Circle:
            out += "<circle cx=\"" + num(e.c.x) + "\" cy=\"" + num(e.c.y) + "\" r=\"" + num(e.r) +
                   "\" " + stroke_of(e.stroke) + "/>\n";
            break;
        case Element::Arc: {
            // Counter-clockwise as the sheet is seen: against SVG's sweep.
            const auto at = [&](double deg) {
                const double t = deg * 3.14159265358979323846 / 180;
                return num(e.c.x + e.r * std::cos(t)) + " " + num(e.c.y - e.r * std::sin(t));
            };
            out += "<path d=\"M " + at(e.a0) + " A " + num(e.r) + " " + num(e.r) + " 0 " +
                   (e.a1 - e.a0 > 180 ? "1" : "0") + " 0 " + at(e.a1) + "\" " +
                   stroke_of(e.stroke) + "/>\n";
            break;
        }
        case Element::Text: {
            const Pt p = e.pts[0];
            const char* anchor = e.anchor == Anchor::Start    ? "start"
                                 : e.anchor == Anchor::Middle ? "middle"
                                                              : "end";
            out += "<text x=\"" + num(p.x) + "\" y=\"" + num(p.y) + "\" font-size=\"" +
                   num(e.height) + "\" text-anchor=\"" + anchor + "\"";
            if (e.bold) out += " font-weight=\"bold\"";
            if (e.vertical) out += " transform=\"rotate(-90 " + num(p.x) + " " + num(p.y) + ")\"";
            out += ">" + xml_escaped(e.text) + "</text>\n";
            break;
        }
    }
}

std::string svg_body(const Sheet& sheet) {
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(sheet.width) +
                      "mm\" height=\"" + num(sheet.height) + "mm\" viewBox=\"0 0 " +
                      num(sheet.width) + " " + num(sheet.height) +
                      "\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\">\n<title>" +
                      xml_escaped(sheet.caption) + "</title>\n";
    out += "<rect x=\"0\" y=\"0\" width=\"" + num(sheet.width) + "\" height=\"" +
           num(sheet.height) + "\" fill=\"#fff\" stroke=\"none\"/>\n";
    for (const Element& e : sheet.elements)
        if (e.dimension < 0) write_element(out, e);
    for (size_t i = 0; i < sheet.dimensions.size(); ++i) {
        out +=
            "<g class=\"dimension\" data-key=\"" + xml_escaped(sheet.dimensions[i].key) + "\">\n";
        for (const Element& e : sheet.elements)
            if (e.dimension == static_cast<int>(i)) write_element(out, e);
        out += "</g>\n";
    }
    out += "</svg>\n";
    return out;
}

}  // namespace

std::string xml_escaped(const std::string& s) {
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
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string sheet_svg(const Sheet& sheet) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + svg_body(sheet);
}

std::string sheet_svg_inline(const Sheet& sheet) {
    return svg_body(sheet);
}

}  // namespace teklor::cli
