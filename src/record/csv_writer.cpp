// The CSV writer: a header of field names, then one row per drive (check) or
// per solution (size; per rated solution with --choose all), each with the
// drive's input line number and inputs; a line that holds no drive is a row
// with its number and message.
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
    Table(const Property& shape, const std::string& rows_of) : table_(shape, rows_of) {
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

    // The rows of the record of s, read straight from it.
    void rows(std::ostream& out, const Source& s) const {
        for (const std::vector<std::string>& own : table_.rows_from(s)) {
            // The error column is empty for a drive.
            std::vector<std::string> r{own[line_], own[code_], std::string()};
            r.reserve(header_.size());
            for (size_t i : others_) r.push_back(own[i]);
            write_csv_row(out, r);
        }
    }

    void bad_line(std::ostream& out, const BadLine& b) const {
        std::vector<std::string> r(header_.size());
        r[0] = std::to_string(b.line);
        r[1] = code_name(b.code);
        r[2] = b.message;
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

const Table& size_table(bool every) {
    static const Table solutions(size_shape(), "solutions");
    static const Table chosen(size_shape(), "chosen");
    return every ? chosen : solutions;
}

}  // namespace

void write_csv_head(std::ostream& out, const RunStart& start) {
    (start.task == Task::Check ? check_table() : size_table(start.every)).head(out);
}

void write_check_csv(std::ostream& out, const CheckOutcome& o) {
    if (o.line == 0) check_table().head(out);
    check_table().rows(out, check_source(o));
}

void write_size_csv(std::ostream& out, const SizeOutcome& o) {
    const Table& t = size_table(o.every);
    if (o.line == 0) t.head(out);
    t.rows(out, size_source(o));
}

void write_bad_line_csv(std::ostream& out, const RunStart& start, const BadLine& b) {
    (start.task == Task::Check ? check_table() : size_table(start.every)).bad_line(out, b);
}

}  // namespace teklor::cli
