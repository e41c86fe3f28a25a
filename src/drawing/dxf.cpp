#include <cmath>
#include <cstdio>
#include <string>

#include "drawing/sheet_writers.h"

namespace teklor::cli {

namespace {

// The DXF's own names: the layers of the model and their line types, as
// CAD practice names them.  They are identifiers, not texts: a CAD user's
// scripts and layer filters select the outlines or the dimensions by them,
// so they stay the same in every language, as the JSON keys do (the texts
// on the layers follow the run's language).
struct DxfTexts {
    const char* outlines;
    const char* hidden;
    const char* centre;
    const char* dimensions;
    const char* text;
    const char* frame;
};
constexpr DxfTexts kLayerName = {"OUTLINE", "HIDDEN", "CENTER", "DIMENSION", "TEXT", "FRAME"};

// The ISO 128 line types under the names CAD programs know them by, defined
// as their libraries define them, for a line 1 mm wide: 02 dashed (dash 12,
// gap 3) and 04 long-dash dot (dash 24, gap 3, a dot, gap 3).  The narrow
// lines are 0.25 mm wide: $LTSCALE takes a quarter of the patterns, at the
// drawing's scale.
constexpr const char* kChainType = "ACAD_ISO04W100";
constexpr const char* kHiddenType = "ACAD_ISO02W100";
constexpr double kPatternScale = 0.25;

// Coordinates and lengths at full size, to six decimals.
std::string num(double v) {
    return sheet_number(v, 6);
}

// Text for a DXF string: ASCII as it is, the diameter sign as %%c, any
// other character as \U+XXXX.
std::string dxf_text(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out += b < 0x20 ? ' ' : static_cast<char>(b);
            ++i;
            continue;
        }
        char32_t c = 0;
        int n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        c = b & (n == 4 ? 0x07 : n == 3 ? 0x0F : 0x1F);
        for (int k = 1; k < n && i + static_cast<size_t>(k) < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        i += static_cast<size_t>(n);
        if (c == U'\u2300') {
            out += "%%c";
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out;
}

class Dxf {
  public:
    Dxf(const Sheet& s) : k_(s.scale.factor()), origin_(s.origin) {}

    std::string out;

    void pair(int code, const std::string& value) {
        out += std::to_string(code);
        out += '\n';
        out += value;
        out += '\n';
    }
    void pair(int code, double v) { pair(code, num(v)); }
    void pair(int code, int v) { pair(code, std::to_string(v)); }

    // A sheet point at full size, y up, the wheel's axis at the origin.
    void point(int code, Pt p) {
        pair(code, (p.x - origin_.x) / k_);
        pair(code + 10, (origin_.y - p.y) / k_);
        pair(code + 20, 0.0);
    }
    double length(double paper) const { return paper / k_; }

    // An element as an entity; as_lines: a path as its segments (a
    // dimension's block holds no polylines).  A chain or dashed line on a
    // layer of continuous lines (the projection symbol's axes) names its
    // line type.
    void entity(const Element& e, const char* layer, bool as_lines = false) {
        const char* type = e.stroke == Stroke::Chain && layer != kLayerName.centre    ? kChainType
                           : e.stroke == Stroke::Hidden && layer != kLayerName.hidden ? kHiddenType
                                                                                      : nullptr;
        switch (e.kind) {
            case Element::Path:
                path_entity(e, layer, type, as_lines);
                break;
            case Element::Arrow:
                pair(0, "SOLID");
                pair(8, layer);
                point(10, e.pts[0]);
                point(11, e.pts[1]);
                point(12, e.pts[2]);
                point(13, e.pts[2]);
                break;
            case Element::Circle:
                head("CIRCLE", layer, type);
                point(10, e.c);
                pair(40, length(e.r));
                break;
            case Element::Arc:
                head("ARC", layer, type);
                point(10, e.c);
                pair(40, length(e.r));
                pair(50, std::fmod(e.a0, 360.0));
                pair(51, std::fmod(e.a1, 360.0));
                break;
            case Element::Text:
                text_entity(e, layer);
                break;
        }
    }

  private:
    // An entity's kind and layer, and its line type where it names one.
    void head(const char* kind, const char* layer, const char* type) {
        pair(0, kind);
        pair(8, layer);
        if (type != nullptr) pair(6, type);
    }

    // A path: its segments as lines (as_lines), a single open segment as
    // a line, else a polyline with its vertices.
    void path_entity(const Element& e, const char* layer, const char* type, bool as_lines) {
        if (as_lines) {
            for (size_t i = 1; i < e.pts.size(); ++i) {
                head("LINE", layer, type);
                point(10, e.pts[i - 1]);
                point(11, e.pts[i]);
            }
        } else if (e.pts.size() == 2 && !e.closed) {
            head("LINE", layer, type);
            point(10, e.pts[0]);
            point(11, e.pts[1]);
        } else {
            head("POLYLINE", layer, type);
            pair(66, 1);
            point(10, {origin_.x, origin_.y});
            pair(70, e.closed ? 1 : 0);
            for (const Pt& p : e.pts) {
                pair(0, "VERTEX");
                pair(8, layer);
                point(10, p);
            }
            pair(0, "SEQEND");
            pair(8, layer);
        }
    }

    // A text at its anchor, vertical texts turned a quarter.
    void text_entity(const Element& e, const char* layer) {
        pair(0, "TEXT");
        pair(8, layer);
        point(10, e.pts[0]);
        pair(40, length(e.height));
        pair(1, dxf_text(e.text));
        if (e.vertical) pair(50, 90.0);
        if (e.anchor != Anchor::Start) {
            pair(72, e.anchor == Anchor::Middle ? 1 : 2);
            point(11, e.pts[0]);
        }
    }

    double k_;
    Pt origin_;
};

const char* layer_of(const Element& e) {
    if (e.dimension >= 0) return kLayerName.dimensions;
    // The sheet's own parts: the frame, the blocks' lines and the
    // projection symbol on the frame's layer, their texts with the others.
    if (e.layer == Layer::Sheet && e.kind != Element::Text) return kLayerName.frame;
    switch (e.layer) {
        case Layer::Outline:
            return kLayerName.outlines;
        case Layer::Hidden:
            return kLayerName.hidden;
        case Layer::Centre:
            return kLayerName.centre;
        case Layer::Dimension:
            return kLayerName.dimensions;
        case Layer::Text:
        case Layer::Sheet:
            break;
    }
    return kLayerName.text;
}

void table_head(Dxf& f, const char* name, int entries) {
    f.pair(0, "TABLE");
    f.pair(2, name);
    f.pair(70, entries);
}

void line_type(Dxf& f, const char* name, const char* description,
               std::initializer_list<double> pattern) {
    f.pair(0, "LTYPE");
    f.pair(2, name);
    f.pair(70, 0);
    f.pair(3, description);
    f.pair(72, 65);
    f.pair(73, static_cast<int>(pattern.size()));
    double total = 0;
    for (double d : pattern) total += std::fabs(d);
    f.pair(40, total);
    for (double d : pattern) f.pair(49, d);
}

void layer(Dxf& f, const char* name, int colour, const char* type) {
    f.pair(0, "LAYER");
    f.pair(2, name);
    f.pair(70, 0);
    f.pair(62, colour);
    f.pair(6, type);
}

// The header: the release, the units, the line-type and dimension scales
// of a sheet drawn at k, and the extent at full size (the sheet's).
void header_section(Dxf& f, const Sheet& sheet, double k) {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const Element& e : sheet.elements) {
        std::vector<Pt> pts =
            e.kind == Element::Circle || e.kind == Element::Arc ? arc_points(e, 16) : e.pts;
        for (const Pt& p : pts) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    f.pair(0, "SECTION");
    f.pair(2, "HEADER");
    f.pair(9, "$ACADVER");
    f.pair(1, "AC1009");
    f.pair(9, "$INSUNITS");
    f.pair(70, 4);
    f.pair(9, "$MEASUREMENT");
    f.pair(70, 1);
    f.pair(9, "$LUNITS");
    f.pair(70, 2);
    f.pair(9, "$LTSCALE");
    f.pair(40, kPatternScale / k);
    f.pair(9, "$DIMSCALE");
    f.pair(40, 1 / k);
    f.pair(9, "$EXTMIN");
    f.point(10, {x0, y1});
    f.pair(9, "$EXTMAX");
    f.point(10, {x1, y0});
    f.pair(0, "ENDSEC");
}

// The tables: the line types, the layers and the text style.
void tables_section(Dxf& f) {
    f.pair(0, "SECTION");
    f.pair(2, "TABLES");
    table_head(f, "LTYPE", 3);
    line_type(f, "CONTINUOUS", "Solid line", {});
    line_type(f, kChainType, "ISO long-dash dot ____ . ____ . __", {24, -3, 0, -3});
    line_type(f, kHiddenType, "ISO dash __ __ __ __ __ __ __ __", {12, -3});
    f.pair(0, "ENDTAB");
    table_head(f, "LAYER", 7);
    layer(f, "0", 7, "CONTINUOUS");
    layer(f, kLayerName.outlines, 7, "CONTINUOUS");
    layer(f, kLayerName.hidden, 8, kHiddenType);
    layer(f, kLayerName.centre, 1, kChainType);
    layer(f, kLayerName.dimensions, 3, "CONTINUOUS");
    layer(f, kLayerName.text, 7, "CONTINUOUS");
    layer(f, kLayerName.frame, 7, "CONTINUOUS");
    f.pair(0, "ENDTAB");
    table_head(f, "STYLE", 1);
    f.pair(0, "STYLE");
    f.pair(2, "STANDARD");
    f.pair(70, 0);
    f.pair(40, 0.0);
    f.pair(41, 1.0);
    f.pair(50, 0.0);
    f.pair(71, 0);
    f.pair(42, 2.5);
    f.pair(3, "txt");
    f.pair(4, "");
    f.pair(0, "ENDTAB");
    f.pair(0, "ENDSEC");
}

// Each dimension's lines, arrowheads and figure as the block its DIMENSION
// entity shows.
void blocks_section(Dxf& f, const Sheet& sheet) {
    f.pair(0, "SECTION");
    f.pair(2, "BLOCKS");
    for (size_t i = 0; i < sheet.dimensions.size(); ++i) {
        const std::string name = "*D" + std::to_string(i + 1);
        f.pair(0, "BLOCK");
        f.pair(8, "0");
        f.pair(2, name);
        f.pair(70, 1);
        f.pair(10, 0.0);
        f.pair(20, 0.0);
        f.pair(30, 0.0);
        f.pair(3, name);
        for (const Element& e : sheet.elements)
            if (e.dimension == static_cast<int>(i)) f.entity(e, kLayerName.dimensions, true);
        f.pair(0, "ENDBLK");
        f.pair(8, "0");
    }
    f.pair(0, "ENDSEC");
}

// The entities: every element outside a dimension, then a DIMENSION entity
// for each dimension.
void entities_section(Dxf& f, const Sheet& sheet) {
    f.pair(0, "SECTION");
    f.pair(2, "ENTITIES");
    for (const Element& e : sheet.elements)
        if (e.dimension < 0) f.entity(e, layer_of(e));
    for (size_t i = 0; i < sheet.dimensions.size(); ++i) {
        const Dimension& d = sheet.dimensions[i];
        Pt text = d.to;
        for (const Element& e : sheet.elements)
            if (e.dimension == static_cast<int>(i) && e.kind == Element::Text) text = e.pts[0];
        f.pair(0, "DIMENSION");
        f.pair(8, kLayerName.dimensions);
        f.pair(2, "*D" + std::to_string(i + 1));
        f.pair(3, "STANDARD");
        if (d.radius) {
            f.point(10, d.from);
            f.point(11, text);
            f.pair(70, 4);
            f.pair(1, dxf_text(d.figure));
            f.point(15, d.to);
            f.pair(40, 0.0);
        } else {
            const bool vertical = std::fabs(d.to.x - d.from.x) < std::fabs(d.to.y - d.from.y);
            f.point(10, d.to);
            f.point(11, text);
            f.pair(70, 0);
            f.pair(1, dxf_text(d.figure));
            f.point(13, d.from);
            f.point(14, d.to);
            f.pair(50, vertical ? 90.0 : 0.0);
        }
    }
    f.pair(0, "ENDSEC");
}

}  // namespace

std::string sheet_dxf(const Sheet& sheet) {
    Dxf f(sheet);
    header_section(f, sheet, sheet.scale.factor());
    tables_section(f);
    blocks_section(f, sheet);
    entities_section(f, sheet);
    f.pair(0, "EOF");
    return f.out;
}

}  // namespace teklor::cli
