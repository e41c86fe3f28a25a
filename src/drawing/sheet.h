// The drawing of a rated drive as a model of primitives on an A4 landscape
// sheet in millimetres (y down the sheet): lines and arcs with their ISO 128
// line types, circles, arrowheads, texts with their boxes and dimensions
// with the values they state.  The SVG and the DXF writers both serialise
// it; the layout (scale, placement of the views, the dimensions' figures
// set clear of every line and of each other) is decided here once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/design.h"

namespace teklor::cli {

// The standard scale of a drawing as paper length per drive length: 1:2 is
// {1, 2}.
struct Scale {
    int paper;
    double drive;
    double factor() const { return paper / drive; }
};

// What the drawing shows besides the record: the user's title, drawing
// number and revision, the date and the worm's hand of thread; which part it
// draws on which sheet; what the engineer decided beyond the rating: the
// tolerances of dimensions, the accuracy grade and the materials'
// designations, each printed as given; and the people who prepared, checked
// and approved the documents.
enum class Hand : int8_t { Right, Left };
// The drive as both parts in mesh, or one part alone as the workshop makes it.
enum class Part : int8_t { Pair, Worm, Wheel };
enum class SheetSize : int8_t { A4, A3 };
// A dimension's (or the centre distance's) tolerance: the record field the
// dimension states and the text written after its figure.
struct Tolerance {
    std::string name;
    std::string text;
};
struct SheetInfo {
    std::string title;   // empty: the drawing's own heading
    std::string number;  // drawing number, may be empty
    std::string date;    // YYYY-MM-DD
    Hand hand = Hand::Right;
    Part part = Part::Pair;
    SheetSize size = SheetSize::A4;
    std::string revision{};  // empty: none given
    std::vector<Tolerance> tolerances{};
    std::string grade{};           // empty: none given
    std::string worm_material{};   // empty: the program's name of the material
    std::string wheel_material{};  // empty: the program's name of the material
    // Names; an empty one leaves a line to write it on.
    std::string author{}, checker{}, approver{};
};

// The names of the drawing's parts and sheet sizes as the command line takes
// them, and the record fields a tolerance may be given for: the dimensions
// of the three sheets, the centre distance and the chordal thickness of the
// worm's table.
struct PartName {
    const char* name;
    Part part;
};
inline constexpr PartName kPartNames[] = {
    {"pair", Part::Pair}, {"worm", Part::Worm}, {"wheel", Part::Wheel}};
struct SheetSizeName {
    const char* name;
    SheetSize size;
};
inline constexpr SheetSizeName kSheetSizeNames[] = {{"A4", SheetSize::A4}, {"A3", SheetSize::A3}};
inline constexpr const char* kToleranced[] = {"a",   "da1", "d1",  "df1",  "b1", "px1", "pz1",
                                              "da2", "d2",  "df2", "dae2", "b2", "rk2", "s_chord"};

struct Pt {
    double x, y;
};

// An axis-parallel box on the sheet.
struct Box {
    double x0, y0, x1, y1;
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// ISO 128 line types as the drawing uses them.
enum class Stroke : int8_t {
    Wide,    // 01.2 continuous wide: visible outlines
    Narrow,  // 01.1 continuous narrow: dimension, extension, leader and root lines
    Chain,   // 04.1 long-dash dot narrow: centre lines, reference and rolling circles
    Hidden,  // 02.1 dashed narrow: hidden outlines
    Frame,   // the sheet's frame and the borders of its blocks
};

// Where an element belongs: the layers of the DXF; the sheet's own parts
// (frame, title block, gear data table) are not part of the views.
enum class Layer : int8_t { Outline, Hidden, Centre, Dimension, Text, Sheet };

enum class Anchor : int8_t { Start, Middle, End };

struct Element {
    enum Kind : int8_t { Path, Circle, Arc, Arrow, Text };
    Element(Kind k, Layer l, Stroke s = Stroke::Narrow) : kind(k), layer(l), stroke(s) {}

    Kind kind;
    Layer layer;
    Stroke stroke;
    int dimension = -1;  // index into Sheet::dimensions of the dimension it draws
    // Path: the points (closed: back to the first); Arrow: tip, then the
    // two corners of its base.
    std::vector<Pt> pts;
    bool closed = false;
    // Circle and Arc: centre and radius; Arc: from angle a0 to a1 [degrees,
    // counter-clockwise as the sheet is seen, 0 along +x].
    Pt c{0, 0};
    double r = 0, a0 = 0, a1 = 0;
    // Text: baseline start point as anchored, height, reading upwards
    // (vertical) or along x.
    std::string text;
    double height = 0;
    Anchor anchor = Anchor::Start;
    bool vertical = false;
    bool bold = false;
};

// A dimension: which record field it states, the value (in mm, the drive's
// length), the figure written and the two points it measures between on the
// sheet (for a radius: the centre and the point the arrow touches).
struct Dimension {
    std::string key;
    double value;
    std::string figure;
    Pt from, to;
    bool radius = false;
};

struct Sheet {
    Scale scale{1, 1};
    double width = 297, height = 210;
    // The inside of the frame, and the blocks in it (gear data table, title
    // block) that the views keep off.
    Box frame{0, 0, 0, 0};
    std::vector<Box> blocks;
    // The point of the sheet that is the drive's origin at full size (the
    // wheel's axis; the worm's axis in the middle of its thread on the
    // worm's sheet), for a writer that draws the views full size.
    Pt origin{0, 0};
    std::vector<Element> elements;
    std::vector<Dimension> dimensions;
    std::string caption;  // one line naming the drive and the scale
};

// A length or figure as the drawing writes it: decimals (three for the
// sheet's figures) at most, no trailing zeros.
std::string sheet_number(double v, int decimals = 3);

// The box a text covers on the sheet, from the widths of the drawing's
// typeface (a sans serif with figures of 0.64 of the height).
Box text_box(const Element& text);

// The sampled points of an arc or circle, for measuring and for writers
// that have no arcs.
std::vector<Pt> arc_points(const Element& arc, int steps = 48);

// Whether a drawn element (path, circle, arc, arrow) crosses or touches the
// box, or a text's box meets it.
bool element_meets(const Element& e, const Box& b);

// The drawing of the drive whose geometry d holds (after calc_geometry), or
// of the part info names, at the largest standard scale at which its two
// views, their dimensions clear of each other, the gear data table and the
// title block fit the sheet.
Sheet drive_sheet(const Design& d, const SheetInfo& info);

// The hand of thread as the drawing and the record name it.
std::string hand_name(Hand h);

}  // namespace teklor::cli
