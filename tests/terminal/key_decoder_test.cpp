// The key decoder: what the terminal library delivers, in, the program's key
// code pairs and pasted characters, out.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/terminal_input.h"

namespace teklor::term {
namespace {

using Burst = std::vector<Input>;

// Characters as the library delivers them, one input each.
Burst chars(std::u32string_view text) {
    Burst b;
    for (char32_t c : text) b.push_back(chr(c));
    return b;
}

Burst one(Named k) {
    return Burst{named(k)};
}

constexpr Key sp(int code) {
    return Key{static_cast<int16_t>(code), -1};
}
constexpr Key ch(int code) {
    return Key{static_cast<int16_t>(code), 0};
}

using Events = std::vector<Event>;

struct Case {
    const char* what;
    Burst in;
    std::vector<Key> want;
};

// The inputs fed one by one, then a pause (nothing more arrives).
Events decode(const Burst& in) {
    KeyDecoder d;
    for (const Input& i : in) d.feed(i);
    d.pause();
    Events out;
    for (Event e; d.next(e);) out.push_back(e);
    return out;
}

std::string show(const Events& events) {
    std::string s;
    for (const Event& e : events) {
        if (!e.pasted) {
            s += "{" + std::to_string(e.key.code) + ", " + std::to_string(e.key.ext) + "} ";
            continue;
        }
        // A paste's text, its bytes outside printable ASCII as \xNN.
        s += "paste\"";
        for (unsigned char b : e.text) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            s += b >= 0x20 && b < 0x7F ? std::string(1, static_cast<char>(b)) : std::string(hex);
        }
        s += "\" ";
    }
    return s.empty() ? "nothing" : s;
}

Events typed(const std::vector<Key>& ks) {
    Events out;
    for (const Key& k : ks) out.push_back(Event{k, false, {}});
    return out;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        // Keys the library recognised.
        {"Up", one(Named::Up), {sp(8)}},
        {"Down", one(Named::Down), {sp(2)}},
        {"Left", one(Named::Left), {sp(4)}},
        {"Right", one(Named::Right), {sp(6)}},
        {"Home", one(Named::Home), {sp(7)}},
        {"End", one(Named::End), {sp(1)}},
        {"PgUp", one(Named::PgUp), {sp(9)}},
        {"PgDn", one(Named::PgDn), {sp(3)}},
        {"Ins", one(Named::Ins), {sp(11)}},
        {"Del", one(Named::Del), {sp(10)}},
        {"F1 keeps its scan code", Burst{function_key(1)}, {sp(59)}},
        {"F10", Burst{function_key(10)}, {sp(68)}},
        {"F11", Burst{function_key(11)}, {sp(133)}},
        {"F12", Burst{function_key(12)}, {sp(134)}},
        {"Shift+Tab", one(Named::BackTab), {sp(15)}},
        {"keypad Enter", one(Named::Enter), {sp(13)}},
        {"Backspace key", one(Named::Backspace), {sp(-10)}},

        // Enter, Backspace and Esc as characters.
        {"Enter as CR", chars(U"\r"), {sp(13)}},
        {"Enter as LF", chars(U"\n"), {sp(13)}},
        {"Backspace as DEL", chars(U"\x7f"), {sp(-10)}},
        {"Backspace as ^H", chars(U"\b"), {sp(-10)}},
        {"Esc alone", chars(U"\033"), {sp(5)}},
        {"Esc twice", chars(U"\033\033"), {sp(5), sp(5)}},

        // Control characters other than those stay ordinary characters.
        {"Ctrl+E is no Esc", chars(U"\x05"), {ch(5)}},
        {"Ctrl+G is no Home", chars(U"\x07"), {ch(7)}},
        {"Tab", chars(U"\t"), {ch(9)}},
        {"NUL is no key", chars(std::u32string_view(U"\0", 1)), {}},

        // Printable characters: their code-page byte.
        {"letter", chars(U"a"), {ch('a')}},
        {"capital P", chars(U"P"), {ch('P')}},
        {"space", chars(U" "), {ch(32)}},
        {"digit", chars(U"7"), {ch('7')}},
        {"tilde", chars(U"~"), {ch('~')}},
        {"o double acute", chars(U"ő"), {ch(0x93)}},
        {"u double acute", chars(U"ű"), {ch(0x96)}},
        {"capital A acute", chars(U"Á"), {ch(0x8F)}},
        {"e acute", chars(U"é"), {ch(0x82)}},
        {"capital O diaeresis", chars(U"Ö"), {ch(0x99)}},
        {"degree sign", chars(U"°"), {ch(0xF8)}},
        {"capital O double acute: not in the code page", chars(U"Ő"), {}},
        {"euro sign: not in the code page", chars(U"€"), {}},
        {"C1 control", chars(U"\x85"), {}},

        // Esc and then a character arrive together when the character was
        // typed quickly after Esc, or as Alt with it.  Only the Alt keys the
        // program knows are taken as such; otherwise Esc, then the key.
        {"Alt+M", chars(U"\033m"), {sp(20)}},
        {"Alt+Shift+M", chars(U"\033M"), {sp(20)}},
        {"Alt+R", chars(U"\033r"), {sp(21)}},
        {"Alt+S", chars(U"\033s"), {sp(22)}},
        {"Esc, I: the answer to the exit question", chars(U"\033I"), {sp(5), ch('I')}},
        {"Esc, n", chars(U"\033n"), {sp(5), ch('n')}},
        {"Esc, x", chars(U"\033x"), {sp(5), ch('x')}},
        {"Esc, O", chars(U"\033O"), {sp(5), ch('O')}},
        {"Esc, [", chars(U"\033["), {sp(5), ch('[')}},
        {"Esc, digit", chars(U"\0331"), {sp(5), ch('1')}},
        {"Esc, comma", chars(U"\033,"), {sp(5), ch(',')}},
        {"Esc, accented letter", chars(U"\033ő"), {sp(5), ch(0x93)}},
        {"Esc, Enter", chars(U"\033\r"), {sp(5), sp(13)}},
        {"Esc, Up", Burst{chr(kEscChar), named(Named::Up)}, {sp(5), sp(8)}},
        {"Esc, Esc, I", chars(U"\033\033I"), {sp(5), sp(5), ch('I')}},
        {"Esc, Alt+M", chars(U"\033\033m"), {sp(5), sp(20)}},
        {"Esc, a character the code page lacks", chars(U"\033€"), {sp(5)}},

        // Escape sequences that reached the program undecoded.
        {"CSI A", chars(U"\033[A"), {sp(8)}},
        {"CSI B", chars(U"\033[B"), {sp(2)}},
        {"CSI C", chars(U"\033[C"), {sp(6)}},
        {"CSI D", chars(U"\033[D"), {sp(4)}},
        {"SS3 A", chars(U"\033OA"), {sp(8)}},
        {"CSI 1 A", chars(U"\033[1A"), {sp(8)}},
        {"CSI H", chars(U"\033[H"), {sp(7)}},
        {"SS3 F", chars(U"\033OF"), {sp(1)}},
        {"CSI 1 ~ Home", chars(U"\033[1~"), {sp(7)}},
        {"CSI 7 ~ Home", chars(U"\033[7~"), {sp(7)}},
        {"CSI 2 ~ Ins", chars(U"\033[2~"), {sp(11)}},
        {"CSI 3 ~ Del", chars(U"\033[3~"), {sp(10)}},
        {"CSI 4 ~ End", chars(U"\033[4~"), {sp(1)}},
        {"CSI 8 ~ End", chars(U"\033[8~"), {sp(1)}},
        {"CSI 5 ~ PgUp", chars(U"\033[5~"), {sp(9)}},
        {"CSI 6 ~ PgDn", chars(U"\033[6~"), {sp(3)}},
        {"SS3 P F1", chars(U"\033OP"), {sp(59)}},
        {"SS3 S F4", chars(U"\033OS"), {sp(62)}},
        {"CSI 11 ~ F1", chars(U"\033[11~"), {sp(59)}},
        {"CSI 15 ~ F5", chars(U"\033[15~"), {sp(63)}},
        {"CSI 17 ~ F6", chars(U"\033[17~"), {sp(64)}},
        {"CSI 21 ~ F10", chars(U"\033[21~"), {sp(68)}},
        {"CSI 23 ~ F11", chars(U"\033[23~"), {sp(133)}},
        {"CSI 24 ~ F12", chars(U"\033[24~"), {sp(134)}},
        {"CSI [ A: the Linux console's F1", chars(U"\033[[A"), {sp(59)}},
        {"CSI [ E: F5", chars(U"\033[[E"), {sp(63)}},
        {"CSI Z Shift+Tab", chars(U"\033[Z"), {sp(15)}},
        {"SS3 M keypad Enter", chars(U"\033OM"), {sp(13)}},
        {"a sequence, then a typed key", chars(U"\033[Ax"), {sp(8), ch('x')}},
        {"a sequence, then Esc", chars(U"\033[A\033"), {sp(8), sp(5)}},
        {"Ctrl+Up: modified keys are none", chars(U"\033[1;5A"), {}},
        {"Shift+Del", chars(U"\033[3;2~"), {}},
        {"unknown number", chars(U"\033[99~"), {}},
        {"CSI 2 A", chars(U"\033[2A"), {}},
        {"mouse report intro", chars(U"\033[M"), {}},
        {"cut short", chars(U"\033[1"), {}},
        {"unknown final", chars(U"\033[q"), {}},
        {"an unknown sequence is read to its end", chars(U"\033[?1;2cI"), {ch('I')}},
        {"a large number", chars(U"\033[123456789~5"), {ch('5')}},
        {"a control character breaks a sequence off", chars(U"\033[1\r"), {sp(13)}},
        {"a named key breaks a sequence off",
         Burst{chr(kEscChar), chr('['), named(Named::Del)},
         {sp(10)}},
        {"the paste end marker outside a paste", chars(U"\033[201~"), {}},

        {"nothing", Burst{}, {}},
    };
    return all;
}

TEST(KeyDecoder, MapsEachInputToItsCodePairs) {
    for (const Case& c : cases()) {
        EXPECT_EQ(show(decode(c.in)), show(typed(c.want))) << c.what;
    }
}

TEST(KeyDecoder, HoldsAnEscUntilWhatFollowsShowsWhatItBegan) {
    KeyDecoder d;
    Event e;
    d.feed(chr(kEscChar));
    EXPECT_TRUE(d.waiting());
    EXPECT_FALSE(d.in_sequence());
    EXPECT_FALSE(d.next(e));
    d.feed(chr('['));
    d.feed(chr('1'));
    EXPECT_TRUE(d.in_sequence());
    EXPECT_FALSE(d.next(e));
    d.feed(chr('~'));
    EXPECT_FALSE(d.waiting());
    ASSERT_TRUE(d.next(e));
    EXPECT_EQ(e, (Event{sp(7), false, {}}));
}

// A paste between the bracketed-paste markers: one pasted event with all of
// its text, control characters included, so that the field can refuse what
// it cannot take; keys before and after it as keys.
TEST(KeyDecoder, PastedTextIsNeverKeys) {
    struct PasteCase {
        const char* what;
        std::u32string_view in;
        std::string want;
    };
    const PasteCase cases[] = {
        {"a number", U"\033[200~123.5\033[201~", "paste\"123.5\" "},
        {"line ends, tabs and other control characters kept", U"\033[200~1\r\n\t2\x0c\033[201~",
         "paste\"1\\x0D\\x0A\\x092\\x0C\" "},
        {"Esc and Backspace inside", U"\033[200~1\0332\x7f\b\033[201~",
         "paste\"1\\x1B2\\x00\\x08\" "},
        {"a sequence inside is text", U"\033[200~\033[A\033[201~", "paste\"\\x1B[A\" "},
        {"the start of the end marker inside is text", U"\033[200~\033[20x\033[201~",
         "paste\"\\x1B[20x\" "},
        {"a character the code page lacks is a 0 byte", U"\033[200~€ő\033[201~",
         "paste\"\\x00\\x93\" "},
        {"keys around it", U"1\033[200~2\033[201~\r", "{49, 0} paste\"2\" {13, -1} "},
        {"an empty paste", U"\033[200~\033[201~", "nothing"},
        {"Esc typed after it", U"\033[200~7\033[201~\033", "paste\"7\" {5, -1} "},
        {"cut off: the pause ends it", U"\033[200~4", "paste\"4\" "},
        {"cut off inside the end marker", U"\033[200~4\033[20", "paste\"4\\x1B[20\" "},
    };
    for (const PasteCase& c : cases) {
        EXPECT_EQ(show(decode(chars(c.in))), c.want) << c.what;
    }
}

TEST(KeyDecoder, APasteEndsOnlyAtItsEndMarkerOrAPause) {
    KeyDecoder d;
    for (char32_t c : std::u32string_view(U"\033[200~5\r")) d.feed(chr(c));
    EXPECT_TRUE(d.pasting());
    d.feed(named(Named::Up));  // a key the library decoded inside the paste
    for (char32_t c : std::u32string_view(U"\033[201~")) d.feed(chr(c));
    EXPECT_FALSE(d.waiting());
    d.feed(chr('6'));
    Events got;
    for (Event e; d.next(e);) got.push_back(e);
    EXPECT_EQ(show(got), "paste\"5\\x0D\\x00\" {54, 0} ");
}

// A huge paste keeps kPasteMax characters and a 0 byte that marks it cut,
// never a shorter text that could pass for the whole paste.
TEST(KeyDecoder, KeepsAtMostPasteMaxCharactersOfOnePaste) {
    Burst in = chars(U"\033[200~");
    for (int i = 0; i < KeyDecoder::kPasteMax + 100; ++i) in.push_back(chr('9'));
    for (char32_t c : std::u32string_view(U"\033[201~\r")) in.push_back(chr(c));
    const Events got = decode(in);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text, std::string(KeyDecoder::kPasteMax, '9') + '\0');
    EXPECT_EQ(got[1], (Event{sp(13), false, {}}));
}

}  // namespace
}  // namespace teklor::term
