#pragma once

#include "Platform/Assets/ResourcePackage.h"

#include <optional>
#include <string>

namespace assets {

// Where packages live: the app's built-in folder, the sandbox folder (cache, downloaded manifests) and the
// folder of loose source files that editor simulation reads.
struct AssetRoots {
    std::string builtinRoot;
    std::string sandboxRoot;
    std::string simulationRoot;
};

// The asset package system: a registry of packages, one of them the default, advanced by Update.
class AssetSystem {
public:
    // Registers Update with the frame and installs the resolver of template asset references, which loads
    // them from the default package (see ReferenceResolver). Roots default to the app's folders (see
    // SetRoots).
    static void Initialize();
    static bool IsInitialized();
    // Removes the resolver, destroys every package (unloading what templates named) and leaves the frame.
    static void Destroy();

    // Takes effect for packages created afterwards.
    static void SetRoots(AssetRoots roots);
    static AssetRoots GetRoots();

    // Null (and an error line) when the system is not initialized or the name is taken.
    static ResourcePackage* CreatePackage(const std::string& packageName);
    static ResourcePackage* GetPackage(const std::string& packageName);
    static bool ContainsPackage(const std::string& packageName);
    static void SetDefaultPackage(ResourcePackage* package);
    static ResourcePackage* GetDefaultPackage();
    // Handles of a destroyed package stay safe to use and release.
    static bool DestroyPackage(const std::string& packageName);

    // The editor simulation build: scans the package's source folder by its recipe and writes a simulated
    // manifest; returns its path, or none with the reason.
    static std::optional<std::string> SimulateBuild(const std::string& packageName, std::string& error);

    // Advances every package's operations, downloads and asynchronous loads. Runs each frame after the
    // dispatcher; callers that wait without frames call it themselves.
    static void Update();
};

} // namespace assets
