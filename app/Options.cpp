/*
 * Turns the argument list into an Options value, or into one error text at the first argument that
 * does not fit. Flags are handled directly; options with a value go through a table of setters
 * that write into the result and report whether the value is acceptable. The check for a content
 * folder and the default data folder come after the loop. When an option is repeated, the last
 * value wins.
 */
#include "app/Options.h"

#include "app/RunnerTexts.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

// The whole text must be the number: for an int, 12 passes, while 12x and 1.5 stop early. An empty
// text, a leading space or plus sign, or an overflowing value fails too.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

const char* UsageText() {
    // The text restates values kept elsewhere, such as the default step (1/60 in Options) and the
    // exit statuses and level names in runner_texts, so a change there has to be repeated here.
    return "usage: gameclient --content DIR [options]\n"
           "\n"
           "Runs the client headless: the launcher on the first scene, then frames until the scripts\n"
           "end the game, a limit is reached or a fatal error occurs.\n"
           "\n"
           "  --content DIR        built-in content folder (first scene, app configuration, bundles)\n"
           "  --data DIR           persistent data folder (default: $XDG_DATA_HOME/gameclient)\n"
           "  --play-mode N        asset play mode: 0 editor simulation, 1 offline, 2 host\n"
           "  --resource-url URL   resource URL (overrides the app configuration)\n"
           "  --version-url URL    version-file URL (overrides the app configuration)\n"
           "  --serve DIR          serve DIR over HTTP on 127.0.0.1; the URLs default to its address, and\n"
           "                       {serve} in --resource-url or --version-url stands for it\n"
           "  --step SECONDS       fixed frame time step (default 0.016667)\n"
           "  --realtime           pace frames by the wall clock instead of a fixed step\n"
           "  --frames N           stop after N frames\n"
           "  --time-limit SECONDS stop after this much wall-clock time\n"
           "  --log-level LEVEL    lowest level of the platform log shown: info, warning or error\n"
           "                       (default info)\n"
           "  --fail-on-script-error\n"
           "                       end the run with status 1 at the first script error (it is logged\n"
           "                       with its traceback); without it the run goes on\n"
           "  --help               this text\n"
           "\n"
           "Exit status: 0 when the scripts end the game normally, the scripts' status when they end it\n"
           "with one, 1 on a fatal error, 2 on a usage error, 3 when a frame or time limit stopped the "
           "run.\n";
}

// An empty variable counts as unset. With neither variable the folder is relative and depends on
// the working directory.
std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/gameclient";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/gameclient";
    return ".gameclient";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    using Setter = std::function<bool(const std::string&)>;
    // The setters capture the local result by reference, so the table must not outlive this call.
    // Their comma expressions store the value and then yield the verdict; a refused value may
    // already be stored, but a refusal discards the whole result.
    const std::map<std::string, Setter> withValue = {
        {"--content", [&](const std::string& v) { return options.contentFolder = v, !v.empty(); }},
        {"--data", [&](const std::string& v) { return options.dataFolder = v, !v.empty(); }},
        {"--play-mode",
         [&](const std::string& v) {
             int mode = 0;
             // Stored only after the range check: 2 is accepted, 3 and -1 are refused.
             return ParseNumber(v, mode) && mode >= 0 && mode <= 2 && (options.playMode = mode, true);
         }},
        {"--resource-url", [&](const std::string& v) { return options.resourceUrl = v, true; }},
        {"--version-url", [&](const std::string& v) { return options.versionUrl = v, true; }},
        {"--serve", [&](const std::string& v) { return options.serveFolder = v, !v.empty(); }},
        {"--step",
         [&](const std::string& v) { return ParseNumber(v, options.frameStep) && options.frameStep > 0; }},
        {"--frames",
         [&](const std::string& v) {
             long long n = 0;
             return ParseNumber(v, n) && n > 0 && (options.frameLimit = n, true);
         }},
        {"--time-limit",
         [&](const std::string& v) {
             double seconds = 0;
             return ParseNumber(v, seconds) && seconds > 0 && (options.timeLimit = seconds, true);
         }},
        {"--log-level",
         [&](const std::string& v) {
             namespace texts = runner_texts;
             options.logLevel = v;
             return v == texts::kLevelInfo || v == texts::kLevelWarning || v == texts::kLevelError;
         }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Parsing goes on after --help, so a later bad argument still fails the command line.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--realtime") {
            options.realTime = true;
            continue;
        }
        if (arg == "--fail-on-script-error") {
            options.failOnScriptError = true;
            continue;
        }
        auto setter = withValue.find(arg);
        if (setter == withValue.end()) {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "missing value for " + arg;
            return std::nullopt;
        }
        // Takes the next argument whatever it looks like: --data --realtime names a folder called
        // --realtime and leaves the flag unset. The increment keeps the loop from reading the
        // value as an option.
        const std::string& value = args[++i];
        if (!setter->second(value)) {
            error = "bad value for " + arg + ": " + value;
            return std::nullopt;
        }
    }
    if (!options.help && options.contentFolder.empty()) {
        error = "--content is required";
        return std::nullopt;
    }
    // Empty here means --data was not given, since its setter refuses an empty value.
    if (options.dataFolder.empty())
        options.dataFolder = DefaultDataFolder();
    return options;
}
