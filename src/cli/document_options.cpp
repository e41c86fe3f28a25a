#include "cli/document_options.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace teklor::cli {

namespace {

constexpr std::string_view kHand = "hand=";
constexpr DocumentInput kHandInput = {"hand", "right", "right, left", Text::cli_hand_meaning};

// The day of the seconds since 1970 as YYYY-MM-DD, UTC.
std::string day_of(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

}  // namespace

const DocumentInput& hand_input() {
    return kHandInput;
}

bool is_document_input(const std::string& word) {
    return word.starts_with(kHand);
}

std::optional<Refusal> read_document_info(const Options& o, DocumentInfo& info) {
    info.sheet.title = o.title;
    info.sheet.number = o.number;
    info.given.clear();
    for (const std::string& word : o.assignments) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos) info.given.push_back(word.substr(0, eq));
        if (!is_document_input(word)) continue;
        const std::string value = word.substr(kHand.size());
        if (value == "right") {
            info.sheet.hand = Hand::Right;
        } else if (value == "left") {
            info.sheet.hand = Hand::Left;
        } else {
            return Refusal{Code::UnknownHand, word + std::string(tx_utf8(Text::cli_hand_refused))};
        }
    }
    if (o.documents.empty()) return std::nullopt;
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr) {
        info.sheet.date = day_of(std::time(nullptr));
        return std::nullopt;
    }
    const std::string_view text(epoch);
    long long seconds = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || fault != std::errc() || end != text.data() + text.size() || seconds < 0) {
        return Refusal{Code::BadSourceDateEpoch, "SOURCE_DATE_EPOCH=" + std::string(text) +
                                                     std::string(tx_utf8(Text::cli_epoch_refused))};
    }
    info.sheet.date = day_of(static_cast<std::time_t>(seconds));
    return std::nullopt;
}

}  // namespace teklor::cli
