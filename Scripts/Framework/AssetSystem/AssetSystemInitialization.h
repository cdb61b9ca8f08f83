#pragma once

#include "Platform/Assets/InitializeParameters.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

class AppConfig;

// Starts the asset system for the game's default package. The launcher calls InitPackage; placed in a
// scene, the component starts it itself on creation, synchronously, in its PlayMode.
class AssetSystemInitialization : public engine::Component {
public:
    // Gives the launcher's app configuration; null while there is none.
    using AppConfigSource = std::function<const AppConfig*()>;

    int PlayMode = static_cast<int>(assets::PlayMode::EditorSimulate);

    // With async true the routine waits frame by frame for the start-up; with async false the start-up has
    // ended (succeeded, or failed and been logged) when the routine's first step returns.
    static engine::Routine InitPackage(int playMode, bool async);
    // The hosts' folder for this platform.
    static std::string PlatformFolder();
    // The resource host for try index (0 main, 1 fallback): resource URL, platform folder, suffix.
    static std::string HostUrl(int index);
    // The launcher sets this; without a source or configuration the resource URL list counts as empty.
    static void SetAppConfigSource(AppConfigSource source);

    void Deserialize(const nlohmann::json& fields) override;
    void Serialize(nlohmann::json& fields) const override;

protected:
    void Awake() override;
};
