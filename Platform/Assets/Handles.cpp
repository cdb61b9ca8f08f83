#include "Platform/Assets/Handles.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/PackageCore.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

namespace assets {
namespace {

template <class Handle, class Callback> void RunAll(Handle& handle, std::vector<Callback>& callbacks) {
    std::vector<Callback> pending;
    pending.swap(callbacks);
    for (Callback& callback : pending) {
        try {
            callback(handle);
        } catch (const std::exception& e) {
            engine::LogSink::Write(engine::LogType::Error,
                                   std::string(texts::LogPrefix) +
                                       fmt::format(fmt::runtime(texts::LogCallbackFailed), e.what()));
        }
    }
}

} // namespace

HandleBase::HandleBase(std::weak_ptr<PackageCore> core, std::string location)
    : core(std::move(core)), location(std::move(location)) {}

HandleBase::~HandleBase() {
    if (auto owner = core.lock(); owner && !released) {
        owner->ReleaseHandle(*this);
    }
}

bool HandleBase::IsValid() const {
    return !released && !core.expired();
}

void HandleBase::Release() {
    if (released) {
        return;
    }
    if (auto owner = core.lock()) {
        owner->ReleaseHandle(*this);
    }
    released = true;
    DropContent();
}

void HandleBase::Finish(bool ok, std::string message) {
    status = ok ? OperationStatus::Succeed : OperationStatus::Failed;
    error = std::move(message);
    RunCallbacks();
}

void AssetHandle::Completed(Callback callback) {
    if (!callback) {
        return;
    }
    if (IsDone()) {
        callback(*this);
        return;
    }
    callbacks.push_back(std::move(callback));
}

void AssetHandle::RunCallbacks() {
    RunAll(*this, callbacks);
}

void RawFileHandle::Completed(Callback callback) {
    if (!callback) {
        return;
    }
    if (IsDone()) {
        callback(*this);
        return;
    }
    callbacks.push_back(std::move(callback));
}

void RawFileHandle::RunCallbacks() {
    RunAll(*this, callbacks);
}

std::vector<uint8_t> RawFileHandle::GetRawFileData() const {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string RawFileHandle::GetRawFileText() const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace assets
