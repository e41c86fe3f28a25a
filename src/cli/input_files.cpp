#include "cli/input_files.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include "cli/messages.h"

namespace teklor::cli {

namespace {

// What stands in @FILE: NAME=VALUE words on any number of lines, "#" to the
// end of a line a comment.
std::optional<std::string> read_input_file(const std::string& path,
                                           std::vector<std::string>& words) {
    errno = 0;
    std::ifstream in(path);
    if (!in) return cannot_open("@" + path);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream w(line);
        for (std::string word; w >> word;) words.push_back(word);
    }
    if (in.bad()) return "@" + path + ": a fájl nem olvasható";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> expand_inputs(std::vector<std::string>& assignments) {
    struct Given {
        std::string word;
        size_t source;
    };
    std::vector<Given> given;
    size_t source = 0;  // 0: the command line, then one per file
    const auto add = [&](const std::string& word, size_t from) {
        const std::string name = word.substr(0, word.find('='));
        if (word.find('=') != std::string::npos) {
            std::erase_if(given, [&](const Given& g) {
                return g.source != from && g.word.substr(0, g.word.find('=')) == name;
            });
        }
        given.push_back({word, from});
    };
    for (const std::string& a : assignments) {
        if (a.size() > 1 && a[0] == '@') {
            std::vector<std::string> words;
            if (auto fault = read_input_file(a.substr(1), words)) return fault;
            ++source;
            for (const std::string& w : words) add(w, source);
        } else {
            add(a, 0);
        }
    }
    assignments.clear();
    for (const Given& g : given) assignments.push_back(g.word);
    return std::nullopt;
}

}  // namespace teklor::cli
