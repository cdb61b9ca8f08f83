#pragma once

namespace engine {

// Something a routine can wait for: web requests and asset operations derive from it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    virtual float GetProgress() const { return IsDone() ? 1.0f : 0.0f; }
};

} // namespace engine
