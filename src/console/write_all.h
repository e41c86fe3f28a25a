// Bytes written whole to a file descriptor: the report file and the command
// line's outputs write through this.
#pragma once

#include <cstddef>

namespace teklor {

// Writes n bytes to fd, again after an interrupted or partial write.
// Returns 0 when all went out, else the system's error number (EIO for a
// write that wrote nothing and gave no error).
int write_all(int fd, const char* data, std::size_t n);

}  // namespace teklor
