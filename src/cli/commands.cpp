// The table of the commands: a command is its file and its line here.
#include "cli/commands.h"

namespace teklor::cli {

extern const Command kCheckCommand;
extern const Command kSizeCommand;
extern const Command kFieldsCommand;
extern const Command kReportCommand;

namespace {

constexpr const Command* kCommands[] = {
    &kCheckCommand,
    &kSizeCommand,
    &kFieldsCommand,
    &kReportCommand,
};

}  // namespace

std::span<const Command* const> commands() {
    return kCommands;
}

}  // namespace teklor::cli
