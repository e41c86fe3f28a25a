// The CSV writer: a header of field names, then one row per drive (check) or
// per solution (size; per rated solution with --choose all), each with the
// drive's input line number and inputs; a line that holds no drive is a row
// with its number and message.  A table holds the columns its command can
// fill: the chosen solution's only with --choose K.  A stream's header is
// written before its first line and holds them all; the table of one drive
// or sizing (no -) holds only the columns its rows fill.
#include <algorithm>

#include "record/csv.h"
#include "record/properties.h"
#include "record/record.h"
#include "record/writers.h"

namespace teklor::cli {

namespace {

// The columns of a command's table: the line number, the code (of a bad
// line, or of a drive's stop) and the message of a bad line, then every
// other column of the command's object.
class Table {
  public:
    Table(const Property& shape, const std::string& rows_of, bool without_chosen = false)
        : table_(shape, rows_of, without_chosen) {
        header_ = {"line", "code", "error"};
        const std::vector<std::string>& own = table_.header();
        for (size_t i = 0; i < own.size(); ++i) {
            if (own[i] == "line") {
                line_ = i;
            } else if (own[i] == "code") {
                code_ = i;
            } else {
                header_.push_back(own[i]);
                others_.push_back(i);
            }
        }
    }

    void head(std::ostream& out) const { write_csv_row(out, header_); }

    // The rows of the record of s, read straight from it: under a header
    // written before (a stream's), or, with its own header, only the
    // columns that some row fills.
    void rows(std::ostream& out, const Source& s, bool with_header) const {
        std::vector<std::vector<std::string>> rows;
        for (const std::vector<std::string>& own : table_.rows_from(s)) {
            // The error column is empty for a drive.
            std::vector<std::string>& r = rows.emplace_back();
            r.reserve(header_.size());
            r.insert(r.end(), {own[line_], own[code_], std::string()});
            for (size_t i : others_) r.push_back(own[i]);
        }
        if (!with_header) {
            for (const std::vector<std::string>& r : rows) write_csv_row(out, r);
            return;
        }
        std::vector<size_t> filled;
        for (size_t i = 0; i < header_.size(); ++i) {
            for (const std::vector<std::string>& r : rows) {
                if (!r[i].empty()) {
                    filled.push_back(i);
                    break;
                }
            }
        }
        std::vector<std::string> cells;
        cells.reserve(filled.size());
        const auto write = [&](const std::vector<std::string>& r) {
            cells.clear();
            for (size_t i : filled) cells.push_back(r[i]);
            write_csv_row(out, cells);
        };
        write(header_);
        for (const std::vector<std::string>& r : rows) write(r);
    }

    // A line that holds no drive: the columns of its object (line, code,
    // error) read from it, the drive's columns empty.
    void bad_line(std::ostream& out, const BadLine& b, Task task) const {
        const CsvTable bad(bad_line_shape(task));
        const std::vector<std::string>& names = bad.header();
        std::vector<std::string> r(header_.size());
        for (const std::vector<std::string>& own : bad.rows_from(bad_line_source(b))) {
            for (size_t i = 0; i < names.size(); ++i) {
                const auto at = std::find(header_.begin(), header_.end(), names[i]);
                if (at != header_.end()) r[static_cast<size_t>(at - header_.begin())] = own[i];
            }
        }
        write_csv_row(out, r);
    }

  private:
    CsvTable table_;
    std::vector<std::string> header_;
    size_t line_ = 0, code_ = 0;  // the object's own columns of them
    std::vector<size_t> others_;  // and of the rest, in the order of the header
};

const Table& check_table() {
    static const Table t(check_shape(), "");
    return t;
}

// The solutions listed; with --choose K each row also holds the chosen
// solution's ratings; with --choose all a row for each solution rated,
// whose ratings stand in its own columns.
const Table& size_table(bool every, bool one) {
    static const Table solutions(size_shape(), "solutions", true);
    static const Table with_chosen(size_shape(), "solutions");
    static const Table chosen(size_shape(), "chosen", true);
    return every ? chosen : one ? with_chosen : solutions;
}

const Table& table_of(const RunStart& start) {
    return start.task == Task::Check ? check_table() : size_table(start.every, start.one);
}

}  // namespace

void write_csv_head(std::ostream& out, const RunStart& start) {
    table_of(start).head(out);
}

void write_check_csv(std::ostream& out, const CheckOutcome& o) {
    check_table().rows(out, check_source(o), o.line == 0);
}

void write_size_csv(std::ostream& out, const SizeOutcome& o) {
    size_table(o.every, o.one).rows(out, size_source(o), o.line == 0);
}

void write_bad_line_csv(std::ostream& out, const RunStart& start, const BadLine& b) {
    table_of(start).bad_line(out, b, start.task);
}

}  // namespace teklor::cli
