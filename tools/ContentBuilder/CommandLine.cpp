/*
 * Turns the argument list into a Command in which the chosen mode's options are filled. The first
 * word selects the mode, OptionsOf gives that mode's table of options, and the loop then reads the
 * rest as pairs of name and value, storing each value through a pointer in the table. Required
 * options are checked last, when all pairs have been seen. The first problem found ends the parse
 * with its message.
 */
#include "tools/ContentBuilder/CommandLine.h"

#include "tools/ContentBuilder/BuilderTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace contentbuilder {

namespace {

// One option of a mode: where its value goes, whether the mode needs it, whether it may repeat.
struct Option {
    std::string_view name;
    // Exactly one of the two pointers is set in each table row. They point into the Command given
    // to OptionsOf, which has to stay in place while the table is in use.
    std::string* single = nullptr;
    std::vector<std::string>* repeated = nullptr;
    bool required = false;
};

std::vector<Option> OptionsOf(Command& command) {
    switch (command.mode) {
    case Mode::Build:
        return {{texts::OptSource, &command.build.sourceFolder, nullptr, true},
                {texts::OptOutput, &command.build.outputFolder, nullptr, true},
                {texts::OptResources, &command.build.resourcesFolder}};
    case Mode::Patch:
        return {{texts::OptOld, &command.patch.oldFolder, nullptr, true},
                {texts::OptNew, &command.patch.newFolder, nullptr, true},
                {texts::OptCdn, &command.patch.cdnFolder, nullptr, true},
                {texts::OptPlatform, &command.patch.platformFolder},
                {texts::OptDiff, nullptr, &command.patch.diffBundles}};
    case Mode::Version:
        return {{texts::OptOld, &command.version.oldFolder, nullptr, true},
                {texts::OptNew, &command.version.newFolder, nullptr, true},
                {texts::OptFile, &command.version.versionFile, nullptr, true},
                {texts::OptAppId, &command.version.appId, nullptr, true},
                {texts::OptAppVersion, &command.version.appVersion, nullptr, true}};
    case Mode::Help:
        break;
    }
    // Help has no options, so an argument after --help other than another --help is refused as
    // unknown.
    return {};
}

std::optional<Mode> ModeOf(std::string_view word) {
    if (word == texts::OptHelp) {
        return Mode::Help;
    }
    if (word == texts::ModeBuild) {
        return Mode::Build;
    }
    if (word == texts::ModePatch) {
        return Mode::Patch;
    }
    if (word == texts::ModeVersion) {
        return Mode::Version;
    }
    return std::nullopt;
}

// Returns an empty optional so that a caller can set the reason and leave in one statement.
template <class... Args>
std::optional<Command> Refuse(std::string& error, std::string_view format, Args&&... args) {
    error = fmt::format(fmt::runtime(format), std::forward<Args>(args)...);
    return std::nullopt;
}

} // namespace

std::optional<Command> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    if (arguments.empty()) {
        return Refuse(error, texts::ErrNoMode);
    }
    const std::string& word = arguments.front();
    const auto mode = ModeOf(word);
    if (!mode) {
        return Refuse(error, texts::ErrUnknownMode, word);
    }
    Command command;
    command.mode = *mode;
    std::vector<Option> options = OptionsOf(command);
    std::vector<std::string_view> given;
    // Steps by two because each option takes a value, and the value is taken as it stands. In
    // "build --source --output x" the source folder becomes "--output" and x is then refused as an
    // unknown option.
    for (size_t i = 1; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        // Tested before the table lookup, so help is given even when required options are missing.
        // Errors in earlier pairs have already been reported by then.
        if (name == texts::OptHelp) {
            command.mode = Mode::Help;
            return command;
        }
        auto option =
            std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == name; });
        if (option == options.end()) {
            return Refuse(error, texts::ErrUnknownOption, word, name);
        }
        // For "build --source a --output" there are 4 arguments and i is 3, so i + 1 is 4 and no
        // value is left to read.
        if (i + 1 == arguments.size()) {
            return Refuse(error, texts::ErrNoValue, name);
        }
        // Leaves before the duplicate check, which is meant for single values only.
        if (option->repeated != nullptr) {
            option->repeated->push_back(arguments[i + 1]);
            continue;
        }
        if (std::find(given.begin(), given.end(), option->name) != given.end()) {
            return Refuse(error, texts::ErrRepeated, name);
        }
        // Records the name and not the value, so an option given with an empty string still counts
        // as given for the required check.
        given.push_back(option->name);
        *option->single = arguments[i + 1];
    }
    for (const Option& option : options) {
        if (option.required && std::find(given.begin(), given.end(), option.name) == given.end()) {
            return Refuse(error, texts::ErrMissing, word, option.name);
        }
    }
    return command;
}

} // namespace contentbuilder
