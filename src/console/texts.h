// The program's texts in the run's language.  Every text a user can see is
// one entry of the catalogue (po/LANG.po, compiled in at build time) under a
// stable id; a front end or a screen looks it up where it shows it, as the
// screen's code-page bytes or as UTF-8.  The engine holds ids and enums
// only.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/text_ids.h"

namespace teklor {

// The run's language (the program's own, Hungarian, until set).
Lang language();
void set_language(Lang lang);

// A text as the screen's code-page bytes, in the run's language or in one
// given.  Only a screen text has them.
std::string_view tx(Text id);
std::string_view tx(Lang lang, Text id);

// A text as UTF-8 (the command line, the drawing, the schemas).
std::string_view tx_utf8(Text id);
std::string_view tx_utf8(Lang lang, Text id);

// What the catalogue says of a text: its id, the columns a fixed-layout
// screen text must fit (-1 for one that flows), whether the screen shows it,
// and whether a language has its own translation of it.
std::string_view text_id(Text id);
int text_room(Text id);
bool is_screen_text(Text id);
bool is_translated(Lang lang, Text id);

// The text of that id (an entry's msgctxt), for a text named by what it
// describes (cli.field.<a record field's name>); nothing where the catalogue
// has no such entry.
std::optional<Text> text_named(std::string_view id);

// The language's code ("hu"), the language a code names, and every code in
// the catalogue's order, joined by ", ".
std::string_view language_code(Lang lang);
std::optional<Lang> language_named(std::string_view code);
std::string language_list();

// The language the message locale asks for: the first entry of the list
// LANGUAGE (languages by preference, separated by colons) that is a
// language of the catalogue; else the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty: C, POSIX or nothing set gives the program's
// own language, a language of the catalogue gives that one, any other
// English.  Only the values count, not whether such a locale is installed.
using EnvLookup = std::function<const char*(const char*)>;
Lang language_from_environment(const EnvLookup& getenv);

// Takes --lang LANG or --lang=LANG out of a command line's arguments (before
// a "--" that ends the options) and sets lang to it.  Returns the message
// for a value the catalogue has no language of, for a --lang without a
// value, or for a second --lang, in the language lang held; empty
// otherwise.
std::string take_language_option(std::vector<std::string>& args, Lang& lang);

// A pattern with its places {0}, {1}, ... filled with the arguments in any
// order a language needs them; a place without an argument stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace teklor
