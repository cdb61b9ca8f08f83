#pragma once

#include <optional>
#include <string>
#include <vector>

// What `gameclient` was asked to do, from its command line.
struct Options {
    std::string contentFolder;
    std::string dataFolder;
    std::optional<int> playMode;
    std::optional<std::string> resourceUrl;
    std::optional<std::string> versionUrl;
    // Served on 127.0.0.1; the URLs default to its address.
    std::optional<std::string> serveFolder;
    float frameStep = 1.0f / 60.0f;
    bool realTime = false;
    std::optional<long long> frameLimit;
    // Wall-clock seconds.
    std::optional<double> timeLimit;
    std::string logLevel = "info";
    // For CI runs of game scripts: the first script error ends the run with status 1.
    bool failOnScriptError = false;
    bool help = false;
};

// Parses the arguments after the program name. On a usage error returns none and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The default persistent data folder: $XDG_DATA_HOME/gameclient, else ~/.local/share/gameclient.
std::string DefaultDataFolder();

const char* UsageText();
