// Standard output as the command line writes it: through a buffer of its
// own to the file descriptor, every write checked, and closed with a check
// at the end, so that a full disk or a closed pipe is an error, never
// success.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

#include "console/write_all.h"

namespace teklor::cli {

// The rule for every file the program writes by replacing it (a drawing, a
// record): what a FILE names.
//  - "-" and a name of standard output itself (/dev/stdout, /proc/self/fd/1,
//    the file standard output is redirected to) are standard output: the
//    caller writes there, as the command's output;
//  - a regular file, or a name where nothing stands, is replaced by
//    write_file_replacing;
//  - anything else (a directory, a device, a FIFO, a socket) is refused,
//    with what stands there; nothing is written to it, nor beside it.
// A symbolic link is judged by what it leads to (a dangling one as no file).
struct FileTarget {
    bool standard_output = false;
    std::string refusal;  // why nothing may be written there; empty: it may
};
FileTarget file_target(const std::string& path);

// Whether two names are one name of one folder (a.svg and ./a.svg, or the
// same name reached through two links to its folder): a file written to
// one by replacing it would be replaced again by the other.  Two names of
// one file through a hard or a symbolic link are not: each is replaced
// by its own file.
bool same_name(const std::string& a, const std::string& b);

// The temporary file's name for a file of the given last name: hidden, of
// one length whatever the name (so that a name as long as the system allows
// can still be written), and the same for the same name, so that the next
// write of that file takes over and removes a temporary file left by a run
// killed while writing: ".teklor-<16 hexadecimal digits>.tmp".
std::string temporary_name(std::string_view name);

// Writes text to path (a target file_target lets replace) through its
// temporary file in the same folder, which replaces path only when every
// byte is written: readers see the old file or the new one, never a part.
// A link at path is replaced, never written through; the old file's mode
// is kept (a new file gets 0666 less the umask).  Two runs writing the same
// file wait for each other on a lock of the temporary file.  Empty on
// success, else the reason.
std::string write_file_replacing(const std::string& path, std::string_view text);

// Standard input as the command line reads it: through a buffer of its own
// from the file descriptor.  A read that fails throws std::system_error with
// the system's error number, so that a directory, a closed descriptor or a
// failing device is an error, never the end of the input.
class CheckedInput : public std::streambuf {
  public:
    explicit CheckedInput(int fd) : fd_(fd) {}
    CheckedInput(const CheckedInput&) = delete;
    CheckedInput& operator=(const CheckedInput&) = delete;

  protected:
    int_type underflow() override;

  private:
    int fd_;
    char buf_[65536];
};

// Makes sure the descriptors of standard input, output and error are open:
// one closed when the program started (<&-, >&-, 2>&-) is held by /dev/null
// opened the other way round, so that no file the program opens takes its
// number, and reading or writing it fails as on the closed descriptor
// (EBADF).
void hold_standard_descriptors();

class CheckedOutput : public std::streambuf {
  public:
    explicit CheckedOutput(int fd) : fd_(fd) { setp(buf_, buf_ + sizeof buf_); }
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;
    ~CheckedOutput() override { close(); }

    // Writes what is buffered and closes the descriptor.  Returns the
    // system's error number of the first write or close that failed, 0 when
    // all went out.  Later calls return the same.
    int close();

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool drain();

    int fd_;
    bool closed_ = false;
    int error_ = 0;  // after a failure the rest is dropped: the run has failed
    char buf_[8192];
};

}  // namespace teklor::cli
