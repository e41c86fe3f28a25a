// The CSV writer: a header of field names, then one row per drive (check) or
// per solution (size; per rated solution with --choose all), each with the
// drive's input line number and inputs; a line that holds no drive is a row
// with its number and message.
#include "cli/cli_writers.h"
#include "cli/csv.h"
#include "cli/record.h"

namespace teklor::cli {

namespace {

// The columns of a command's table: the line number, the message of a bad
// line, then every column of the command's object.
class Table {
  public:
    Table(const Property& shape, const std::string& rows_of) : table_(shape, rows_of) {
        header_.push_back("line");
        header_.push_back("error");
        for (const std::string& c : table_.header()) {
            if (c != "line") header_.push_back(c);
        }
    }

    void head(std::ostream& out) const { write_csv_row(out, header_); }

    void rows(std::ostream& out, const Json& record) const {
        for (std::vector<std::string>& r : table_.rows(record)) {
            // The object's own line column comes first; the error column is
            // empty for a drive.
            r.insert(r.begin() + 1, std::string());
            write_csv_row(out, r);
        }
    }

    void bad_line(std::ostream& out, const BadLine& b) const {
        std::vector<std::string> r(header_.size());
        r[0] = std::to_string(b.line);
        r[1] = b.message;
        write_csv_row(out, r);
    }

  private:
    CsvTable table_;
    std::vector<std::string> header_;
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
    check_table().rows(out, check_record(o));
}

void write_size_csv(std::ostream& out, const SizeOutcome& o) {
    const Table& t = size_table(o.every);
    if (o.line == 0) t.head(out);
    t.rows(out, size_record(o));
}

void write_bad_line_csv(std::ostream& out, const RunStart& start, const BadLine& b) {
    (start.task == Task::Check ? check_table() : size_table(start.every)).bad_line(out, b);
}

}  // namespace teklor::cli
