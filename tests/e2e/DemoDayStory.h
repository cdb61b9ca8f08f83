#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

// The lines that version 2 of the demo tells after the treasury, with every value the scripts log worked
// out here from the demo's readable sources (not read back from the client).
std::vector<std::string> WorldMapStory(const std::filesystem::path& sources);
std::vector<std::string> TerritoryStory();
std::vector<std::string> FigureStory(const std::filesystem::path& sources);
std::vector<std::string> TownStory(const std::filesystem::path& sources);
std::vector<std::string> CutsceneStory(const std::filesystem::path& sources);

// A readable source of version 2: the JSON file at v2/<relative>.
nlohmann::json DemoSource(const std::filesystem::path& sources, const std::filesystem::path& relative);
