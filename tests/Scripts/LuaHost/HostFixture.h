#pragma once

#include "Platform/Engine/LogSink.h"
#include "Scripts/LuaHost/LuaManager.h"
#include "tests/Scripts/LuaHost/ScriptPackage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace luahosttest {

// One host per test over a fresh script package. Scripts reach the test through
// Native.Probe.Record(text) (kept natively, so it survives restarts) and Native.Probe.Dispose().
class HostTest : public ::testing::Test {
public:
    static std::vector<std::string>& Recorded();

protected:
    HostTest();
    ~HostTest() override;

    void Script(const std::string& relative, const std::string& text) { package.Write(relative, text); }
    // Starts the package and creates the host.
    LuaManager& Start();
    // The records so far, joined with commas; clears them.
    static std::string Records();
    // Runs a snippet and fails the test on a script error.
    void Run(LuaManager& host, const std::string& code);

    ScriptPackage package;
    engine::LogCapture log;
};

} // namespace luahosttest
