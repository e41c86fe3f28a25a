#include "record/field_meanings.h"

#include "console/texts.h"

namespace teklor::cli {

std::string field_meaning(std::string_view name) {
    const std::optional<Text> id = text_named("cli.field." + std::string(name));
    return id ? std::string(tx_utf8(*id)) : std::string(name);
}

}  // namespace teklor::cli
