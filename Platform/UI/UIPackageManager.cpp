/*
 * Loads packages with their dependencies, counts references to them and unloads them. An add takes
 * references, fetches and parses each description still needed, registers the package and requests
 * its asset files. An entry moves from LoadingBytes through LoadingAssets to Ready, or is marked
 * gone by a failure or an unload; both outcomes run its waiters, which is how an asynchronous add
 * learns that it is done. Loader callbacks may arrive during the request or long after, so they
 * hold entries weakly and check the state first.
 */
#include "Platform/UI/UIPackageManager.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/UI/UITexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace ui {

// One package from its first reference until it fails or is unloaded. Entries are shared, so a
// function can finish its work on one that a callback has just taken out of the map.
struct UIPackageManager::Entry {
    enum class State { LoadingBytes, LoadingAssets, Ready };

    std::string name;
    // Adds by callers plus one for each entry that lists this package in held.
    int refCount = 0;
    State state = State::LoadingBytes;
    // Keeps a second asynchronous add from requesting the same description while the first request
    // is still on its way.
    bool bytesRequested = false;
    // Removed from the manager: late deliveries are given back.
    bool gone = false;
    // Taken when the entry is created, so assets go back to the loader they came from even after
    // the config changes or is dropped.
    std::shared_ptr<UIAssetLoader> loader;
    // The dependencies this package holds one reference to while its own count is above zero.
    std::vector<std::string> held;
    // Null until the description has been parsed.
    std::shared_ptr<UIPackage> package;
    // Asset requests not answered yet; the entry becomes ready at zero.
    size_t pendingAssets = 0;
    std::vector<std::function<void()>> waiters;
};

namespace {

void Log(engine::LogType type, std::string_view format, const auto&... args) {
    engine::LogSink::Write(type, fmt::format(fmt::runtime(format), args...));
}

// An exception from a caller's callback is logged and ends here, so it cannot cut short the
// waiters after it or the load that triggered it.
void RunGuarded(const std::string& packageName, const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log(engine::LogType::Error, texts::ErrCallbackFailed, packageName, e.what());
    } catch (...) {
        Log(engine::LogType::Error, texts::ErrCallbackFailed, packageName, texts::UnknownFailure);
    }
}

} // namespace

UIPackageManager::~UIPackageManager() {
    // Besides giving assets back, this drops the waiters, which capture this.
    Dispose();
}

// The config is borrowed and must stay valid until Dispose or another Initialize call replaces the
// pointer.
void UIPackageManager::Initialize(UIPackageManagerConfig* newConfig) {
    config = newConfig;
}

void UIPackageManager::AddPackageAsync(const std::string& packageName, PackageCallback callback) {
    if (!config) {
        Log(engine::LogType::Error, texts::ErrNotInitialized);
        if (callback)
            RunGuarded(packageName, [&] { callback(nullptr); });
        return;
    }
    std::vector<std::string> chain;
    Reference(packageName, chain);
    // Taken before any load starts, because a load that fails at once removes its entry from the
    // map and from the held lists.
    const auto closure = Closure(packageName);
    // All copies of settled share this counter: a package with two dependencies starts at 3, and
    // the third entry to settle runs the callback, whatever the order.
    auto remaining = std::make_shared<size_t>(closure.size());
    auto settled = [this, packageName, remaining, callback = std::move(callback)] {
        if (--*remaining > 0 || !callback)
            return;
        // Looked up afresh, as the entry may have gone meanwhile. A failed dependency counts as
        // settled too, so the callback can receive a ready package whose dependency is absent.
        const EntryPtr entry = Find(packageName);
        UIPackage* package = entry && entry->state == Entry::State::Ready ? entry->package.get() : nullptr;
        RunGuarded(packageName, [&] { callback(package); });
    };
    StartLoads(packageName, false);
    // Some entries may have settled during StartLoads; WhenSettled calls back at once for those.
    for (const auto& entry : closure)
        WhenSettled(entry, settled);
}

UIPackage* UIPackageManager::AddPackage(const std::string& packageName) {
    if (!config) {
        Log(engine::LogType::Error, texts::ErrNotInitialized);
        return nullptr;
    }
    std::vector<std::string> chain;
    Reference(packageName, chain);
    StartLoads(packageName, true);
    // Only the description is loaded synchronously. The package returned may still be waiting for
    // textures, sounds and skeletons; after a failed load the entry is gone and the result is
    // null.
    const EntryPtr entry = Find(packageName);
    return entry ? entry->package.get() : nullptr;
}

void UIPackageManager::RemovePackage(const std::string& packageName) {
    // A failed add left no reference behind, so its matching remove uses up one noted failure.
    // Otherwise it would take a reference that a later, successful add of the same name owns.
    auto failed = failedAdds.find(packageName);
    if (failed != failedAdds.end()) {
        if (--failed->second == 0)
            failedAdds.erase(failed);
        Log(engine::LogType::Warning, texts::WarnRemoveOfFailedAdd, packageName);
        return;
    }
    // Zero covers both an unknown package and a loaded one that nobody references.
    if (GetRefCount(packageName) == 0) {
        Log(engine::LogType::Warning, texts::WarnRemoveWithoutAdd, packageName);
        return;
    }
    Dereference(packageName);
}

void UIPackageManager::UnloadUnusedPackages() {
    // Unload erases from entries, so the unused ones are collected first. One pass finds the
    // dependencies as well, since a package lets go of them when its own count reaches zero.
    std::vector<EntryPtr> unused;
    for (const auto& [name, entry] : entries)
        if (entry->refCount == 0)
            unused.push_back(entry);
    for (const auto& entry : unused)
        Unload(entry);
    if (const auto loader = config ? config->AssetLoader() : nullptr)
        loader->UnloadUnusedAssets();
}

int UIPackageManager::GetRefCount(const std::string& packageName) const {
    const EntryPtr entry = Find(packageName);
    return entry ? entry->refCount : 0;
}

bool UIPackageManager::IsPackageLoaded(const std::string& packageName) const {
    const EntryPtr entry = Find(packageName);
    return entry && entry->state == Entry::State::Ready;
}

void UIPackageManager::Dispose() {
    // With the map emptied first, the erase inside Unload finds nothing and cannot disturb this
    // loop.
    auto all = std::move(entries);
    entries.clear();
    for (auto& [name, entry] : all) {
        // Adds still waiting get no callback after a dispose.
        entry->waiters.clear();
        // Every entry is unloaded here, so the counts of dependencies no longer matter.
        entry->held.clear();
        Unload(entry);
    }
    failedAdds.clear();
    config = nullptr;
}

// Counts one reference. When the count leaves zero the package references its dependencies, except
// those already on the chain of packages doing the same (a cycle).
bool UIPackageManager::Reference(const std::string& packageName, std::vector<std::string>& chain) {
    // If A and B depend on each other, adding A references B, and B's attempt on A stops here. B
    // then does not hold A, so both counts are 1 and removing A releases both.
    if (std::find(chain.begin(), chain.end(), packageName) != chain.end())
        return false;
    EntryPtr entry = Find(packageName);
    if (!entry) {
        entry = std::make_shared<Entry>();
        entry->name = packageName;
        // Needs a config; both public adds check for one before they call this.
        entry->loader = config->AssetLoader();
        entries.emplace(packageName, entry);
    }
    // Only the step from 0 to 1 reaches the dependencies. That includes a loaded package that had
    // become unused and let go of them.
    if (entry->refCount++ > 0)
        return true;
    chain.push_back(packageName);
    for (const auto& dependency : helper.GetDependencies(packageName)) {
        if (Reference(dependency, chain))
            entry->held.push_back(dependency);
    }
    // The chain holds just the current path, not all packages visited: if A needs B and C, and
    // both need D, then D is counted twice, once for each holder.
    chain.pop_back();
    return true;
}

void UIPackageManager::Dereference(const std::string& packageName) {
    const EntryPtr entry = Find(packageName);
    if (!entry || entry->refCount == 0)
        return;
    if (--entry->refCount > 0)
        return;
    // The list is emptied before the recursion, so each held reference is given up once even if a
    // callback comes back to this entry.
    const auto held = std::move(entry->held);
    entry->held.clear();
    for (const auto& dependency : held)
        Dereference(dependency);
    // Tested again because unloading a dependency can run callbacks that add this package anew or
    // unload it.
    if (!entry->gone && entry->refCount == 0 && UnloadsImmediately())
        Unload(entry);
}

// The package and the dependencies it holds, transitively, dependencies first.
std::vector<UIPackageManager::EntryPtr> UIPackageManager::Closure(const std::string& packageName) const {
    std::vector<EntryPtr> order;
    std::vector<std::string> seen;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            return;
        // Marked before descending, so a cycle ends. If A holds B and C, and B holds D, the order
        // is D, B, C, A.
        seen.push_back(name);
        const EntryPtr entry = Find(name);
        if (!entry)
            return;
        for (const auto& dependency : entry->held)
            visit(dependency);
        order.push_back(entry);
    };
    visit(packageName);
    return order;
}

// Requests the descriptions not requested yet; a synchronous add also loads those still on their way.
void UIPackageManager::StartLoads(const std::string& packageName, bool sync) {
    for (const auto& entry : Closure(packageName)) {
        // An earlier load in this loop may have removed an entry that comes later in the list,
        // hence the test for gone.
        if (!entry->gone && entry->state == Entry::State::LoadingBytes && (sync || !entry->bytesRequested))
            LoadBytes(entry, sync);
    }
}

void UIPackageManager::LoadBytes(const EntryPtr& entry, bool sync) {
    entry->bytesRequested = true;
    if (!entry->loader) {
        Log(engine::LogType::Error, texts::ErrNoBytes, entry->name);
        Fail(entry);
        return;
    }
    if (sync) {
        std::optional<std::vector<uint8_t>> bytes;
        std::string prefix;
        entry->loader->LoadUIPackageBytes(entry->name, bytes, prefix);
        OnBytes(entry, std::move(bytes), prefix);
        return;
    }
    std::weak_ptr<Entry> weak = entry;
    entry->loader->LoadUIPackageBytesAsync(
        entry->name, [this, weak](std::optional<std::vector<uint8_t>> bytes, const std::string& prefix) {
            // The answer counts only while the entry still waits for it. A synchronous add may
            // have loaded the description in the meantime, which moves the state on, and a second
            // answer is ignored in the same way.
            const EntryPtr current = weak.lock();
            if (current && !current->gone && current->state == Entry::State::LoadingBytes)
                OnBytes(current, std::move(bytes), prefix);
        });
}

void UIPackageManager::OnBytes(const EntryPtr& entry, std::optional<std::vector<uint8_t>> bytes,
                               const std::string& prefix) {
    // No value means no description; an empty vector still goes to the parser.
    if (!bytes) {
        Log(engine::LogType::Error, texts::ErrNoBytes, entry->name);
        Fail(entry);
        return;
    }
    std::string error;
    auto package = UIPackage::Parse(entry->name, prefix, *bytes, error);
    if (!package) {
        Log(engine::LogType::Error, texts::ErrPackageParse, entry->name, error);
        Fail(entry);
        return;
    }
    entry->package = package;
    // The package can be found by name from here on, before its assets have arrived.
    UIPackage::AddPackage(std::move(package));
    // Must come before the requests: Deliver gives back anything that arrives in another state,
    // and an answer may come within the request call.
    entry->state = Entry::State::LoadingAssets;
    LoadAssets(entry);
}

void UIPackageManager::LoadAssets(const EntryPtr& entry) {
    const auto package = entry->package;
    std::vector<size_t> files;
    for (size_t i = 0; i < package->GetItems().size(); ++i) {
        const auto type = package->GetItems()[i].type;
        if (type == PackageItemType::Atlas || type == PackageItemType::Sound ||
            type == PackageItemType::Skeleton)
            files.push_back(i);
    }
    // Counted before the first request: a delivery may come back before the request returns.
    entry->pendingAssets = files.size();
    if (files.empty()) {
        Finish(entry);
        return;
    }
    for (size_t index : files) {
        // The entry may be unloaded while a request runs; further assets would only be handed
        // straight back.
        if (entry->gone)
            return;
        RequestAsset(entry, index);
    }
}

void UIPackageManager::RequestAsset(const EntryPtr& entry, size_t index) {
    const PackageItem& item = entry->package->GetItems()[index];
    const std::string assetName = entry->package->GetAssetName(item);
    const std::string extension = UIPackage::GetAssetExtension(item);
    const std::string& packageName = entry->name;
    // Captured on its own so that a late asset can be returned even when the entry no longer
    // exists.
    const std::shared_ptr<UIAssetLoader> loader = entry->loader;
    const std::weak_ptr<Entry> weak = entry;
    // One flag for each request, shared by all copies of its callback. A repeated delivery is
    // given back and does not lower pendingAssets twice.
    auto delivered = std::make_shared<bool>(false);
    switch (item.type) {
    case PackageItemType::Atlas:
        loader->LoadTextureAsync(packageName, assetName, extension,
                                 [this, weak, delivered, index, loader](render::Texture* texture) {
                                     Deliver(
                                         this, weak, *delivered, index,
                                         [texture](PackageItem& target) { target.texture = texture; },
                                         [&] {
                                             if (texture)
                                                 loader->UnloadTexture(texture);
                                         });
                                 });
        break;
    case PackageItemType::Sound:
        loader->LoadAudioClipAsync(packageName, assetName, extension,
                                   [this, weak, delivered, index, loader](audio::AudioClip* clip) {
                                       Deliver(
                                           this, weak, *delivered, index,
                                           [clip](PackageItem& target) { target.audioClip = clip; },
                                           [&] {
                                               if (clip)
                                                   loader->UnloadAudioClip(clip);
                                           });
                                   });
        break;
    case PackageItemType::Skeleton:
        loader->LoadSkeletonAsync(packageName, assetName, item.assetType,
                                  [this, weak, delivered, index, loader](engine::Object* skeleton) {
                                      Deliver(
                                          this, weak, *delivered, index,
                                          [skeleton](PackageItem& target) { target.skeleton = skeleton; },
                                          [&] {
                                              if (skeleton)
                                                  loader->UnloadSkeleton(skeleton);
                                          });
                                  });
        break;
    // LoadAssets does not select these types; the cases complete the switch.
    case PackageItemType::Image:
    case PackageItemType::Component:
        break;
    }
}

// Stores a delivery in its item, or gives it back when its package is gone or it came a second time.
// The manager is touched only while the entry is current, so a manager that is gone is never used.
void UIPackageManager::Deliver(UIPackageManager* manager, const std::weak_ptr<Entry>& weak, bool& delivered,
                               size_t index, const std::function<void(PackageItem&)>& store,
                               const std::function<void()>& giveBack) {
    // The strong pointer keeps the entry alive while Finish runs waiters that may unload it.
    const EntryPtr entry = weak.lock();
    const bool accept = !delivered && entry && !entry->gone && entry->state == Entry::State::LoadingAssets;
    delivered = true;
    if (!accept) {
        giveBack();
        return;
    }
    PackageItem& item = entry->package->GetItems()[index];
    store(item);
    // A null delivery is logged but still counts, so a package with a missing asset becomes ready
    // without it instead of waiting forever.
    if (!item.texture && !item.audioClip && !item.skeleton)
        Log(engine::LogType::Warning, texts::WarnAssetMissing, entry->package->GetAssetName(item),
            entry->name);
    if (--entry->pendingAssets == 0)
        manager->Finish(entry);
}

void UIPackageManager::Finish(const EntryPtr& entry) {
    // Set before the waiters run, because the callback of an asynchronous add hands out the
    // package only in this state.
    entry->state = Entry::State::Ready;
    RunWaiters(*entry);
    // Reached with a count of zero when the last reference went during loading while immediate
    // unloading was off and has been turned on since.
    if (!entry->gone && entry->refCount == 0 && UnloadsImmediately())
        Unload(entry);
}

// A package whose description did not load lets go of its dependencies and is forgotten, so that the
// next add tries again. Its dependents stop listing it and the adds of its callers are noted, so that
// none of their removes takes a reference from a later package of the same name.
void UIPackageManager::Fail(const EntryPtr& entry) {
    entry->gone = true;
    auto found = entries.find(entry->name);
    // The name may already belong to a newer entry, which must stay.
    if (found != entries.end() && found->second == entry) {
        entries.erase(found);
        int dependents = 0;
        for (auto& [name, other] : entries) {
            const auto listed = std::find(other->held.begin(), other->held.end(), entry->name);
            if (listed != other->held.end()) {
                other->held.erase(listed);
                ++dependents;
            }
        }
        // References not explained by a dependent came from callers: a count of 3 with one
        // dependent notes 2 failed adds.
        if (entry->refCount > dependents)
            failedAdds[entry->name] += entry->refCount - dependents;
    }
    const auto held = std::move(entry->held);
    entry->held.clear();
    entry->refCount = 0;
    for (const auto& dependency : held)
        Dereference(dependency);
    // Last, when the entry is out of the map and the counts are settled, so a callback can add the
    // package again.
    RunWaiters(*entry);
}

// Takes the entry out of the map first, so code that runs while assets go back no longer finds it,
// then returns the assets and runs the waiters of a load cut short.
void UIPackageManager::Unload(const EntryPtr& entry) {
    entry->gone = true;
    auto found = entries.find(entry->name);
    if (found != entries.end() && found->second == entry)
        entries.erase(found);
    // A package exists only if the loader delivered its description, so loader is set inside this
    // block.
    if (entry->package) {
        for (auto& item : entry->package->GetItems()) {
            // The references are weak: an asset that is already gone reads as null and is not
            // returned.
            if (auto* texture = item.texture.Get())
                entry->loader->UnloadTexture(texture);
            if (auto* clip = item.audioClip.Get())
                entry->loader->UnloadAudioClip(clip);
            if (auto* skeleton = item.skeleton.Get())
                entry->loader->UnloadSkeleton(skeleton);
            item.texture.Reset();
            item.audioClip.Reset();
            item.skeleton.Reset();
        }
        // Another package may have taken the name in the registry; it is left there.
        if (UIPackage::GetByName(entry->name) == entry->package.get())
            UIPackage::RemovePackage(entry->name);
    }
    RunWaiters(*entry);
}

// The callback may run before this returns, so callers must have their state ready.
void UIPackageManager::WhenSettled(const EntryPtr& entry, std::function<void()> callback) {
    if (entry->gone || entry->state == Entry::State::Ready)
        callback();
    else
        entry->waiters.push_back(std::move(callback));
}

void UIPackageManager::RunWaiters(Entry& entry) {
    // Moving the list out means each waiter runs once, and one that registers new waiters does not
    // alter the list being walked.
    auto waiters = std::move(entry.waiters);
    entry.waiters.clear();
    for (auto& waiter : waiters)
        waiter();
}

// Without a config, unused packages stay until UnloadUnusedPackages or Dispose.
bool UIPackageManager::UnloadsImmediately() const {
    return config && config->UnloadUnusedUIPackageImmediately();
}

// Returns a shared pointer by value, so the caller's entry outlives its removal from the map.
UIPackageManager::EntryPtr UIPackageManager::Find(const std::string& packageName) const {
    auto found = entries.find(packageName);
    return found == entries.end() ? nullptr : found->second;
}

} // namespace ui
