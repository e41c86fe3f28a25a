// The straight JSON writer (append_json) against the library's tree dumped
// in its layout (write_json): random trees of every kind of value, nested,
// with keys and texts that need escaping and texts that are not UTF-8, in
// both layouts.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "record/json.h"
#include "support/json_tree.h"

namespace teklor::cli {
namespace {

class RandomTree {
  public:
    explicit RandomTree(uint64_t seed) : rng_(seed) {}

    Json value(int depth) {
        switch (rng_() % (depth > 3 ? 5 : 7)) {
            case 0:
                return single();
            case 1:
                if (rng_() % 4 == 0) return rng_();  // an unsigned integer
                return static_cast<int64_t>(rng_()) >> (rng_() % 64);
            case 2:
                return rng_() % 2 == 0;
            case 3:
                return text();
            case 4:
                return nullptr;
            case 5: {
                Json j = Json::object();
                for (uint64_t k = rng_() % 4; k > 0; --k) j[key(k)] = value(depth + 1);
                return j;
            }
            default: {
                Json j = Json::array();
                for (uint64_t k = rng_() % 4; k > 0; --k) j.push_back(value(depth + 1));
                return j;
            }
        }
    }

  private:
    float single() {
        switch (rng_() % 3) {
            case 0:
                return std::bit_cast<float>(static_cast<uint32_t>(rng_()));
            case 1:
                return static_cast<float>(rng_() % 100000) / 1000;
            default:
                return static_cast<float>(std::pow(10.0, static_cast<int>(rng_() % 24) - 12));
        }
    }
    std::string text() {
        static const char* const kTexts[] = {"abc",
                                             "alsócsigás",
                                             "a\"b\\c",
                                             "tab\there\nline\r\f\b",
                                             "\x01\x1f\x7f",
                                             "",
                                             "é\xc3",
                                             "\xed\xa0\x80",
                                             "\xf0\x9f\x98\x80 ok",
                                             "\xc0\xaf",
                                             "ŐŰ \xf4\x90\x80\x80"};
        return kTexts[rng_() % std::size(kTexts)];
    }
    std::string key(uint64_t k) { return "k" + std::to_string(k) + (rng_() % 5 == 0 ? "é\"" : ""); }

    std::mt19937_64 rng_;
};

// The text a writer gives, or nothing where it refuses the tree.
template <class Write>
std::optional<std::string> written(const Write& write) {
    try {
        return write();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// Either both writers give the same text, or both refuse the tree (a text
// that is not UTF-8).
TEST(JsonText, WritesWhatTheLibraryLayoutWrites) {
    RandomTree trees(30);
    int refused = 0;
    for (int k = 0; k < 20000; ++k) {
        const Json tree = trees.value(0);
        for (const bool one_line : {true, false}) {
            const auto straight = written([&] {
                std::string text;
                append_json(text, tree, one_line);
                return text;
            });
            const auto library = written([&] {
                std::ostringstream text;
                write_json(text, tree, one_line);
                return text.str();
            });
            ASSERT_EQ(straight, library) << "tree " << k << (one_line ? ", one line" : "");
            refused += library ? 0 : 1;
        }
    }
    EXPECT_GT(refused, 0) << "no tree held a text that is not UTF-8";
}

}  // namespace
}  // namespace teklor::cli
