#include "terminal/terminal_restore.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace teklor::term {

namespace {

char g_reset[256];
volatile size_t g_reset_len = 0;
struct termios g_saved_modes;
volatile sig_atomic_t g_have_modes = 0;
volatile sig_atomic_t g_holding = 0;  // the terminal is in full-screen mode
// The program's own modes (keys one by one, no echo), for a continue.
struct termios g_program_modes;
volatile sig_atomic_t g_have_program_modes = 0;
volatile sig_atomic_t g_continued = 0;  // continued since the screen was last drawn

// Every signal whose default action ends the process, so that none of them
// leaves the terminal raw.  Those of a fault end it as their default does
// (a core dump where the system keeps one); the others with status 128 + n.
// The real-time signals are added at installation.
constexpr int kExitSignals[] = {
    SIGINT,    SIGTERM,   SIGHUP,  SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2,
    SIGALRM,   SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

void restore_terminal_now() {
    if (!g_holding) return;
    g_holding = 0;
    write_all(g_reset, g_reset_len);
    if (g_have_modes) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &g_saved_modes);
}

extern "C" void on_exit_signal(int sig) {
    restore_terminal_now();
    ::_exit(128 + sig);
}

extern "C" void on_crash_signal(int sig) {
    restore_terminal_now();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// A process stopped by a signal it cannot catch (SIGSTOP) leaves the shell
// the terminal, which it puts back in line mode with echo.  On continuing,
// the program's modes come back at once, so that keys arrive one by one
// again even before the screen is drawn anew (in the main flow, which the
// interrupted wait for input notices).  Only in the foreground: a process in
// the background that sets the modes would be stopped again.
extern "C" void on_continue(int /*sig*/) {
    const int saved_errno = errno;
    if (g_holding && g_have_program_modes && ::tcgetpgrp(STDIN_FILENO) == ::getpgrp()) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &g_program_modes);
    }
    g_continued = 1;
    errno = saved_errno;
}

std::terminate_handler g_previous_terminate = nullptr;

void on_terminate() {
    restore_terminal_now();
    if (g_previous_terminate) g_previous_terminate();
    std::abort();
}

template <class F>
void for_each_exit_signal(F f) {
    for (int s : kExitSignals) f(s);
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) f(s);
}

}  // namespace

void write_all(const char* bytes, size_t length) {
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes + done, length - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
}

void save_original_modes() {
    if (::tcgetattr(STDIN_FILENO, &g_saved_modes) == 0) g_have_modes = 1;
}

void save_program_modes() {
    if (::tcgetattr(STDIN_FILENO, &g_program_modes) == 0) g_have_program_modes = 1;
}

void set_reset_sequence(std::string_view bytes) {
    const size_t n = bytes.size() < sizeof g_reset ? bytes.size() : sizeof g_reset;
    std::memcpy(g_reset, bytes.data(), n);
    g_reset_len = n;
}

void hold() {
    g_holding = 1;
}

void release() {
    g_holding = 0;
}

void install_handlers() {
    struct sigaction sa {};
    sigfillset(&sa.sa_mask);  // no second signal inside a handler
    sa.sa_handler = on_exit_signal;
    for_each_exit_signal([&](int s) { ::sigaction(s, &sa, nullptr); });
    sa.sa_handler = on_crash_signal;
    sa.sa_flags = SA_RESETHAND;
    for (int s : kCrashSignals) ::sigaction(s, &sa, nullptr);
    struct sigaction cont {};
    sigfillset(&cont.sa_mask);
    cont.sa_handler = on_continue;  // no restart: the wait for a key is interrupted
    ::sigaction(SIGCONT, &cont, nullptr);
    g_previous_terminate = std::set_terminate(on_terminate);
}

void remove_handlers() {
    for_each_exit_signal([](int s) { ::signal(s, SIG_DFL); });
    for (int s : kCrashSignals) ::signal(s, SIG_DFL);
    ::signal(SIGCONT, SIG_DFL);
    std::set_terminate(g_previous_terminate);
}

bool take_continue() {
    if (!g_continued || ::tcgetpgrp(STDIN_FILENO) != ::getpgrp()) return false;
    g_continued = 0;
    return true;
}

}  // namespace teklor::term
