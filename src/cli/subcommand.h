// A command's part of the command line, as the command declares its
// options and reads back what was given, without the command-line library:
// cli.cpp alone includes that library's header, which makes a set of
// static objects at start-up in every file that includes it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace teklor::cli {

class Subcommand {
  public:
    explicit Subcommand(CLI::App& app) : app_(app) {}

    // The command's name.
    const std::string& name() const;
    // Arguments the command does not declare are left over, for it to
    // refuse as it says.
    void allow_extras();
    // An option with a value, or with values it may be given again for (a
    // positional one where the name has no leading dash), named in the help
    // with value_name.  Values: the words after the option, or
    // kOneValueEach, the one word after it each time it is given.
    enum Values : bool { kWordsAfter, kOneValueEach };
    void option(const std::string& name, std::string& value, const std::string& help,
                const std::string& value_name);
    void option(const std::string& name, std::vector<std::string>& values, const std::string& help,
                const std::string& value_name, Values taken = kWordsAfter);
    // An option the command reads from its words itself, before the
    // command line is parsed (see drive_options.h): declared for the help
    // alone, as an option with a value, or (repeats) with values it may be
    // given again for.
    void shown(const std::string& name, const std::string& help, const std::string& value_name,
               bool repeats);
    // A flag, set where given, or only counted.
    void flag(const std::string& name, bool& given, const std::string& help);
    void flag(const std::string& name, const std::string& help);
    // How often an option was given.
    std::size_t count(const std::string& name) const;

  private:
    CLI::App& app_;
};

}  // namespace teklor::cli
