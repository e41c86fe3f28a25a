// The command line's JSON: the design record's own field names as keys,
// every number a single written so that it reads back to the same single.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace teklor::cli {

// Keys keep the order they are added in; numbers are singles, which the
// writer prints with the fewest digits (at most nine) that read back to the
// same single.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// A single as the JSON shows it: the fewest digits that read back to it.
std::string json_number(float v);

// The JSON's text with the numbers of json_number appended to out, written
// straight (json_text.h): laid out as the library lays out dump(2), or on
// one line (one_line) as dump() does.
void append_json(std::string& out, const Json& j, bool one_line);

}  // namespace teklor::cli
