// A study as a script runs it: 10,000 drives read from standard input by one
// `teklor check -`, written as JSON Lines and as CSV, and the same drives
// rated alone, as the check rates them, without reading or writing; and
// their records alone, as JSON Lines written straight and through the
// library's tree.  The time is per drive.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_json.h"
#include "cli/json_text.h"
#include "cli/record.h"
#include "forms/inputs.h"
#include "forms/ranges.h"
#include "model/design.h"
#include "rating/rating.h"

namespace {

constexpr int kDrives = 10000;

// A sweep over ratio, power and speed: every drive of its own, the tooth
// count following the ratio, so that most drives pass the ratio test.
struct SweepDrive {
    int i_nom, z2, P1, n1;
};

SweepDrive sweep_drive(int k) {
    const int i_nom = 10 + k % 40;
    return {i_nom, 2 * i_nom, 1 + k % 7, 8 + k % 17};
}

// The sweep as lines of a drive file.
std::string sweep() {
    std::string lines;
    for (int k = 0; k < kDrives; ++k) {
        const SweepDrive s = sweep_drive(k);
        lines += "i_nom=" + std::to_string(s.i_nom) + " z2=" + std::to_string(s.z2) +
                 " P1=" + std::to_string(s.P1) + " n1=" + std::to_string(s.n1) + "\n";
    }
    return lines;
}

// The sweep's drives as the check starts from them.
std::vector<teklor::Design> sweep_records() {
    std::vector<teklor::Design> drives;
    for (int k = 0; k < kDrives; ++k) {
        const SweepDrive s = sweep_drive(k);
        teklor::Design& d = drives.emplace_back();
        teklor::start_values(d, teklor::Task::Check);
        d.i_nom = static_cast<float>(s.i_nom);
        d.z2 = static_cast<float>(s.z2);
        d.P1 = static_cast<float>(s.P1);
        d.n1 = static_cast<float>(s.n1);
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

void run_stream(benchmark::State& state, const char* format) {
    const std::string input = sweep();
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

void BM_CheckRatingAlone(benchmark::State& state) {
    const std::vector<teklor::Design> drives = sweep_records();
    for (auto _ : state) rate_alone(drives);
    per_drive(state);
}
BENCHMARK(BM_CheckRatingAlone)->Unit(benchmark::kMillisecond);

// The sweep's drives checked, each as the outcome of its line.  Those the
// stream refuses before the check (an input out of its range) are checked
// here too: their records stand in for the lines' messages.
std::vector<teklor::cli::CheckOutcome> sweep_outcomes() {
    std::vector<teklor::cli::CheckOutcome> outcomes;
    int line = 0;
    for (const teklor::Design& start : sweep_records()) {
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
void write_records(benchmark::State& state, const Write& write) {
    const std::vector<teklor::cli::CheckOutcome> outcomes = sweep_outcomes();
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
void BM_CheckRecordsStraight(benchmark::State& state) {
    write_records(state, [](std::string& text, const teklor::cli::CheckOutcome& o) {
        teklor::cli::JsonText w(text, true);
        teklor::cli::write_check_record(w, o);
    });
}
BENCHMARK(BM_CheckRecordsStraight)->Unit(benchmark::kMillisecond);

void BM_CheckRecordsTree(benchmark::State& state) {
    write_records(state, [](std::string& text, const teklor::cli::CheckOutcome& o) {
        teklor::cli::append_json(text, teklor::cli::check_record(o), true);
    });
}
BENCHMARK(BM_CheckRecordsTree)->Unit(benchmark::kMillisecond);

void BM_CheckStreamJsonLines(benchmark::State& state) {
    run_stream(state, "--json");
}
BENCHMARK(BM_CheckStreamJsonLines)->Unit(benchmark::kMillisecond);

void BM_CheckStreamCsv(benchmark::State& state) {
    run_stream(state, "--csv");
}
BENCHMARK(BM_CheckStreamCsv)->Unit(benchmark::kMillisecond);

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
void BM_CheckStreamsAlternately(benchmark::State& state) {
    constexpr int kStreamRounds = 15;
    const std::string input = sweep();
    const std::vector<teklor::Design> drives = sweep_records();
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
}
BENCHMARK(BM_CheckStreamsAlternately)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
