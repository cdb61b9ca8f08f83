#pragma once

#include "Platform/Assets/Operation.h"

#include <memory>

namespace assets {

struct PackageCore;

// Reads the manifest that the play mode asks for; done in its first step.
class InitializeOperation : public Operation {
public:
    explicit InitializeOperation(std::weak_ptr<PackageCore> core) : core(std::move(core)) { Start(); }
    bool Step() override;
    // Ends the operation at once, for a start that cannot begin.
    void Refuse(std::string message) { Fail(std::move(message)); }

private:
    std::weak_ptr<PackageCore> core;
};

// Removes cache entries that the active manifest does not name.
class ClearUnusedCacheFilesOperation : public Operation {
public:
    explicit ClearUnusedCacheFilesOperation(std::weak_ptr<PackageCore> core) : core(std::move(core)) {
        Start();
    }
    bool Step() override;

private:
    std::weak_ptr<PackageCore> core;
};

} // namespace assets
