#include "cli/drive_lines.h"

namespace teklor::cli {

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::vector<std::string> words_of(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && blank(line[i])) ++i;
        const size_t from = i;
        while (i < line.size() && !blank(line[i])) ++i;
        if (i > from) words.emplace_back(line.substr(from, i - from));
    }
    return words;
}

bool DriveLines::next(DriveLine& line) {
    while (std::getline(in_, text_)) {
        ++number_;
        std::vector<std::string> words = words_of(text_);
        if (words.empty() || words.front().front() == '#') continue;
        line.number = number_;
        line.words = std::move(words);
        return true;
    }
    return false;
}

}  // namespace teklor::cli
