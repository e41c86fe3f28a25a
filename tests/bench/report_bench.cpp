// Reading a report back as teklor report does: bytes per second through the
// reader's fixed buffer, for reports of growing size.  The memory the reader
// takes does not grow with the report: it holds one buffer and one line.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "frame/report_format.h"

namespace {

// A report of n screen rows, repeated from one block as a source.
class RepeatedReport {
  public:
    explicit RepeatedReport(long rows) : rows_left_(rows) {
        head_ = std::string(teklor::report_format::kSetUp);
        for (int i = 0; i < 4; ++i) head_ += std::string(80, '\xC4') + "\r\n";
        row_ = " Tengelytav       [mm] = 100.000";
        row_.resize(78, ' ');
        row_ += "\r\n";
    }
    ssize_t read(char* buf, size_t n) {
        size_t done = 0;
        while (done < n) {
            if (at_ >= pending_.size()) {
                if (!head_sent_) {
                    pending_ = head_;
                    head_sent_ = true;
                } else if (rows_left_ > 0) {
                    pending_ = row_;
                    --rows_left_;
                } else {
                    break;
                }
                at_ = 0;
            }
            const size_t take = std::min(n - done, pending_.size() - at_);
            std::memcpy(buf + done, pending_.data() + at_, take);
            done += take;
            at_ += take;
        }
        return static_cast<ssize_t>(done);
    }

  private:
    std::string head_, row_, pending_;
    size_t at_ = 0;
    bool head_sent_ = false;
    long rows_left_;
};

void BM_ReadReport(benchmark::State& state) {
    const long rows = state.range(0);
    for (auto _ : state) {
        RepeatedReport source(rows);
        teklor::report_format::ReportReader reader(
            [&](char* buf, size_t n) { return source.read(buf, n); });
        size_t lines = 0;
        for (std::string line; reader.next(line);) ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * rows * 80);
}
BENCHMARK(BM_ReadReport)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
