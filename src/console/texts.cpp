#include "console/texts.h"

#include <algorithm>
#include <vector>

#include "console/catalogue_entry.h"

namespace teklor {

namespace {

Lang g_language = Lang{};

std::size_t at(Text id) {
    return static_cast<std::size_t>(id);
}

std::size_t at(Lang lang) {
    return static_cast<std::size_t>(lang);
}

// The language part of a locale name: "en" of "en_US.UTF-8@euro".
std::string_view language_part(std::string_view locale) {
    const std::size_t end = locale.find_first_of("_.@");
    return locale.substr(0, end);
}

}  // namespace

Lang language() {
    return g_language;
}

void set_language(Lang lang) {
    g_language = lang;
}

std::string_view tx(Text id) {
    return tx(g_language, id);
}

std::string_view tx(Lang lang, Text id) {
    const catalogue::Entry& e = catalogue::kEntries[at(lang)][at(id)];
    return {e.cp, e.cp_size};
}

std::string_view tx_utf8(Text id) {
    return tx_utf8(g_language, id);
}

std::string_view tx_utf8(Lang lang, Text id) {
    const catalogue::Entry& e = catalogue::kEntries[at(lang)][at(id)];
    return {e.utf8, e.utf8_size};
}

std::string_view text_id(Text id) {
    const catalogue::TextInfo& info = catalogue::kInfo[at(id)];
    return {info.id, info.id_size};
}

int text_room(Text id) {
    return catalogue::kInfo[at(id)].room;
}

bool is_screen_text(Text id) {
    return catalogue::kInfo[at(id)].screen;
}

bool is_translated(Lang lang, Text id) {
    return catalogue::kEntries[at(lang)][at(id)].translated;
}

std::optional<Text> text_named(std::string_view id) {
    const Text* end = catalogue::kById + kTextCount;
    const Text* at = std::lower_bound(catalogue::kById, end, id,
                                      [](Text t, std::string_view v) { return text_id(t) < v; });
    if (at != end && text_id(*at) == id) return *at;
    return std::nullopt;
}

std::string_view language_code(Lang lang) {
    return catalogue::kLanguageCodes[at(lang)];
}

std::optional<Lang> language_named(std::string_view code) {
    for (std::size_t l = 0; l < kLanguageCount; ++l) {
        if (code == catalogue::kLanguageCodes[l]) return static_cast<Lang>(l);
    }
    return std::nullopt;
}

std::string language_list() {
    std::string s;
    for (std::size_t l = 0; l < kLanguageCount; ++l) {
        if (l > 0) s += ", ";
        s += catalogue::kLanguageCodes[l];
    }
    return s;
}

Lang language_from_environment(const EnvLookup& getenv) {
    // LANGUAGE is a list of languages by preference: the first the
    // catalogue has counts; one without any goes on to the locale.
    if (const char* list = getenv("LANGUAGE"); list != nullptr) {
        for (std::string_view rest = list; !rest.empty();) {
            const std::size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
            if (const std::optional<Lang> known = language_named(language_part(entry))) {
                return *known;
            }
        }
    }
    std::string_view chosen;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (value == nullptr || *value == '\0') continue;
        chosen = value;
        break;
    }
    const std::string_view part = language_part(chosen);
    if (part.empty() || part == "C" || part == "POSIX") return Lang{};
    if (const std::optional<Lang> known = language_named(part)) return *known;
    return Lang::en;
}

std::string take_language_option(std::vector<std::string>& args, Lang& lang) {
    constexpr std::string_view kOption = "--lang";
    std::string error;
    std::vector<std::string> rest;
    bool options = true;
    bool given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (options && a == "--") options = false;
        std::optional<std::string> value;
        if (options && a == kOption) {
            if (i + 1 == args.size()) {
                if (error.empty())
                    error = fill(tx_utf8(lang, Text::cli_language_missing), {language_list()});
                continue;
            }
            value = args[++i];
        } else if (options && a.rfind("--lang=", 0) == 0) {
            value = a.substr(kOption.size() + 1);
        }
        if (!value) {
            rest.push_back(a);
            continue;
        }
        if (given && error.empty()) {
            error =
                "teklor: " + fill(tx_utf8(lang, Text::cli_option_twice), {std::string(kOption)});
        }
        given = true;
        if (const std::optional<Lang> named = language_named(*value)) {
            lang = *named;
        } else if (error.empty()) {
            error = fill(tx_utf8(lang, Text::cli_unknown_language), {*value, language_list()});
        }
    }
    args = std::move(rest);
    return error;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> a(args);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9' && pattern[i + 2] == '}') {
            const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (k < a.size()) {
                out += a[k];
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace teklor
