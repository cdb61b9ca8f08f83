#include "Platform/Assets/Operation.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

namespace assets {

void Operation::Completed(Callback callback) {
    if (!callback) {
        return;
    }
    if (IsDone()) {
        callback(*this);
        return;
    }
    callbacks.push_back(std::move(callback));
}

void Operation::Succeed() {
    status = OperationStatus::Succeed;
    progress = 1.0f;
    RunCallbacks();
}

void Operation::Fail(std::string message) {
    status = OperationStatus::Failed;
    error = std::move(message);
    RunCallbacks();
}

void Operation::RunCallbacks() {
    std::vector<Callback> pending;
    pending.swap(callbacks);
    for (Callback& callback : pending) {
        try {
            callback(*this);
        } catch (const std::exception& e) {
            engine::LogSink::Write(engine::LogType::Error,
                                   std::string(texts::LogPrefix) +
                                       fmt::format(fmt::runtime(texts::LogCallbackFailed), e.what()));
        }
    }
}

} // namespace assets
