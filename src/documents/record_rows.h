// The rows of the calculation record: a figure to the digits the screens
// give it, an engineering symbol with its subscript, and the results in the
// sections of the record, each row made from its result field's entry
// (model/result_fields.h) and the texts the catalogue holds under the
// field's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/texts.h"
#include "model/result_fields.h"
#include "record/outcome.h"

namespace teklor::cli {

// A text of the record in the run's language.
std::string record_text(Text id);

// A figure to its decimals after the point, or to four significant digits
// (kSignificant); never "-0".
std::string figure_text(double v, int decimals);

// The engineering symbol of a field or an input from the catalogue
// (cli.record.symbol.<name>), as HTML: an underscore starts its subscript;
// empty for one that has none (a choice, a flag).
std::string symbol_html(std::string_view name);

// A row of a table, its value cell right-aligned as a number; the cells are
// HTML already.
std::string table_row(const std::vector<std::string>& cells, size_t value_at = 2);

// A table's head row.
std::string head_row(const std::vector<Text>& cells);

// A result's figure as its row shows it (HTML): a flag as yes or no, a
// choice by its name, a count whole, an angle in degrees and a fraction as a
// per cent where its row says so, to the row's decimals.
std::string result_figure(const ResultField& f, const Design& d);

// One result's row: its symbol, its name, its figure and unit, marked with
// key (data-key).
std::string result_row_html(const ResultField& f, const Design& d, const std::string& key);

// The sections of the results that the check o computed, in the order of
// the result screens; a section without a computed row is left out.  The
// first one starts a page.  The bearing loads and the AGMA rating are left
// to sections of their own (html.cpp).
std::string result_sections_html(const CheckOutcome& o);

}  // namespace teklor::cli
