// The meanings of the record's fields, in the run's language: a result
// field's or a solution column's meaning is the text catalogue's entry
// under the field's name (cli.field.<name>), so that the engine's catalogues
// keep names, units and kinds and no words.
#pragma once

#include <string>
#include <string_view>

namespace teklor::cli {

// The meaning of the field of that name; its name itself where the
// catalogue has no meaning for it (the suite sees that none is missing).
std::string field_meaning(std::string_view name);

}  // namespace teklor::cli
