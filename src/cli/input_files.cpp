#include "cli/input_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "cli/messages.h"
#include "console/texts.h"

namespace teklor::cli {

namespace {

// The words of a file's text: NAME=VALUE words on any number of lines, "#"
// to the end of a line a comment; a UTF-8 byte-order mark at its start (a
// file saved by some editors) is no part of the first word.
void words_of_file(std::string_view text, std::vector<std::string>& words) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    bool comment = false;
    size_t from = std::string_view::npos;
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\n';
        const bool blank =
            c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
        if (!comment && !blank && c != '#') {
            if (from == std::string_view::npos) from = i;
            continue;
        }
        if (from != std::string_view::npos) words.emplace_back(text.substr(from, i - from));
        from = std::string_view::npos;
        if (c == '#') comment = true;
        if (c == '\n') comment = false;
    }
}

// The refusal of a file above the limit.
std::string too_large(const std::string& name) {
    return fill(tx_utf8(Text::cli_at_file_too_large),
                {name, std::to_string(kInputFileLimit / (1024 * 1024))});
}

// What stands in @FILE, read whole when it is a regular file of at most
// kInputFileLimit bytes; anything else (a directory, a device, a pipe that
// might never end) is refused without reading it.
std::optional<Fault> read_input_file(const std::string& path, std::vector<std::string>& words) {
    const std::string name = "@" + path;
    errno = 0;
    // Non-blocking, so that opening a pipe without a writer does not wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Fault{Code::FileUnreadable, cannot_open(name)};
    struct stat st {};
    std::optional<Fault> fault;
    std::string text;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fault = Fault{Code::NotARegularFile, fill(tx_utf8(Text::cli_at_file_not_regular), {name})};
    } else if (st.st_size > static_cast<off_t>(kInputFileLimit)) {
        fault = Fault{Code::FileTooLarge, too_large(name)};
    } else {
        // At most one byte beyond the limit is read: a file that grew
        // meanwhile is refused all the same.
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                fault = Fault{Code::FileUnreadable, fill(tx_utf8(Text::cli_at_file_unreadable),
                                                         {name, std::strerror(errno)})};
                break;
            }
            if (n == 0) break;
            text.append(buf, static_cast<size_t>(n));
            if (text.size() > kInputFileLimit) {
                fault = Fault{Code::FileTooLarge, too_large(name)};
                break;
            }
        }
    }
    ::close(fd);
    if (fault) return fault;
    words_of_file(text, words);
    return std::nullopt;
}

std::string_view name_of(std::string_view word) {
    return word.substr(0, word.find('='));
}

}  // namespace

std::optional<Fault> expand_inputs(std::vector<std::string>& assignments, size_t options_end,
                                   const FileOptions& take_options) {
    struct Given {
        std::string word;
        size_t source;  // 0: the command line, then one per file
    };
    std::vector<Given> given;
    size_t source = 0;
    for (size_t k = 0; k < assignments.size(); ++k) {
        const std::string& a = assignments[k];
        if (a.size() > 1 && a[0] == '@') {
            std::vector<std::string> words;
            if (auto fault = read_input_file(a.substr(1), words)) return fault;
            // Before the inputs of other places can override a word: an
            // option's NAME=VALUE (--min=S_T=2) is no input of that name.
            if (k < options_end && take_options) {
                if (auto fault = take_options(words)) return fault;
            }
            ++source;
            for (std::string& w : words) given.push_back({std::move(w), source});
        } else {
            given.push_back({a, 0});
        }
    }
    // A word stays unless a NAME=VALUE word of its name from another place
    // follows it.  From the end, each name's later words are known by their
    // place, or as coming from more than one: one walk over the words.
    struct Later {
        size_t source;
        bool several = false;
    };
    std::unordered_map<std::string_view, Later> later;
    std::vector<bool> keep(given.size());
    for (size_t i = given.size(); i-- > 0;) {
        const Given& g = given[i];
        const std::string_view name = name_of(g.word);
        const auto it = later.find(name);
        keep[i] = it == later.end() || (!it->second.several && it->second.source == g.source);
        if (g.word.find('=') == std::string::npos) continue;
        if (it == later.end()) {
            later.emplace(name, Later{g.source});
        } else if (it->second.source != g.source) {
            it->second.several = true;
        }
    }
    assignments.clear();
    for (size_t i = 0; i < given.size(); ++i) {
        if (keep[i]) assignments.push_back(std::move(given[i].word));
    }
    return std::nullopt;
}

}  // namespace teklor::cli
