/*
 * Implements the life of a load handle: it finishes once with a status and an error, runs its
 * callbacks, and gives its asset back to the package on Release or destruction. The weak reference
 * to the package lets a handle outlive it.
 */
#include "Platform/Assets/Handles.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/Completion.h"
#include "Platform/Assets/PackageCore.h"

#include <fstream>
#include <iterator>

namespace assets {

HandleBase::HandleBase(std::weak_ptr<PackageCore> core, std::string location)
    : core(std::move(core)), location(std::move(location)) {}

HandleBase::~HandleBase() {
    // Locking keeps the package alive during the call, and the released flag stops a second return
    // after Release.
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
    // A load given back before it ended ends now, so whatever waits for it stops waiting; the kept
    // callbacks belong to the releaser and do not run.
    if (!IsDone()) {
        status = OperationStatus::Failed;
        error = std::string(texts::ErrReleased);
    }
}

void HandleBase::Finish(bool ok, std::string message) {
    // Status and error are set before the callbacks run, since those may read them.
    status = ok ? OperationStatus::Succeed : OperationStatus::Failed;
    error = std::move(message);
    RunCallbacks();
}

void AssetHandle::Completed(Callback callback) {
    detail::AddCompletion(*this, callbacks, std::move(callback));
}

void AssetHandle::RunCallbacks() {
    detail::RunCompletion(*this, callbacks);
}

void RawFileHandle::Completed(Callback callback) {
    detail::AddCompletion(*this, callbacks, std::move(callback));
}

void RawFileHandle::RunCallbacks() {
    detail::RunCompletion(*this, callbacks);
}

// Reads the file anew on each call; one that cannot be opened gives an empty result.
std::vector<uint8_t> RawFileHandle::GetRawFileData() const {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string RawFileHandle::GetRawFileText() const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace assets
