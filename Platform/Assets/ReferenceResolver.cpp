#include "Platform/Assets/ReferenceResolver.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/AssetTexts.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

namespace assets {
namespace {

void LogFailure(const std::string& location, const std::string& reason) {
    engine::LogSink::Write(engine::LogType::Error,
                           std::string(texts::LogPrefix) +
                               fmt::format(fmt::runtime(texts::LogReferenceFailed), location, reason));
}

// A kept handle is stale once its package is gone or its object was destroyed by someone else.
bool Stale(const AssetHandle& handle) {
    return !handle.IsValid() || handle.AssetObject() == nullptr || handle.AssetObject()->IsDestroyed();
}

} // namespace

std::shared_ptr<engine::Object> ReferenceResolver::Resolve(const std::string& location) {
    std::erase_if(handles, [](const auto& item) { return Stale(*item.second); });
    if (const auto found = handles.find(location); found != handles.end()) {
        return found->second->SharedAsset();
    }
    ResourcePackage* package = AssetSystem::GetDefaultPackage();
    if (package == nullptr) {
        LogFailure(location, std::string(texts::ErrNoDefaultPackage));
        return nullptr;
    }
    std::shared_ptr<AssetHandle> handle = package->LoadAssetSync(location);
    if (handle->Status() != OperationStatus::Succeed) {
        LogFailure(location, handle->LastError());
        return nullptr;
    }
    std::shared_ptr<engine::Object> object = handle->SharedAsset();
    handles.emplace(location, std::move(handle));
    return object;
}

void ReferenceResolver::Clear() {
    // Moved out first: a release may destroy an object whose teardown resolves again.
    auto kept = std::move(handles);
    handles.clear();
    for (auto& [location, handle] : kept) {
        handle->Release();
    }
}

} // namespace assets
