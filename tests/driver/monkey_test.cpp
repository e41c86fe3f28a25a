// Key monkey: the whole program on the scripted console, driven by random
// keys from fixed seeds.  After every key it checks the screen (no "nan" or
// "inf", no control byte, the frame whole at every key bar) and the report
// file (well-formed rows and page breaks, the title box once at its start);
// a watchdog fails the run when a key does not return.  It reports which
// states of the flow it reached and fails when one was never reached.
//
// TEKLOR_MONKEY_KEYS sets the number of keys of the whole run (default
// 10^6, about 10 s in a release build; 5 * 10^5 in a sanitizer build, about
// 50 s there), TEKLOR_MONKEY_SEED the first of its four seeds.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "console/codepage.h"
#include "driver/flow.h"
#include "frame/frame.h"
#include "frame/title_box.h"
#include "model/reference.h"
#include "screens/screens.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__)
constexpr long kDefaultKeys = 500'000;
constexpr auto kKeyTimeout = std::chrono::seconds(120);
#else
constexpr long kDefaultKeys = 1'000'000;
constexpr auto kKeyTimeout = std::chrono::seconds(30);
#endif
constexpr int kMonkeys = 4;  // threads, one seed each

long env_number(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtol(v, nullptr, 10) : fallback;
}

// Texts typed into a field before Enter or Esc: range limits and values just
// past them, magnitudes at and beyond single precision, malformed numbers,
// and choices outside their tables.
const char* const kHostile[] = {
    "1E38",       "1E39", "-1E-45", "1E-45",  "9E-39",     "1E-38", "..",     "E",    "-",
    "1E",         ".E5",  "-.",     "1E-400", "99999",     "32767", "-32768", "0",    "-0",
    "-1",         "1E9",  "500",    "500.1",  ".1",        ".09",   "200",    "201",  "7",
    "6.9",        "100",  "101",    "20",     "95",        "96",    "-20",    "-21",  "100000",
    "5E-5",       "1E36", "9E36",   "99E36",  "3",         "4",     "13",     "81.5", "66.9",
    ".4312",      "25",   "2.4",    "1E7",    "1234567E1", "1",     "2",      "12",   "24",
    "9999999999", "1E-7", "-1E38",  "0.1",    "6",         "40"};

// The screen texts the checks compare with, as code-page bytes.
struct Frame {
    std::string title[3], joined, bar_top;
};
const Frame& frame() {
    static const Frame f{
        {cp("┌───────────────────────────┬────────────────────────────────────────────┬─────┐"),
         title_lines().line1, title_lines().line2},
        cp("├───────────────────────────┴────────────────────────────────────────────┴─────┤"),
        cp("├──────────────┬───────────────┬─────────────┬───────────────────┬─────────────┤")};
    return f;
}

// Checks the report file as it grows: the printer set-up and the title box
// once at its start, then rows of 78 bytes and form feeds, every line ended
// by CR LF, a form feed at the latest after every 60th line of a page.
class ReportChecker {
  public:
    explicit ReportChecker(std::string path) : path_(std::move(path)) {}

    // A new run may replace the file: start again from its beginning.
    void restart() {
        offset_ = 0;
        header_ = 0;
        lines_ = 5;
    }

    // Empty when the file is well formed so far, else what is wrong.
    std::string check() {
        std::ifstream in(path_, std::ios::binary);
        if (!in) return offset_ == 0 ? "" : "the report file vanished";
        in.seekg(0, std::ios::end);
        const auto size = static_cast<size_t>(in.tellg());
        if (size < offset_) return "the report file shrank";
        std::string bytes(size - offset_, '\0');
        in.seekg(static_cast<std::streamoff>(offset_));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        size_t start = 0;
        for (size_t pos; (pos = bytes.find("\r\n", start)) != std::string::npos; start = pos + 2) {
            if (std::string fault = line(bytes.substr(start, pos - start)); !fault.empty()) {
                return fault + " at byte " + std::to_string(offset_ + start);
            }
        }
        if (start != bytes.size()) return "the report file does not end with CR LF";
        offset_ = size;
        return "";
    }

  private:
    std::string line(const std::string& l) {
        static const std::string header[6] = {"\x1B@",
                                              "\x1B"
                                              "6",
                                              frame().title[0],
                                              title_lines().line1,
                                              title_lines().line2,
                                              title_lines().bottom};
        if (header_ < 6) {
            if (l != header[header_]) return "header line " + std::to_string(header_) + " wrong";
            ++header_;
            return "";
        }
        if (l == "\x0C") {
            lines_ = 1;
            return "";
        }
        if (lines_ % 60 == 0) return "no form feed after 60 lines";
        if (l.size() != 78) return "a row of " + std::to_string(l.size()) + " bytes";
        if (l.find_first_of("\r\n\x0C") != std::string::npos) return "a control byte in a row";
        ++lines_;
        return "";
    }

    std::string path_;
    size_t offset_ = 0;
    int header_ = 0;
    int lines_ = 5;
};

class Monkey : public ScriptedConsole {
  public:
    Monkey(unsigned seed, long keys, fs::path dir)
        : seed_(seed),
          rng_(seed),
          limit_(keys),
          dir_(std::move(dir)),
          report_((dir_ / "teklor.txt").string()) {}

    // Runs the program again and again (Esc, I ends a run) until the keys
    // are used up.
    void run() {
        reference_data();
        std::vector<State> trace;
        trace_ = &trace;
        for (;;) {
            fs::remove_all(dir_);
            fs::create_directories(dir_);
            report_.restart();
            // Runs differ in how often they type hostile values and other
            // keys than Enter: calm ones go deep into the check and the
            // sizing, wild ones test the refusals.
            constexpr Temper kTempers[] = {{0.01, 0.01, 0.03, true}, {0.01, 0.01, 0.03, false},
                                           {0.06, 0.04, 0.15, true}, {0.06, 0.04, 0.15, false},
                                           {0.2, 0.06, 0.3, true},   {0.2, 0.06, 0.3, false}};
            temper_ =
                kTempers[std::uniform_int_distribution<size_t>(0, std::size(kTempers) - 1)(rng_)];
            Design d;
            assign_defaults(d);
            Session session;
            session.report.path = (dir_ / "teklor.txt").string();
            try {
                run_flow(d, session, *this, &trace);
            } catch (const ProgramExit&) {
                ++runs_;
                continue;
            } catch (const ScriptEnd&) {
                break;
            }
        }
        collect();
        fs::remove_all(dir_);
    }

    // The keys of an open field come the same way: the monkey types, it
    // does not paste.
    FieldInput read_field_input() override { return FieldInput{read_key()}; }

    Key read_key() override {
        last_key_time_.store(Clock::now().time_since_epoch().count());
        collect();
        check();
        if (sent_ >= limit_ || !faults_.empty()) throw ScriptEnd{};
        if (pending_.empty()) burst();
        const Key k = pending_.front();
        pending_.pop_front();
        recent_.push_back(k);
        if (recent_.size() > 48) recent_.pop_front();
        ++sent_;
        sent_count_.store(sent_);
        return k;
    }

    const std::map<State, long>& reached() const { return reached_; }
    const std::vector<std::string>& faults() const { return faults_; }
    long sent() const { return sent_count_.load(); }
    long runs() const { return runs_; }
    unsigned seed() const { return seed_; }
    Clock::rep last_key_time() const { return last_key_time_.load(); }
    // The keys before the last one, for a report (not thread-safe: only for
    // a run that has stopped or hangs).
    std::string recent_keys() const {
        std::string s;
        for (const Key& k : recent_)
            s += "{" + std::to_string(k.code) + "," + std::to_string(k.ext) + "}";
        return s;
    }

  private:
    Key pick(const std::vector<std::pair<int, Key>>& weighted) {
        int total = 0;
        for (const auto& w : weighted) total += w.first;
        int r = std::uniform_int_distribution<int>(0, total - 1)(rng_);
        for (const auto& w : weighted) {
            if ((r -= w.first) < 0) return w.second;
        }
        return weighted.back().second;
    }

    // One random single key of the weighted alphabet.
    Key single() {
        using namespace keys;
        static const std::vector<std::pair<int, Key>> alphabet = [] {
            std::vector<std::pair<int, Key>> a = {{30, kEnter},
                                                  {8, kEsc},
                                                  {6, kSpace},
                                                  {4, kHome},
                                                  {6, kBackspace},
                                                  {3, kDel},
                                                  {8, character('P')},
                                                  {2, character('p')},
                                                  {1, character('I')},
                                                  {1, character('i')},
                                                  {6, character('N')},
                                                  {3, character('n')},
                                                  {4, character('.')},
                                                  {4, character('E')},
                                                  {2, character('e')},
                                                  {4, character('-')},
                                                  {1, kUp},
                                                  {1, kDown},
                                                  {1, kLeft},
                                                  {1, kRight},
                                                  {1, kPgUp},
                                                  {1, kPgDn},
                                                  {1, kEnd},
                                                  {1, kIns},
                                                  {1, kAltM},
                                                  {1, kAltR},
                                                  {1, kAltS}};
            for (int c = '0'; c <= '9'; ++c)
                a.push_back({3, character(static_cast<unsigned char>(c))});
            for (int c = 'a'; c <= 'z'; ++c)
                a.push_back({1, character(static_cast<unsigned char>(c))});
            for (int n = 1; n <= 12; ++n) a.push_back({1, function_key(n)});
            a.push_back({2, Key{0, 0}});        // a control character
            a.push_back({2, character(0xA0)});  // a code-page letter
            return a;
        }();
        Key k = pick(alphabet);
        if (k == Key{0, 0})
            k = character(
                static_cast<unsigned char>(std::uniform_int_distribution<int>(1, 31)(rng_)));
        return k;
    }

    // The next few keys: mostly Enter; hostile values typed into whatever
    // field is open and accepted with Esc or Enter, as often as the run's
    // hostility says; a choice of 1 to 3 (the task, a material); or one
    // random key.
    void burst() {
        if (editing_task() && std::uniform_int_distribution<int>(0, 3)(rng_) != 0) {
            // The task field: the run's task, most of the time.
            clear_field();
            pending_.push_back(keys::kBackspace);
            type(temper_.check ? "1" : "2");
            pending_.push_back(keys::kEnter);
            return;
        }
        if (row_bytes(24) == frame().bar_top &&
            std::uniform_int_distribution<int>(0, 299)(rng_) == 0) {
            // Leave now and then, so that a run's damaged values do not
            // keep every later check away from the deep states.
            pending_.push_back(keys::kEsc);
            pending_.push_back(keys::character('I'));
            return;
        }
        const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
        if (r < temper_.hostile) {
            clear_field();
            std::string text;
            if (std::uniform_int_distribution<int>(0, 9)(rng_) == 0) {
                const int n = std::uniform_int_distribution<int>(1, 14)(rng_);
                for (int i = 0; i < n; ++i)
                    text += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(rng_));
            } else {
                text = kHostile[std::uniform_int_distribution<size_t>(
                    0, std::size(kHostile) - 1)(rng_)];
            }
            type(text);
            pending_.push_back(std::uniform_int_distribution<int>(0, 9)(rng_) < 6 ? keys::kEsc
                                                                                  : keys::kEnter);
        } else if (r < temper_.hostile + temper_.choice) {
            clear_field();
            type(std::string(
                1, static_cast<char>('1' + std::uniform_int_distribution<int>(0, 2)(rng_))));
            pending_.push_back(keys::kEnter);
        } else if (r < temper_.hostile + temper_.choice + temper_.single) {
            pending_.push_back(single());
        } else {
            pending_.push_back(keys::kEnter);
        }
    }

    // The task field of the materials form is open: its row shows the
    // cursor mark behind the prompt.
    bool editing_task() const {
        static const std::string prompt = cp("Méretezés   /2/ :");
        for (int r = 5; r <= 23; ++r) {
            const std::string row = row_bytes(r);
            const auto at = row.find(prompt);
            if (at != std::string::npos) return row.find('_', at) != std::string::npos;
        }
        return false;
    }

    void clear_field() {
        const int n = std::uniform_int_distribution<int>(0, 12)(rng_);
        for (int i = 0; i < n; ++i) pending_.push_back(keys::kBackspace);
    }

    void type(const std::string& text) {
        for (char c : text) pending_.push_back(keys::character(static_cast<unsigned char>(c)));
    }

    void collect() {
        for (State s : *trace_) ++reached_[s];
        trace_->clear();
    }

    void fault(const std::string& what) {
        if (faults_.size() < 10) {
            faults_.push_back("seed " + std::to_string(seed_) + ", after key " +
                              std::to_string(sent_) + ": " + what +
                              "\nlast keys: " + recent_keys() + "\n" + screen());
        }
    }

    void check() {
        const Frame& f = frame();
        for (int r = 1; r <= kRows; ++r) {
            std::string bytes = row_bytes(r);
            for (char c : bytes) {
                const auto b = static_cast<unsigned char>(c);
                if (b < 0x20 || b == 0x7F) return fault("control byte on row " + std::to_string(r));
            }
            for (char& c : bytes)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (bytes.find("nan") != std::string::npos || bytes.find("inf") != std::string::npos) {
                return fault("nan or inf on row " + std::to_string(r));
            }
        }
        if (row_bytes(24) == f.bar_top) {  // at a key bar
            for (int r = 1; r <= 3; ++r) {
                if (row_bytes(r) != f.title[r - 1])
                    return fault("title box broken on row " + std::to_string(r));
            }
            if (row_bytes(4) != f.joined) return fault("frame top broken");
            // │ on both sides; the rule under the solution list's column
            // head joins the right side with ╡.
            const uint8_t side = 0xB3, joint = 0xB5;
            for (int r = 5; r <= 23; ++r) {
                const uint8_t right = cell(r, 80).ch;
                if (cell(r, 1).ch != side || (right != side && !(r == 8 && right == joint))) {
                    return fault("frame side broken on row " + std::to_string(r));
                }
            }
        }
        const Key last = recent_.empty() ? Key{} : recent_.back();
        if (last.ext == 0 && (last.code == 'P' || last.code == 'p')) {
            if (std::string r = report_.check(); !r.empty()) fault("report file: " + r);
        }
    }

    unsigned seed_;
    std::mt19937 rng_;
    long limit_;
    fs::path dir_;
    ReportChecker report_;
    std::vector<State>* trace_ = nullptr;
    // Shares of the bursts other than a plain Enter, and the task of a run.
    struct Temper {
        double hostile, choice, single;
        bool check;
    };
    Temper temper_{};
    std::deque<Key> pending_;
    std::deque<Key> recent_;
    long sent_ = 0;
    long runs_ = 0;
    std::atomic<long> sent_count_{0};
    std::atomic<Clock::rep> last_key_time_{0};
    std::map<State, long> reached_;
    std::vector<std::string> faults_;
};

// A state's name; a result screen by its index in kResultScreens.
std::string state_name(State s) {
    using enum Stage;
    switch (s.stage) {
        case Start:
            return "Start";
        case OperatingData:
            return "OperatingData";
        case Materials:
            return "Materials";
        case TaskBranch:
            return "TaskBranch";
        case GearData:
            return "GearData";
        case RatioTest:
            return "RatioTest";
        case CheckSummary:
            return "CheckSummary";
        case Result:
            return "Result " + std::to_string(s.screen);
        case GearDataOrSolutionList:
            return "GearDataOrSolutionList";
        case Sizing:
            return "Sizing";
        case Search:
            return "Search";
        case SolutionList:
            return "SolutionList";
    }
    return "?";
}

// Every state of the flow, each result screen one.
std::vector<State> every_state() {
    std::vector<State> v;
    for (int s = 0; s <= static_cast<int>(Stage::SolutionList); ++s) {
        const auto stage = static_cast<Stage>(s);
        if (stage != Stage::Result) v.emplace_back(stage);
    }
    for (size_t k = 0; k < std::size(kResultScreens); ++k) v.emplace_back(Stage::Result, k);
    return v;
}

TEST(KeyMonkey, RandomKeysThroughTheWholeProgram) {
    const long total = env_number("TEKLOR_MONKEY_KEYS", kDefaultKeys);
    const auto first_seed = static_cast<unsigned>(env_number("TEKLOR_MONKEY_SEED", 1));
    const fs::path base =
        fs::path(::testing::TempDir()) / ("teklor-monkey-" + std::to_string(getpid()));

    std::vector<std::unique_ptr<Monkey>> monkeys;
    for (int i = 0; i < kMonkeys; ++i) {
        monkeys.push_back(std::make_unique<Monkey>(first_seed + static_cast<unsigned>(i),
                                                   total / kMonkeys, base / std::to_string(i)));
    }
    const auto started = Clock::now();
    std::atomic<bool> done{false};
    // A key that does not return: report where, then end the test program.
    std::thread watchdog([&] {
        while (!done.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto now = Clock::now().time_since_epoch().count();
            for (const auto& m : monkeys) {
                const auto last = m->last_key_time();
                if (last != 0 && !done.load() &&
                    now - last > std::chrono::duration_cast<Clock::duration>(kKeyTimeout).count()) {
                    std::fprintf(stderr, "monkey seed %u: key %ld did not return; last keys %s\n",
                                 m->seed(), m->sent(), m->recent_keys().c_str());
                    std::fflush(stderr);
                    std::abort();
                }
            }
        }
    });
    std::vector<std::thread> threads;
    for (auto& m : monkeys) threads.emplace_back([&m] { m->run(); });
    for (auto& t : threads) t.join();
    done = true;
    watchdog.join();
    fs::remove_all(base);

    std::map<State, long> reached;
    long runs = 0, sent = 0;
    for (const auto& m : monkeys) {
        for (const auto& [s, n] : m->reached()) reached[s] += n;
        runs += m->runs();
        sent += m->sent();
        for (const std::string& f : m->faults()) ADD_FAILURE() << f;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::printf("monkey: %ld keys, %ld runs ended by the exit question, %.1f s\n", sent, runs,
                seconds);
    for (const State st : every_state()) {
        std::printf("  %-14s %ld\n", state_name(st).c_str(), reached[st]);
        EXPECT_GT(reached[st], 0) << state_name(st) << " was never reached";
    }
}

}  // namespace
}  // namespace teklor
