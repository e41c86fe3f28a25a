// The drive's drawing as SVG, its two views as DXF and its calculation
// record as HTML: the writers of --svg, --dxf and --html, each of the drive
// checked or of the solution a sizing chose.
#include "documents/writers.h"

#include "documents/html.h"
#include "drawing/sheet_writers.h"
#include "record/json.h"
#include "record/record.h"

namespace teklor::cli {

namespace {

// The solution a sizing chose, rated, as a check of it.
CheckOutcome chosen_check(const SizeOutcome& o) {
    CheckOutcome c;
    c.design = o.design;
    c.rated = o.design.thermal_valid ? Rated::All : Rated::Thermal;
    c.documents = o.documents;
    return c;
}

}  // namespace

void write_check_svg(std::ostream& out, const CheckOutcome& o) {
    out << sheet_svg(drive_sheet(o.design, o.documents.sheet));
}

void write_size_svg(std::ostream& out, const SizeOutcome& o) {
    out << sheet_svg(drive_sheet(o.design, o.documents.sheet));
}

void write_check_dxf(std::ostream& out, const CheckOutcome& o) {
    out << sheet_dxf(drive_sheet(o.design, o.documents.sheet));
}

void write_size_dxf(std::ostream& out, const SizeOutcome& o) {
    out << sheet_dxf(drive_sheet(o.design, o.documents.sheet));
}

void write_check_html(std::ostream& out, const CheckOutcome& o) {
    out << calculation_record_html(o, check_record(o)["inputs"], o.documents.sheet,
                                   {Task::Check, o.documents.given, 0});
}

void write_size_html(std::ostream& out, const SizeOutcome& o) {
    out << calculation_record_html(chosen_check(o), size_record(o)["inputs"], o.documents.sheet,
                                   {Task::Size, o.documents.given, o.chosen});
}

}  // namespace teklor::cli
