// Whether the terminal named by TERM can show the screen, asked of its
// description before anything is sent to the terminal.  Kept apart from the
// rest of the backend because the terminal description's header defines
// macros for every capability name.
#pragma once

namespace teklor::term {

// Throws TerminalRefused, with the reason in one line, when the terminal type
// is unknown or its description has no cursor addressing (a dumb terminal,
// a printing terminal): such a terminal could only show the screen blind.
void check_terminal_type();

}  // namespace teklor::term
