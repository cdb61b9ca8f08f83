// Runs one content update as a separate process so that a test can kill it at any point:
//   patch_update_child BUILTIN SANDBOX PREFERENCES VERSION_URL RES_URL
// Prints "E <event>" per update event, "P <phase> <progress>" whenever the progress moves, and at
// the end "F <event> <resource version after a restart>".
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/World.h"
#include "Scripts/GameLaunch/PatchManager/PatchManager.h"
#include "tests/Scripts/GameLaunch/PatchManager/PatchDevice.h"

#include <cmath>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: patch_update_child BUILTIN SANDBOX PREFERENCES VERSION_URL RES_URL\n");
        return 2;
    }
    engine::LogSink::SetEcho(false);
    patchtest::PatchDevice device(argv[1], argv[2], argv[3]);
    device.config.VersionInfoURL = {argv[4]};
    device.config.ResURL = {argv[5]};
    if (!device.StartPackage()) {
        std::printf("F start-failed -\n");
        return 1;
    }
    PatchManager* manager = PatchManager::Instance();
    std::string phase = "none";
    int lastPercent = -1;
    manager->OnUpdateEvent = [&](const std::string& name) {
        device.events.push_back(name);
        phase = name;
        lastPercent = -1;
        std::printf("E %s\n", name.c_str());
        std::fflush(stdout);
    };
    manager->StartUpdate();
    std::optional<UpdateEvent> final;
    patchtest::PatchDevice::RunUntil([&] {
        const int percent =
            static_cast<int>(std::floor(manager->GetUpdateProgress().progress.load() * 100.0f));
        if (percent != lastPercent) {
            lastPercent = percent;
            std::printf("P %s %d\n", phase.c_str(), percent);
            std::fflush(stdout);
        }
        for (const std::string& name : device.events)
            if (auto event = patchtest::EventNamed(name); event && patchtest::PatchDevice::IsFinal(*event))
                final = event;
        return final.has_value();
    });
    const std::string finalName = final ? std::string(UpdateEventName(*final)) : "timeout";
    const bool restarted = device.StartPackage();
    std::printf("F %s %s\n", finalName.c_str(), restarted ? device.ResVersion().c_str() : "-");
    std::fflush(stdout);
    return final == UpdateEvent::UpdateComplete || final == UpdateEvent::IsUptodate ? 0 : 1;
}
