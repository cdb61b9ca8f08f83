#pragma once

#include "tests/support/TempDir.h"

#include "Platform/Engine/LogSink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A temporary folder with helpers to make and read small files, and a capture of the log.
class FileFixture : public ::testing::Test {
protected:
    std::string PathOf(std::string_view relative) const { return (temp / relative).string(); }
    std::string Write(std::string_view relative, std::string_view content) const;
    std::string Read(std::string_view relative) const;
    std::filesystem::perms Mode(std::string_view relative) const;
    size_t Errors() const { return log.Count(engine::LogType::Error); }
    // Names of the entries directly in the folder, sorted.
    std::vector<std::string> Entries(std::string_view relative = {}) const;

    testsupport::TempDir temp;
    engine::LogCapture log;
};
