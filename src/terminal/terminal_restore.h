// Giving the terminal back from anywhere in the process: the modes it had
// before the program, saved at the start, and a reset sequence prepared
// while the terminal is taken over, put back by every signal that ends the
// process (an interrupt, a hang-up, a termination request, a crash...) and
// by std::terminate.  A signal can arrive anywhere, even inside the curses
// library, so nothing here calls it: the handlers write the prepared bytes
// and set the saved modes with write() and tcsetattr(), both safe in a
// signal handler, then end the process.  One terminal for the whole
// process, as the console owns it.
#pragma once

#include <cstddef>
#include <string_view>

namespace teklor::term {

// Keeps the terminal's modes as they are now, before the program changes
// them.
void save_original_modes();

// Keeps the program's own modes (keys one by one, no echo) as they are now,
// for the return after a stop.
void save_program_modes();

// The bytes that leave the program's terminal modes (the full-screen
// buffer, the cursor, the attributes), as far as they fit a fixed buffer.
void set_reset_sequence(std::string_view bytes);

// From hold() on, the handlers give the terminal back; release() ends that
// when the console has given it back itself.
void hold();
void release();

// The handlers of every signal that ends the process, of SIGCONT and of
// std::terminate; remove_handlers() puts the previous ones back.
void install_handlers();
void remove_handlers();

// True once after the process was continued while it holds the terminal in
// the foreground; the terminal's modes are the program's again by then.  A
// continue in the background stays pending.
bool take_continue();

// Straight to the terminal, past the curses library's and stdio's buffers.
void write_all(const char* bytes, std::size_t length);

}  // namespace teklor::term
