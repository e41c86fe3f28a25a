// A dimensioned drawing of a rated drive as an SVG document: the wheel seen
// along its axis with the worm across it, the view along the worm axis, the
// dimensions and a title block, on an A4 landscape sheet in millimetres at
// a standard scale, so that it prints true to scale.
#pragma once

#include <string>

#include "model/design.h"

namespace teklor::cli {

// The standard scale of a drawing as paper length per drive length: 1:2 is
// {1, 2}.
struct Scale {
    int paper;
    double drive;
    double factor() const { return paper / drive; }
};

// The largest standard scale at which both views, their dimensions and the
// title block fit the sheet; the smallest of the series if none does.
Scale drawing_scale(const Design& d);

// The drawing of the drive whose geometry d holds (after calc_geometry),
// with its dimensions, materials and flank form.  Every text is escaped for
// XML; the document is UTF-8.
std::string drive_drawing_svg(const Design& d);

}  // namespace teklor::cli
