// A study as a script runs it: 10,000 drives read from standard input by one
// `teklor check -`, written as JSON Lines and as CSV, and the same drives
// rated alone, as the check rates them, without reading or writing; and
// their records alone, as JSON Lines written straight and through the
// library's tree; each over two sweeps of drives (below).  The time is per
// drive.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "forms/inputs.h"
#include "forms/ranges.h"
#include "model/design.h"
#include "rating/rating.h"
#include "record/json.h"
#include "record/json_text.h"
#include "record/record.h"

namespace {

constexpr int kDrives = 10000;

// Two sweeps of a study.  The mixed one runs over ratio, power and speed,
// the tooth count following the ratio: of its 10,000 lines 1,250 are
// refused as input (z2 below its range), 6,000 stop at the gear data and
// 2,750 are rated, so that most of its records are short.  The rated one
// keeps the default gear pair and runs over power, speed, ambient
// temperature and life: every drive is rated and its record is whole
// (about 4 KB of JSON).
// An input of a line: its name, the record's field and the whole number
// given.
struct SweepValue {
    const char* name;
    float teklor::Design::*field;
    int value;
};
using SweepLine = std::vector<SweepValue>;

SweepLine mixed_drive(int k) {
    using teklor::Design;
    const int i_nom = 10 + k % 40;
    return {{"i_nom", &Design::i_nom, i_nom},
            {"z2", &Design::z2, 2 * i_nom},
            {"P1", &Design::P1, 1 + k % 7},
            {"n1", &Design::n1, 8 + k % 17}};
}

SweepLine rated_drive(int k) {
    using teklor::Design;
    return {{"P1", &Design::P1, 1 + k % 5},
            {"n1", &Design::n1, 8 + k % 17},
            {"theta_amb", &Design::theta_amb, 10 + k % 21},
            {"life_h", &Design::life_h, 5000 + 1000 * (k % 26)}};
}

using Sweep = SweepLine (*)(int k);

// The sweep as lines of a drive file.
std::string sweep(Sweep drive) {
    std::string lines;
    for (int k = 0; k < kDrives; ++k) {
        const char* separator = "";
        for (const SweepValue& v : drive(k)) {
            lines += separator + std::string(v.name) + "=" + std::to_string(v.value);
            separator = " ";
        }
        lines += "\n";
    }
    return lines;
}

// The sweep's drives as the check starts from them.
std::vector<teklor::Design> sweep_records(Sweep drive) {
    std::vector<teklor::Design> drives;
    for (int k = 0; k < kDrives; ++k) {
        teklor::Design& d = drives.emplace_back();
        teklor::start_values(d, teklor::Task::Check);
        for (const SweepValue& v : drive(k)) d.*v.field = static_cast<float>(v.value);
        d.k_cool = teklor::cooling_factor(d.cooling);
    }
    return drives;
}

void per_drive(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kDrives);
    state.counters["per_drive"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kDrives,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Standard output as a pipe read as fast as it is written: the bytes go
// through a buffer of a pipe's size and are counted, so that the time is
// the program's and not that of a string growing to 16 MB (whose copies
// and fresh pages took a quarter of a JSON stream's time).
class Sink : public std::streambuf {
  public:
    Sink() { setp(buffer_, buffer_ + sizeof buffer_); }
    size_t bytes() const { return counted_ + static_cast<size_t>(pptr() - pbase()); }

  protected:
    int_type overflow(int_type c) override {
        drain();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize left = n; left > 0;) {
            if (pptr() == epptr()) drain();
            const std::streamsize room = epptr() - pptr();
            const std::streamsize k = left < room ? left : room;
            std::memcpy(pptr(), s, static_cast<size_t>(k));
            pbump(static_cast<int>(k));
            s += k;
            left -= k;
        }
        return n;
    }

  private:
    void drain() {
        counted_ += static_cast<size_t>(pptr() - pbase());
        benchmark::DoNotOptimize(buffer_);
        setp(buffer_, buffer_ + sizeof buffer_);
    }
    char buffer_[65536];
    size_t counted_ = 0;
};

// One `teklor check - FORMAT` over the sweep; the bytes it wrote.
size_t stream_once(const std::string& input, const char* format) {
    const std::vector<std::string> args{"check", "-", format};
    std::istringstream in(input);
    Sink sink;
    std::ostream out(&sink);
    std::ostringstream err;
    teklor::cli::Streams io{out, err, false, &in};
    benchmark::DoNotOptimize(teklor::cli::run_command_line(args, io));
    return sink.bytes();
}

void run_stream(benchmark::State& state, const char* format, Sweep drive) {
    const std::string input = sweep(drive);
    size_t bytes = 0;
    for (auto _ : state) bytes = stream_once(input, format);
    per_drive(state);
    state.counters["out_bytes"] = static_cast<double>(bytes);
}

// What the check computes of a drive, and nothing else.
teklor::CheckStop rate_as_checked(teklor::Design& d) {
    const teklor::CheckStop stop = teklor::check_stop(d);
    if (stop == teklor::CheckStop::None) {
        teklor::rate_drive(d);
    } else if (stop == teklor::CheckStop::Ratio) {
        teklor::calc_chord(d);
        teklor::calc_shown_values(d);
    }
    return stop;
}

void rate_alone(const std::vector<teklor::Design>& drives) {
    for (const teklor::Design& start : drives) {
        teklor::Design d = start;
        rate_as_checked(d);
        benchmark::DoNotOptimize(d.S_d);
    }
}

void BM_CheckRatingAlone(benchmark::State& state, Sweep drive) {
    const std::vector<teklor::Design> drives = sweep_records(drive);
    for (auto _ : state) rate_alone(drives);
    per_drive(state);
}
BENCHMARK_CAPTURE(BM_CheckRatingAlone, mixed, mixed_drive)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckRatingAlone, rated, rated_drive)->Unit(benchmark::kMillisecond);

// The sweep's drives checked, each as the outcome of its line.  Those the
// stream refuses before the check (an input out of its range) are checked
// here too: their records stand in for the lines' messages.
std::vector<teklor::cli::CheckOutcome> sweep_outcomes(Sweep drive) {
    std::vector<teklor::cli::CheckOutcome> outcomes;
    int line = 0;
    for (const teklor::Design& start : sweep_records(drive)) {
        teklor::cli::CheckOutcome& o = outcomes.emplace_back();
        o.design = start;
        o.line = ++line;
        o.stop = rate_as_checked(o.design);
        if (o.stop == teklor::CheckStop::None) {
            o.rated =
                o.design.thermal_valid ? teklor::cli::Rated::All : teklor::cli::Rated::Thermal;
        }
    }
    return outcomes;
}

template <class Write>
void write_records(benchmark::State& state, Sweep drive, const Write& write) {
    const std::vector<teklor::cli::CheckOutcome> outcomes = sweep_outcomes(drive);
    std::string text;
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const teklor::cli::CheckOutcome& o : outcomes) {
            text.clear();
            write(text, o);
            bytes += text.size();
            benchmark::DoNotOptimize(text.data());
        }
    }
    per_drive(state);
    state.counters["out_bytes"] = static_cast<double>(bytes);
}

// The records of the checked drives alone, on one line each: written
// straight as their values are read, and built as the library's tree first.
void BM_CheckRecordsStraight(benchmark::State& state, Sweep drive) {
    write_records(state, drive, [](std::string& text, const teklor::cli::CheckOutcome& o) {
        teklor::cli::JsonText w(text, true);
        teklor::cli::write_check_record(w, o);
    });
}
BENCHMARK_CAPTURE(BM_CheckRecordsStraight, mixed, mixed_drive)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckRecordsStraight, rated, rated_drive)->Unit(benchmark::kMillisecond);

void BM_CheckRecordsTree(benchmark::State& state, Sweep drive) {
    write_records(state, drive, [](std::string& text, const teklor::cli::CheckOutcome& o) {
        teklor::cli::append_json(text, teklor::cli::check_record(o), true);
    });
}
BENCHMARK_CAPTURE(BM_CheckRecordsTree, mixed, mixed_drive)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckRecordsTree, rated, rated_drive)->Unit(benchmark::kMillisecond);

void BM_CheckStreamJsonLines(benchmark::State& state, Sweep drive) {
    run_stream(state, "--json", drive);
}
BENCHMARK_CAPTURE(BM_CheckStreamJsonLines, mixed, mixed_drive)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckStreamJsonLines, rated, rated_drive)->Unit(benchmark::kMillisecond);

void BM_CheckStreamCsv(benchmark::State& state, Sweep drive) {
    run_stream(state, "--csv", drive);
}
BENCHMARK_CAPTURE(BM_CheckStreamCsv, mixed, mixed_drive)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckStreamCsv, rated, rated_drive)->Unit(benchmark::kMillisecond);

// ---- alternately, with ratios ---------------------------------------------

template <class F>
double seconds_of(const F& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The rating alone, the JSON Lines stream and the CSV stream one after the
// other, round after round, so that all three meet the same load: the
// medians per drive and the medians of each round's ratio to the rating.
void BM_CheckStreamsAlternately(benchmark::State& state, Sweep drive) {
    constexpr int kStreamRounds = 15;
    const std::string input = sweep(drive);
    const std::vector<teklor::Design> drives = sweep_records(drive);
    for (auto _ : state) {
        std::vector<double> alone, json, csv, json_ratio, csv_ratio;
        for (int k = 0; k < kStreamRounds; ++k) {
            alone.push_back(seconds_of([&] { rate_alone(drives); }));
            json.push_back(seconds_of([&] { stream_once(input, "--json"); }));
            csv.push_back(seconds_of([&] { stream_once(input, "--csv"); }));
            json_ratio.push_back(json.back() / alone.back());
            csv_ratio.push_back(csv.back() / alone.back());
        }
        state.counters["alone_us"] = 1e6 * median(alone) / kDrives;
        state.counters["json_us"] = 1e6 * median(json) / kDrives;
        state.counters["csv_us"] = 1e6 * median(csv) / kDrives;
        state.counters["json_ratio"] = median(json_ratio);
        state.counters["csv_ratio"] = median(csv_ratio);
    }
    int rated = 0;
    for (const teklor::Design& start : drives) {
        teklor::Design d = start;
        rated += rate_as_checked(d) == teklor::CheckStop::None;
    }
    state.counters["rated"] = rated;
}
BENCHMARK_CAPTURE(BM_CheckStreamsAlternately, mixed, mixed_drive)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckStreamsAlternately, rated, rated_drive)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
