/*
 * Supplies the host play mode tests with download addresses and with the answer to whether a file
 * is built in.
 */
#pragma once

#include "Platform/Assets/Services.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

// Remote services over two URL prefixes.
class TestRemoteServices : public assets::IRemoteServices {
public:
    TestRemoteServices(std::string main, std::string fallback)
        : main(std::move(main)), fallback(std::move(fallback)) {}
    // The slash is added here, so a prefix such as "/main" must come without one at its end.
    std::string MainUrl(const std::string& fileName) override { return main + "/" + fileName; }
    std::string FallbackUrl(const std::string& fileName) override { return fallback + "/" + fileName; }

private:
    std::string main;
    std::string fallback;
};

// The built-in query answered from the builder's file list.
class ListBuildinQuery : public assets::IBuildinQueryServices {
public:
    // Read once, one name per line. A list that cannot be opened leaves the set empty, so no file
    // counts as built in.
    explicit ListBuildinQuery(const std::filesystem::path& list) {
        std::ifstream in(list);
        for (std::string line; std::getline(in, line);) {
            names.insert(line);
        }
    }
    bool QueryStreamingAssets(const std::string&, const std::string& fileName) override {
        return names.contains(fileName);
    }

private:
    std::set<std::string> names;
};
