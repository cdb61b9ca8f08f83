#pragma once

#include "Platform/Assets/DecryptionServices.h"
#include "Platform/Assets/Services.h"

#include <memory>
#include <string>

namespace assets {

enum class PlayMode : int { EditorSimulate = 0, Offline = 1, Host = 2 };

// What a package starts with; the services belong to the package once handed over.
struct InitializeParameters {
    int playMode = static_cast<int>(PlayMode::EditorSimulate);
    // Editor simulation: the manifest written by AssetSystem::SimulateBuild.
    std::string simulatedManifestPath;
    std::unique_ptr<IDecryptionServices> decryptionServices;
    std::unique_ptr<IBuildinQueryServices> buildinQueryServices;
    std::unique_ptr<IDeliveryQueryServices> deliveryQueryServices;
    std::unique_ptr<IRemoteServices> remoteServices;
    // Further tries of a failed download, alternating between the main and the fallback host.
    int downloadFailedTryAgain = 0;
    long downloadTimeoutSeconds = 60;
};

} // namespace assets
