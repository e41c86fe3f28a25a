#include "cli/drive_options.h"

#include <algorithm>

#include "cli/drive_command.h"
#include "console/texts.h"
#include "rating/safety_factors.h"
#include "search/requirements.h"
#include "search/solutions.h"

namespace teklor::cli {

namespace {

std::string efficiency_help() {
    return fill(tx_utf8(Text::cli_efficiency_help), {efficiency_list()});
}

std::string require_value_name() {
    return std::string(tx_utf8(Text::cli_size_name_value));
}

std::string require_help() {
    std::string requirements;
    for (const RequirementName& n : requirement_names()) {
        requirements += std::string(" ") + n.name + " (" + std::string(tx_utf8(n.meaning)) + ")";
    }
    return fill(tx_utf8(Text::cli_size_require_help), {requirements});
}

std::string minimum_value_name() {
    return "K=V";
}

std::string minimum_help() {
    std::string factors;
    for (const std::string& key : minimum_keys()) factors += (factors.empty() ? "" : ", ") + key;
    return fill(tx_utf8(Text::cli_size_min_help), {factors});
}

std::string sort_help() {
    std::string columns;
    for (const SolutionField& f : solution_fields())
        columns += std::string(columns.empty() ? "" : " ") + std::string(f.name);
    return fill(tx_utf8(Text::cli_size_sort_help), {columns});
}

constexpr DriveOption kDriveOptions[] = {
    {"--efficiency", std::nullopt, false, &Options::efficiency, efficiency_list, efficiency_help},
    {"--require", Task::Size, true, &Options::require, require_value_name, require_help},
    {"--min", Task::Size, true, &Options::minimum, minimum_value_name, minimum_help},
    {"--sort", Task::Size, false, &Options::sort, sort_value_name, sort_help},
};

bool takes(const DriveOption& option, Task task) {
    return !option.only || *option.only == task;
}

Fault missing_value(const DriveOption& option) {
    return Fault{Code::MissingValue,
                 fill(tx_utf8(Text::cli_option_value_missing), {option.name, option.value_name()})};
}

}  // namespace

std::span<const DriveOption> drive_options() {
    return kDriveOptions;
}

std::vector<std::string> minimum_keys() {
    std::vector<std::string> keys;
    for (const SafetyFactor& f : kSafetyFactors) keys.emplace_back(f.key);
    // Beside the safety factors, the fields of the requirements that are
    // minima (the AGMA rating's S_agma).
    for (const SizingRequirement& r : kSizingRequirements) {
        if (r.minimum != nullptr) keys.emplace_back(r.field);
    }
    return keys;
}

std::string sort_value_name() {
    return std::string(tx_utf8(Text::cli_size_key_value)) + "[:asc|:desc]";
}

void declare_drive_options(Subcommand& sub, std::optional<Task> only) {
    for (const DriveOption& option : kDriveOptions) {
        if (option.only != only) continue;
        sub.shown(option.name, option.help(), option.value_name(), option.repeats);
    }
}

std::optional<Fault> read_drive_options(std::vector<std::string>& words, Options& o, Task task) {
    size_t kept = 0;
    for (size_t k = 0; k < words.size(); ++k) {
        const std::string& w = words[k];
        const DriveOption* option = nullptr;
        std::optional<std::string> value;  // given with "=", perhaps empty
        for (const DriveOption& d : kDriveOptions) {
            const size_t n = std::char_traits<char>::length(d.name);
            if (w.compare(0, n, d.name) != 0 || (w.size() > n && w[n] != '=')) continue;
            option = &d;
            if (w.size() > n) value = w.substr(n + 1);
            break;
        }
        if (option == nullptr) {
            if (kept != k) words[kept] = std::move(words[k]);
            ++kept;
            continue;
        }
        // Another command's option, refused as the command line refuses an
        // option its command does not know.
        if (!takes(*option, task)) {
            return Fault{Code::UnknownOption, fill(tx_utf8(Text::cli_unknown_option), {w})};
        }
        if (!value) {
            if (k + 1 >= words.size()) return missing_value(*option);
            value = words[++k];
        }
        // An empty value is no value, given with a blank as with "=".
        if (value->empty()) return missing_value(*option);
        std::vector<std::string>& values = o.*option->values;
        if (!option->repeats && !values.empty()) {
            return Fault{Code::OptionTwice, fill(tx_utf8(Text::cli_option_twice), {option->name})};
        }
        values.push_back(std::move(*value));
    }
    words.resize(kept);
    return std::nullopt;
}

}  // namespace teklor::cli
