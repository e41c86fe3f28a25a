// The catalogue over every language and every text: complete, fitting its
// room, shown with the screen's code page, the same places to fill; the
// language a run gets from its environment and its --lang option.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "console/codepage.h"
#include "console/texts.h"

namespace teklor {
namespace {

// Casts the numbers below kLanguageCount to Lang, so the enumerators must run from 0 without gaps
// for the tests to reach each language.
std::vector<Lang> languages() {
    std::vector<Lang> all;
    for (std::size_t l = 0; l < kLanguageCount; ++l) all.push_back(static_cast<Lang>(l));
    return all;
}

std::vector<Text> texts() {
    std::vector<Text> all;
    for (std::size_t t = 0; t < kTextCount; ++t) all.push_back(static_cast<Text>(t));
    return all;
}

// The places {0}, {1}, ... a text has.
std::multiset<char> places(std::string_view s) {
    // A multiset, so repeats count: "{0}{0}" gives two entries and differs from "{0}", while the
    // order of the places in the sentence does not matter.
    std::multiset<char> found;
    // The bound is written as a sum because size() is unsigned: size() - 2 would wrap round for an
    // empty or one-character text and the loop would read past its end.
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
        // A place is exactly one digit between braces; "{10}" or "{x}" is not counted.
        if (s[i] == '{' && s[i + 1] >= '0' && s[i + 1] <= '9' && s[i + 2] == '}') {
            found.insert(s[i + 1]);
        }
    }
    return found;
}

TEST(Catalogue, EveryLanguageHasEveryTextFittingItsRoomInTheScreensCodePage) {
    for (Lang lang : languages()) {
        for (Text id : texts()) {
            const std::string where =
                std::string(language_code(lang)) + " " + std::string(text_id(id));
            EXPECT_TRUE(is_translated(lang, id)) << where << " is not translated";
            EXPECT_FALSE(tx_utf8(lang, id).empty()) << where;
            // Lang{} is the enumerator of value 0, the yardstick for the others. A translation may
            // reorder its places but not drop, add or double one.
            EXPECT_EQ(places(tx_utf8(lang, id)), places(tx_utf8(Lang{}, id)))
                << where << " fills other places than the program's own language";
            // Texts not meant for the screen need no code page bytes and have no room to fit, so
            // the remaining checks are skipped.
            if (!is_screen_text(id)) continue;
            // The screen's bytes are those of the UTF-8 text; a character
            // without a byte would have thrown.
            std::string bytes;
            // If the conversion throws, bytes stays empty and the comparison below fails as well.
            EXPECT_NO_THROW(bytes = cp(tx_utf8(lang, id))) << where;
            EXPECT_EQ(bytes, tx(lang, id)) << where;
            // A negative room means no limit. Testing it first also keeps the cast below from
            // turning -1 into a huge size that any text would fit.
            if (text_room(id) >= 0) {
                EXPECT_LE(tx(lang, id).size(), static_cast<std::size_t>(text_room(id)))
                    << where << ": \"" << tx_utf8(lang, id) << "\"";
            }
        }
    }
}

TEST(Catalogue, IdsAreUniqueAndTheLanguagesNameThemselves) {
    std::set<std::string_view> ids;
    for (Text id : texts()) EXPECT_TRUE(ids.insert(text_id(id)).second) << text_id(id);
    for (Lang lang : languages()) EXPECT_EQ(language_named(language_code(lang)), lang);
    EXPECT_EQ(language_named("xx"), std::nullopt);
    EXPECT_EQ(language_named(""), std::nullopt);
    // The list the help and the refusals show: every language of the
    // catalogue list once, in its order.
    std::string codes;
    for (Lang lang : languages())
        codes += (codes.empty() ? "" : ", ") + std::string(language_code(lang));
    EXPECT_EQ(language_list(), codes);
}

// Every text is found by its id; an id the catalogue lacks, even one that
// begins or ends like one it has, finds none.
TEST(Catalogue, TextsAreFoundByTheirIds) {
    for (Text id : texts()) EXPECT_EQ(text_named(text_id(id)), id) << text_id(id);
    const std::string some(text_id(texts().front()));
    for (const std::string& missing :
         {std::string(), std::string("zzz"), some + "x", some.substr(0, some.size() - 1)}) {
        EXPECT_EQ(text_named(missing), std::nullopt) << missing;
    }
}

TEST(Catalogue, LanguageFromTheMessageLocale) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        Lang want;
    } cases[] = {
        {{}, Lang::hu},
        {{{"LANG", "C.UTF-8"}}, Lang::hu},
        {{{"LANG", "C"}}, Lang::hu},
        {{{"LANG", "POSIX"}}, Lang::hu},
        {{{"LANG", "hu_HU.UTF-8"}}, Lang::hu},
        {{{"LANG", "hu"}}, Lang::hu},
        {{{"LANG", "en_US.UTF-8"}}, Lang::en},
        {{{"LANG", "en_GB"}}, Lang::en},
        {{{"LANG", "de_DE.UTF-8"}}, Lang::de},
        {{{"LANG", "de_AT"}}, Lang::de},
        {{{"LANG", "fr_FR.UTF-8"}}, Lang::en},
        {{{"LANG", "ja_JP.eucJP@x"}}, Lang::en},
        {{{"LANGUAGE", "en"}}, Lang::en},
        {{{"LANGUAGE", "hu:en"}, {"LANG", "en_US.UTF-8"}}, Lang::hu},
        // The first language of the list that the catalogue has.
        {{{"LANGUAGE", "de:hu"}}, Lang::de},
        {{{"LANGUAGE", "fr:hu"}, {"LANG", "en_US.UTF-8"}}, Lang::hu},
        {{{"LANGUAGE", ":en"}}, Lang::en},
        {{{"LANGUAGE", "xx:en_GB:hu"}, {"LANG", "hu_HU.UTF-8"}}, Lang::en},
        {{{"LANGUAGE", "xx:yy"}, {"LANG", "hu_HU.UTF-8"}}, Lang::hu},
        {{{"LANGUAGE", "xx"}, {"LANG", "en_US.UTF-8"}}, Lang::en},
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, Lang::en},
        {{{"LC_ALL", "hu_HU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Lang::hu},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "hu_HU.UTF-8"}}, Lang::en},
        {{{"LC_MESSAGES", "C"}, {"LANG", "en_US.UTF-8"}}, Lang::hu},
        {{{"LANGUAGE", "en"}, {"LC_ALL", "hu_HU.UTF-8"}}, Lang::en},
        // Only the message locale counts, not the character type.
        {{{"LC_CTYPE", "en_US.UTF-8"}}, Lang::hu},
    };
    for (const auto& c : cases) {
        const Lang got = language_from_environment([&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        std::string shown;
        for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
        EXPECT_EQ(got, c.want) << shown;
    }
}

TEST(Catalogue, LanguageOptionIsTakenOutOfTheArguments) {
    using Args = std::vector<std::string>;
    const struct {
        Args args;
        Args rest;
        Lang want;
        bool refused;
    } cases[] = {
        {{"--lang", "en"}, {}, Lang::en, false},
        {{"--lang=en", "check"}, {"check"}, Lang::en, false},
        {{"check", "a=100", "--lang", "en"}, {"check", "a=100"}, Lang::en, false},
        {{"check", "--", "--lang", "en"}, {"check", "--", "--lang", "en"}, Lang::hu, false},
        {{"check"}, {"check"}, Lang::hu, false},
        {{"--lang", "de", "check"}, {"check"}, Lang::de, false},
        {{"--lang", "xx", "check"}, {"check"}, Lang::hu, true},
        {{"--lang="}, {}, Lang::hu, true},
        {{"check", "--lang"}, {"check"}, Lang::hu, true},
    };
    for (const auto& c : cases) {
        Args args = c.args;
        Lang lang = Lang::hu;
        const std::string error = take_language_option(args, lang);
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        EXPECT_EQ(args, c.rest) << shown;
        EXPECT_EQ(lang, c.want) << shown;
        EXPECT_EQ(!error.empty(), c.refused) << shown << error;
        // A refusal names the languages there are.
        if (c.refused) {
            EXPECT_NE(error.find(language_list()), std::string::npos) << error;
        }
    }
    // A second --lang is refused by name, as every option given twice.
    for (Args args : {Args{"--lang", "en", "size", "--lang=hu"}, Args{"--lang=en", "--lang=en"}}) {
        Lang lang = Lang::hu;
        // In the language the first one set.
        EXPECT_EQ(take_language_option(args, lang),
                  "teklor: the option --lang can be given only once");
    }
}

TEST(Catalogue, FillPutsTheArgumentsInTheirPlacesInAnyOrder) {
    EXPECT_EQ(fill("{1} of {0}", {"a", "b"}), "b of a");
    EXPECT_EQ(fill("{0}{0}", {"x"}), "xx");
    // A place without an argument stays as written, here {2} with one argument given, and so do
    // braces that form no place.
    EXPECT_EQ(fill("{2} {x} {", {"a"}), "{2} {x} {");
    // Inserted text is not searched again: the "{1}" put in for {0} must not turn into "no".
    EXPECT_EQ(fill("{0}", {"{1}", "no"}), "{1}");
}

}  // namespace
}  // namespace teklor
