#pragma once

#include "Platform/Engine/LogSink.h"
#include "Scripts/GameLaunch/PatchManager/PatchManager.h"
#include "tests/Scripts/GameLaunch/PatchManager/PatchContent.h"
#include "tests/Scripts/GameLaunch/PatchManager/PatchDevice.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace patchtest {

// A fresh device (sandbox, preferences, package at the old version) per test over content that
// the whole suite shares.
class PatchManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        contentDir = new testsupport::TempDir();
        content = new PatchContent(contentDir->Path(), ContentOptions{});
    }
    static void TearDownTestSuite() {
        delete content;
        delete contentDir;
        content = nullptr;
        contentDir = nullptr;
    }

    void SetUp() override { FreshDevice(); }
    void TearDown() override { device.reset(); }

    // A new device with an empty sandbox and no preferences, its package at the old version.
    void FreshDevice() {
        device.reset();
        sandbox = std::make_unique<testsupport::TempDir>();
        device = std::make_unique<PatchDevice>(content->Builtin(), sandbox->Path(), *sandbox / "prefs.json");
        ASSERT_TRUE(device->StartPackage());
        manager = PatchManager::Instance();
        Configure();
    }
    virtual void Configure() {}

    bool Saw(const std::string& name) const {
        return std::find(device->events.begin(), device->events.end(), name) != device->events.end();
    }
    // Runs frames until the named event has been raised.
    bool RunUntilEvent(const std::string& name) {
        return PatchDevice::RunUntil([&] { return Saw(name); });
    }

    static inline testsupport::TempDir* contentDir = nullptr;
    static inline PatchContent* content = nullptr;
    std::unique_ptr<testsupport::TempDir> sandbox;
    std::unique_ptr<PatchDevice> device;
    PatchManager* manager = nullptr;
    engine::LogCapture log;
};

} // namespace patchtest
