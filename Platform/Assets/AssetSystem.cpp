/*
 * Keeps the registry of packages in a single SystemState that the static methods share.
 * CreatePackage works only after Initialize, which hooks Update into the Dispatch phase and sends
 * template references to the ReferenceResolver. Update then advances the registered packages, and
 * Destroy takes out the hook and the resolver before it abandons them. The state has no lock, so
 * calls must not overlap on different threads.
 */
#include "Platform/Assets/AssetSystem.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/PackagePlan.h"
#include "Platform/Assets/ReferenceResolver.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/AssetReferences.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/World.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace assets {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view SandboxFolder = "Sandbox";
constexpr std::string_view SourceFolder = "content";

struct SystemState {
    bool initialized = false;
    // -1 stands for no hook; Destroy removes a hook only for 0 and above.
    int frameHook = -1;
    std::optional<AssetRoots> roots;
    std::map<std::string, std::shared_ptr<ResourcePackage>> packages;
    // Not owned: it points at a package that the map keeps alive, so DestroyPackage and Destroy
    // clear it when that package goes.
    ResourcePackage* defaultPackage = nullptr;
    ReferenceResolver references;
};

SystemState& State() {
    static SystemState state;
    return state;
}

void LogError(const std::string& line) {
    // LogPrefix ends in a space because the line is joined to it directly.
    engine::LogSink::Write(engine::LogType::Error, std::string(texts::LogPrefix) + line);
}

// Reads AppInfo afresh on each call, so a change of the app's paths shows in GetRoots until
// SetRoots fixes the roots. The source folder is a relative path and depends on the working
// directory.
AssetRoots DefaultRoots() {
    const engine::AppInfo& app = engine::AppInfo::Current();
    return AssetRoots{app.streamingAssetsPath, (fs::path(app.persistentDataPath) / SandboxFolder).string(),
                      std::string(SourceFolder)};
}

} // namespace

void AssetSystem::Initialize() {
    SystemState& state = State();
    // Without this test a second call would add another hook, and Update would run twice a frame.
    if (state.initialized) {
        return;
    }
    state.initialized = true;
    state.frameHook =
        engine::World::AddPhaseHook(engine::FramePhase::Dispatch, [](float, float) { Update(); });
    engine::AssetReferences::SetResolver([](const std::string& location, const std::type_info&) {
        return State().references.Resolve(location);
    });
}

bool AssetSystem::IsInitialized() {
    return State().initialized;
}

// Returns the state to what Initialize expects, except for the roots: those given to SetRoots stay
// in force for the next Initialize.
void AssetSystem::Destroy() {
    SystemState& state = State();
    if (state.frameHook >= 0) {
        engine::World::RemovePhaseHook(state.frameHook);
    }
    state.frameHook = -1;
    if (state.initialized) {
        engine::AssetReferences::SetResolver({});
        engine::AssetReferences::Forget();
    }
    state.references.Clear();
    state.defaultPackage = nullptr;
    // The packages move to a local map first, so when Abandon runs the registry is already empty
    // and uninitialized. Code reached from Abandon then finds no package by name and cannot alter
    // the map this loop walks.
    auto packages = std::move(state.packages);
    state.packages.clear();
    state.initialized = false;
    for (auto& [name, package] : packages) {
        package->Abandon();
    }
}

void AssetSystem::SetRoots(AssetRoots roots) {
    State().roots = std::move(roots);
}

AssetRoots AssetSystem::GetRoots() {
    return State().roots.value_or(DefaultRoots());
}

ResourcePackage* AssetSystem::CreatePackage(const std::string& packageName) {
    SystemState& state = State();
    if (!state.initialized) {
        LogError(std::string(texts::ErrNoSystem));
        return nullptr;
    }
    if (state.packages.contains(packageName)) {
        LogError(fmt::format(fmt::runtime(texts::ErrPackageExists), packageName));
        return nullptr;
    }
    const AssetRoots roots = GetRoots();
    auto package = std::make_shared<ResourcePackage>(packageName, roots.builtinRoot, roots.sandboxRoot,
                                                     roots.simulationRoot);
    // Taken before the move into the map leaves package empty.
    ResourcePackage* created = package.get();
    state.packages.emplace(packageName, std::move(package));
    return created;
}

ResourcePackage* AssetSystem::GetPackage(const std::string& packageName) {
    const auto found = State().packages.find(packageName);
    return found == State().packages.end() ? nullptr : found->second.get();
}

bool AssetSystem::ContainsPackage(const std::string& packageName) {
    return GetPackage(packageName) != nullptr;
}

void AssetSystem::SetDefaultPackage(ResourcePackage* package) {
    State().defaultPackage = package;
}

ResourcePackage* AssetSystem::GetDefaultPackage() {
    return State().defaultPackage;
}

bool AssetSystem::DestroyPackage(const std::string& packageName) {
    SystemState& state = State();
    const auto found = state.packages.find(packageName);
    if (found == state.packages.end()) {
        return false;
    }
    if (state.defaultPackage == found->second.get()) {
        state.defaultPackage = nullptr;
    }
    // This copy keeps the package alive past the erase, so Abandon runs on a package that
    // GetPackage no longer finds.
    const std::shared_ptr<ResourcePackage> package = found->second;
    state.packages.erase(found);
    package->Abandon();
    return true;
}

std::optional<std::string> AssetSystem::SimulateBuild(const std::string& packageName, std::string& error) {
    const AssetRoots roots = GetRoots();
    const auto plan = PlanPackage((fs::path(roots.simulationRoot) / packageName).string(), error);
    if (!plan) {
        return std::nullopt;
    }
    // The recipe states its own package name. If the folder Main holds a recipe for Other, the
    // build stops here, before anything is written.
    if (plan->package != packageName) {
        error = fmt::format(fmt::runtime(texts::ErrManifestPackage), texts::RecipeFileName, plan->package);
        return std::nullopt;
    }
    const fs::path folder = fs::path(roots.sandboxRoot) / packageName / texts::SimulationFolder;
    const fs::path path = folder / Manifest::FileName(packageName);
    std::error_code ec;
    // Passing ec keeps this from throwing; a folder that could not be made shows up as a failed
    // stream below.
    fs::create_directories(folder, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << SimulatedManifest(*plan).Serialize();
    // Closing flushes the buffer, so a late write error, such as a full disk, is on the stream
    // before it is tested.
    out.close();
    if (!out) {
        error = fmt::format(fmt::runtime(texts::ErrSimulationWrite), path.string());
        return std::nullopt;
    }
    return path.string();
}

void AssetSystem::Update() {
    // Shared copies: a completion callback may destroy or re-create a package while this runs.
    std::vector<std::shared_ptr<ResourcePackage>> packages;
    for (auto& [name, package] : State().packages) {
        packages.push_back(package);
    }
    for (const auto& package : packages) {
        // Each name is looked up again, because an earlier package's Update may have changed the
        // registry. A destroyed package is skipped, and so is one replaced under the same name,
        // since the pointers differ; the copy held here keeps the old address from being reused.
        if (GetPackage(package->GetPackageName()) == package.get()) {
            package->Update();
        }
    }
}

} // namespace assets
