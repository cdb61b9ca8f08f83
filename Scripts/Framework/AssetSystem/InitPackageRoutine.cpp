/*
 * Brings the default package from nothing to initialized. The routine gets or creates the package,
 * asks StartupOperation for something to wait on, waits in one of two ways and logs the outcome.
 * StartupOperation shares a start-up in progress through PendingStartup and otherwise builds the
 * services for the play mode with ParametersFor. Errors travel back as text and are logged in the
 * routine.
 */
#include "Scripts/Framework/AssetSystem/InitPackageRoutine.h"

#include "Platform/Assets/AssetSystem.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Config/GameDefine.h"
#include "Scripts/Framework/AssetSystem/AssetInitTexts.h"
#include "Scripts/Framework/AssetSystem/AssetSystemInitialization.h"
#include "Scripts/Framework/AssetSystem/DefaultDeliveryQueryServices.h"
#include "Scripts/Framework/AssetSystem/GameBuildinQueryServices.h"
#include "Scripts/Framework/AssetSystem/GameDecryptionServices.h"
#include "Scripts/Framework/AssetSystem/RemoteServices.h"
#include "Scripts/Framework/AssetSystem/SyncWait.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int HostDownloadRetries = 4;
// Longest wall-clock time the synchronous start-up waits; reading a manifest takes far less.
constexpr std::chrono::milliseconds SyncStartupBudget{30000};

// The start-up in progress; a second start-up waits for it instead of starting another.
std::weak_ptr<assets::Operation>& PendingStartup() {
    // A weak pointer does not keep a finished operation alive; once its owners let go, lock()
    // gives null and the start-up counts as gone.
    static std::weak_ptr<assets::Operation> pending;
    return pending;
}

assets::ResourcePackage* DefaultPackage() {
    const std::string name(GameDefine::DefaultPackage);
    assets::ResourcePackage* package = assets::AssetSystem::GetPackage(name);
    if (package == nullptr) {
        package = assets::AssetSystem::CreatePackage(name);
    }
    if (package != nullptr) {
        // Set on every call, so an existing package becomes the default as well.
        assets::AssetSystem::SetDefaultPackage(package);
    }
    return package;
}

// A play mode the platform does not serve gets its parameters all the same: the platform fails the start-up.
std::optional<assets::InitializeParameters> ParametersFor(int playMode, const std::string& packageName,
                                                          std::string& error) {
    assets::InitializeParameters parameters;
    parameters.playMode = playMode;
    // There is no default case: a value outside the listed modes leaves the switch with just the
    // play mode set.
    switch (static_cast<assets::PlayMode>(playMode)) {
    case assets::PlayMode::EditorSimulate: {
        std::string buildError;
        const auto manifest = assets::AssetSystem::SimulateBuild(packageName, buildError);
        if (!manifest) {
            // The caller tells this failure from an initialized package by the error text, so it
            // has to be filled in before returning nothing.
            error = Logger::Format(assetsystem::texts::ErrSimulationBuild, packageName, buildError);
            return std::nullopt;
        }
        parameters.simulatedManifestPath = *manifest;
        break;
    }
    case assets::PlayMode::Offline:
        // Offline mode needs decryption but no remote or query services, as those are set for Host
        // alone.
        parameters.decryptionServices = std::make_unique<GameDecryptionServices>();
        break;
    case assets::PlayMode::Host:
        parameters.decryptionServices = std::make_unique<GameDecryptionServices>();
        parameters.buildinQueryServices = std::make_unique<GameBuildinQueryServices>();
        parameters.deliveryQueryServices = std::make_unique<DefaultDeliveryQueryServices>();
        // Both URLs are built here, once, so a configuration source set later does not change the
        // hosts of this start-up.
        parameters.remoteServices = std::make_unique<RemoteServices>(AssetSystemInitialization::HostUrl(0),
                                                                     AssetSystemInitialization::HostUrl(1));
        parameters.downloadFailedTryAgain = HostDownloadRetries;
        break;
    }
    return parameters;
}

// The operation to wait for: the one in progress, or a new one. None when the package is initialized
// already, or (with error set) when the start-up cannot begin.
std::shared_ptr<assets::Operation> StartupOperation(assets::ResourcePackage& package, int playMode,
                                                    std::string& error) {
    std::shared_ptr<assets::Operation> pending = PendingStartup().lock();
    // Checked before IsInitialized, so a second caller joins the running start-up and gets its
    // result. That caller's own play mode is then ignored.
    if (pending && !pending->IsDone()) {
        return pending;
    }
    if (package.IsInitialized()) {
        return nullptr;
    }
    auto parameters = ParametersFor(playMode, package.GetPackageName(), error);
    if (!parameters) {
        return nullptr;
    }
    // The parameters own the services through unique pointers, so they have to be moved.
    std::shared_ptr<assets::Operation> operation = package.InitializeAsync(std::move(*parameters));
    // Recorded right after the start so that the next call can find it.
    PendingStartup() = operation;
    return operation;
}

} // namespace

engine::Routine InitPackageRoutine(int playMode, bool async) {
    // Has to come before DefaultPackage, which already looks up and creates packages in the asset
    // system.
    assets::AssetSystem::Initialize();
    assets::ResourcePackage* package = DefaultPackage();
    if (package == nullptr) {
        Logger::LogError(assetsystem::texts::ErrStartupFallback);
        co_return;
    }
    std::string error;
    const std::shared_ptr<assets::Operation> operation = StartupOperation(*package, playMode, error);
    if (!operation) {
        // No operation and no error text means the package was ready already, so the routine ends
        // silently.
        if (!error.empty()) {
            Logger::LogError(error);
        }
        co_return;
    }
    if (async) {
        // The local shared pointer keeps the operation alive across the suspension, as
        // PendingStartup alone would not.
        co_await operation;
    } else if (!RunUntilDone(*operation, SyncStartupBudget)) {
        // On a timeout the routine leaves before the status check below, since an unfinished
        // operation has no outcome to report.
        Logger::LogError(assetsystem::texts::ErrStartupCap, SyncStartupBudget.count());
        co_return;
    }
    if (operation->Status() != assets::OperationStatus::Succeed) {
        // An operation may fail without a text of its own; the general message then keeps the log
        // entry from being empty.
        Logger::LogError(operation->Error().empty() ? assetsystem::texts::ErrStartupFallback
                                                    : std::string_view(operation->Error()));
    }
}
