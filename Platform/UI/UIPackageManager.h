#pragma once

#include "Platform/UI/UIPackage.h"
#include "Platform/UI/UIPackageManagerConfig.h"
#include "Platform/UI/UIPackageMapping.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

// Loads and unloads packages by reference count through the configured asset loader. Adding a package
// also adds the packages it depends on (by the package helper); removing it removes them again. A
// loaded package is registered with UIPackage, and its atlases, sounds and skeletons are loaded with
// it and given back to the loader that loaded them when it is unloaded; an asset that arrives after
// its package was unloaded is given back at once.
class UIPackageManager {
public:
    // The package, or null when its description did not load or it was unloaded meanwhile.
    using PackageCallback = std::function<void(UIPackage* package)>;

    UIPackageManager() = default;
    ~UIPackageManager();
    UIPackageManager(const UIPackageManager&) = delete;
    UIPackageManager& operator=(const UIPackageManager&) = delete;

    void Initialize(UIPackageManagerConfig* config);
    bool IsInitialized() const { return config != nullptr; }

    // Dependencies are taken from the helper when a package is first referenced.
    void SetPackageHelper(UIPackageMapping mapping) { helper = std::move(mapping); }
    const UIPackageMapping& GetPackageHelper() const { return helper; }

    // Adds one reference; the callback runs once the package and its dependencies are loaded (before
    // the call returns when they are at hand).
    void AddPackageAsync(const std::string& packageName, PackageCallback callback);
    // Adds one reference, loading descriptions at once; assets arrive as the loader delivers them.
    UIPackage* AddPackage(const std::string& packageName);
    // Drops one reference; a package left without any is unloaded when the configuration says so.
    // A remove that answers an add which failed, or that has no add at all, changes nothing (a
    // warning): the package of that name may be another caller's by now.
    void RemovePackage(const std::string& packageName);
    // Unloads every package without references, and the loader's resources.
    void UnloadUnusedPackages();

    int GetRefCount(const std::string& packageName) const;
    // True once the package and all its assets have arrived.
    bool IsPackageLoaded(const std::string& packageName) const;

    // Unloads every package, referenced or not; pending callbacks are dropped.
    void Dispose();

private:
    struct Entry;
    using EntryPtr = std::shared_ptr<Entry>;

    bool Reference(const std::string& packageName, std::vector<std::string>& chain);
    void Dereference(const std::string& packageName);
    std::vector<EntryPtr> Closure(const std::string& packageName) const;
    void StartLoads(const std::string& packageName, bool sync);
    void LoadBytes(const EntryPtr& entry, bool sync);
    void OnBytes(const EntryPtr& entry, std::optional<std::vector<uint8_t>> bytes, const std::string& prefix);
    void LoadAssets(const EntryPtr& entry);
    void RequestAsset(const EntryPtr& entry, size_t index);
    static void Deliver(UIPackageManager* manager, const std::weak_ptr<Entry>& weak, bool& delivered,
                        size_t index, const std::function<void(PackageItem&)>& store,
                        const std::function<void()>& giveBack);
    void Finish(const EntryPtr& entry);
    void Fail(const EntryPtr& entry);
    void Unload(const EntryPtr& entry);
    void WhenSettled(const EntryPtr& entry, std::function<void()> callback);
    static void RunWaiters(Entry& entry);
    bool UnloadsImmediately() const;
    EntryPtr Find(const std::string& packageName) const;

    UIPackageManagerConfig* config = nullptr;
    UIPackageMapping helper;
    std::unordered_map<std::string, EntryPtr> entries;
    // By package name: adds made by callers whose package failed and that no remove answered yet.
    std::unordered_map<std::string, int> failedAdds;
};

} // namespace ui
