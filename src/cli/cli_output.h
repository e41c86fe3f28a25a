// Standard output as the command line writes it: through a buffer of its
// own to the file descriptor, every write checked, and closed with a check
// at the end, so that a full disk or a closed pipe is an error, never
// success.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

namespace teklor::cli {

// Writes n bytes to fd, again after an interrupted or partial write.
// Returns 0 when all went out, else the system's error number.
int write_all(int fd, const char* data, std::size_t n);

// Writes text to path through a temporary file in the same folder that
// replaces path only when every byte is written and the file closed; a link
// at path is replaced, never written through.  Empty on success, else the
// system's reason.
std::string write_file_replacing(const std::string& path, const std::string& text);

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
