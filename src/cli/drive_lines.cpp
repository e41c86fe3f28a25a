#include "cli/drive_lines.h"

#include <algorithm>
#include <cstring>

namespace teklor::cli {

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

bool DriveLines::fill() {
    pos_ = 0;
    end_ = 0;
    using traits = std::streambuf::traits_type;
    // What the stream's buffer holds already is taken without waiting; when
    // it is empty, one read of the stream is waited for, as a line typed at
    // a terminal comes.
    std::streamsize ready = in_.in_avail();
    if (ready <= 0) {
        if (traits::eq_int_type(in_.sgetc(), traits::eof())) return false;
        ready = std::max<std::streamsize>(in_.in_avail(), 1);
    }
    end_ = static_cast<size_t>(in_.sgetn(buf_, std::min<std::streamsize>(ready, sizeof buf_)));
    return end_ > 0;
}

bool DriveLines::read_line() {
    text_.clear();
    bool read = false;  // a byte or a line end of this line
    for (;;) {
        if (pos_ == end_ && !fill()) {
            // The end of the stream ends a line without its line feed.
            if (read && !skipping_) ++number_;
            const bool line = read && !skipping_;
            skipping_ = false;
            return line;
        }
        const char* const from = buf_ + pos_;
        const char* const stop = buf_ + end_;
        if (!skipping_ && !read) {
            // A run of empty lines is counted at once: a stream of any
            // length of them costs no more than reading it.
            const char* p = from;
            while (p != stop && *p == '\n') ++p;
            number_ += p - from;
            pos_ += static_cast<size_t>(p - from);
            if (p == stop) continue;
        }
        const char* const at = buf_ + pos_;
        const char* const line_end = static_cast<const char*>(std::memchr(at, '\n', stop - at));
        const char* const piece_end = line_end != nullptr ? line_end : stop;
        read = true;
        if (!skipping_) {
            text_.append(at, std::min<size_t>(piece_end - at, kLineLimit + 1 - text_.size()));
        }
        pos_ = static_cast<size_t>((line_end != nullptr ? line_end + 1 : stop) - buf_);
        if (skipping_) {
            if (line_end != nullptr) {
                skipping_ = false;
                read = false;
            }
            continue;
        }
        if (text_.size() > kLineLimit) {
            // Given now, before the rest of it is read (which may never end).
            ++number_;
            skipping_ = line_end == nullptr;
            return true;
        }
        if (line_end != nullptr) {
            ++number_;
            return true;
        }
    }
}

bool DriveLines::next(DriveLine& line) {
    while (read_line()) {
        if (number_ == 1 && text_.starts_with(kByteOrderMark))
            text_.erase(0, kByteOrderMark.size());
        line.number = number_;
        line.too_long = text_.size() > kLineLimit;
        if (line.too_long) {
            line.words.clear();
            line.start = text_.substr(0, 40);
            return true;
        }
        line.words = words_of(text_);
        if (line.words.empty() || line.words.front().front() == '#') continue;
        return true;
    }
    return false;
}

}  // namespace teklor::cli
