// Whole processes side by side: runs each command given (one argument each,
// split at blanks) in turn, round after round, so that all of them meet the
// same load on a shared machine, with standard input and output on
// /dev/null (standard input from FILE where the last word is <FILE);
// prints the median and the 90th percentile of each one's wall time and
// its median's ratio to the first command's.
//
//   process_times ROUNDS "NAME=COMMAND ARGS [<FILE]" ...

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Command {
    std::string name;
    std::vector<std::string> words;
    std::string input = "/dev/null";  // standard input
    std::vector<double> seconds;
};

Command parse(const std::string& given) {
    Command c;
    const size_t eq = given.find('=');
    c.name = given.substr(0, eq);
    std::istringstream in(given.substr(eq + 1));
    for (std::string w; in >> w;) c.words.push_back(w);
    if (c.words.size() > 1 && c.words.back().starts_with('<')) {
        c.input = c.words.back().substr(1);
        c.words.pop_back();
    }
    return c;
}

// One run: false when it cannot be started or does not exit with 0 or 1
// (a check whose drive fails exits with 1).
bool run(Command& c) {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 0, c.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& w : c.words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    if (!spawned) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    const auto t1 = std::chrono::steady_clock::now();
    c.seconds.push_back(std::chrono::duration<double>(t1 - t0).count());
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1;
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: process_times ROUNDS \"NAME=COMMAND ARGS [<FILE]\" ...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<Command> commands;
    for (int k = 2; k < argc; ++k) commands.push_back(parse(argv[k]));
    for (int r = 0; r < rounds; ++r) {
        for (Command& c : commands) {
            if (!run(c)) {
                std::fprintf(stderr, "process_times: %s did not run as it should\n",
                             c.name.c_str());
                return 1;
            }
        }
    }
    const double first = quantile(commands.front().seconds, 0.5);
    std::printf("| process (%d rounds, alternately) | median | p90 | median / %s |\n", rounds,
                commands.front().name.c_str());
    std::printf("|---|---:|---:|---:|\n");
    for (const Command& c : commands) {
        const double median = quantile(c.seconds, 0.5);
        std::printf("| %s | %.3f ms | %.3f ms | %.2f |\n", c.name.c_str(), 1e3 * median,
                    1e3 * quantile(c.seconds, 0.9), median / first);
    }
    return 0;
}
