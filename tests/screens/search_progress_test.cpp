#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/codepage.h"
#include "model/design.h"
#include "screens/sizing_screens.h"
#include "search/search.h"
#include "support/default_drive.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

// A console that keeps what a backend would see at each notice of a change:
// the progress mark's cell and the whole screen.
class NoticedConsole : public ScriptedConsole {
  public:
    std::vector<uint8_t> marks;
    std::vector<std::string> screens;

  protected:
    void changed() override {
        marks.push_back(cell(25, 78).ch);
        screens.push_back(screen());
    }
};

// The screen's progress with every wheel tooth count marked on its own:
// the listener's calls forwarded one by one, runs of shift rejections
// included.
class EachMarked : public SearchListener {
  public:
    explicit EachMarked(Console& con) : progress_(con) {}
    void centre_distance_started(const Design& d) override { progress_.centre_distance_started(d); }
    void candidate_started(const Design& d) override { progress_.candidate_started(d); }
    void candidate_judged(const Design& d) override { progress_.candidate_judged(d); }
    void centre_distance_done(const Design& d) override { progress_.centre_distance_done(d); }

  private:
    SearchProgress progress_;
};

Design default_sizing() {
    Design d = test::default_drive();
    test::set_default_limits(d);
    return d;
}

// Counts the wheel tooth counts judged.
struct Judged : SearchListener {
    long count = 0;
    void candidate_judged(const Design&) override { ++count; }
};

// The mark is written far more often than the backend is told: about one
// notice per 101 marks, so the screen flickers between both half blocks at
// the backend's refresh rate, and marking a run of shift rejections at once
// shows exactly what marking each of its tooth counts would.
TEST(SearchProgress, NoticesShowWhatEveryMarkWouldAtAFractionOfTheCost) {
    Design once = default_sizing();
    NoticedConsole batched;
    SearchProgress progress(batched);
    search_standard_series(once, &progress);

    Design each = default_sizing();
    NoticedConsole one_by_one;
    EachMarked marked(one_by_one);
    search_standard_series(each, &marked);

    EXPECT_EQ(batched.marks, one_by_one.marks);
    EXPECT_EQ(batched.screens, one_by_one.screens);
    EXPECT_EQ(once.sol_count, each.sol_count);

    Design counted = default_sizing();
    Judged judged;
    search_standard_series(counted, &judged);
    const long marks = 2 * judged.count;
    EXPECT_GT(marks, 90000);
    // Each page head prints several times, each tone adds one notice.
    EXPECT_LT(static_cast<long>(batched.marks.size()), marks / 101 + 8 * 40);
    EXPECT_GT(static_cast<long>(batched.marks.size()), marks / 101);

    const uint8_t left = static_cast<uint8_t>(cp("▌").at(0));
    const uint8_t right = static_cast<uint8_t>(cp("▐").at(0));
    long lefts = 0, rights = 0;
    for (uint8_t m : batched.marks) {
        lefts += m == left;
        rights += m == right;
    }
    EXPECT_GT(lefts, 100);
    EXPECT_GT(rights, 100);
    // The tone after the last centre distance shows the right mark.
    EXPECT_EQ(batched.marks.back(), right);
    EXPECT_EQ(batched.cell(25, 78).ch, right);
}

}  // namespace
}  // namespace teklor
