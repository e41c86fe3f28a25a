// The command line's JSON: the design record's own field names as keys,
// every number a single written so that it reads back to the same single.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "cli/cli_inputs.h"
#include "cli/cli_outcome.h"
#include "model/design.h"

namespace teklor::cli {

// Keys keep the order they are added in; numbers are singles, which the
// writer prints with the fewest digits (at most nine) that read back to the
// same single.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// A single as the JSON shows it: the fewest digits that read back to it.
std::string json_number(float v);

// The inputs of a task by name, and their units into units.
Json inputs_json(const Design& d, Task task, Json& units);

// The results of the ratings run (with their units into units), the
// safety factors' verdicts and the validity of the heat balance.
void add_ratings(Json& out, const Design& d, Rated rated, Json& units);

// The whole answer of a check.
Json check_json(const Design& d, Rated rated);

// The whole answer of a sizing: its inputs, the centre distance a, the
// solutions as the table stores them, what the search rejected (in total
// and per centre distance), the nearest miss (or null) and the rating that
// governed the centre distance found (or null).
Json size_json(const Design& d);

}  // namespace teklor::cli
