// The drawing model written out: as an SVG document on the sheet, and as a
// DXF file of the sheet with its views at full size for CAD.
#pragma once

#include <string>

#include "drawing/sheet.h"

namespace teklor::cli {

// Text escaped for XML and HTML: & < > " ' as entities.
std::string xml_escaped(const std::string& s);

// The sheet as an SVG document (UTF-8), A4 landscape in millimetres, each
// dimension a group with its record field's name (data-key).
std::string sheet_svg(const Sheet& sheet);

// The same SVG without the XML declaration, to stand inside an HTML page.
std::string sheet_svg_inline(const Sheet& sheet);

// The sheet as an ASCII DXF file (AutoCAD R12 entities with the units of
// later releases in the header): the views full size in millimetres, y up,
// the frame, the gear data table and the title block around them at the
// drawing's scale, on the layers of CAD practice (OUTLINE, HIDDEN, CENTER,
// DIMENSION, TEXT, FRAME); each dimension a DIMENSION entity whose block
// draws it and whose text is its figure.
std::string sheet_dxf(const Sheet& sheet);

}  // namespace teklor::cli
