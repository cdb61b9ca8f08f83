/*
 * Ends an operation: the status is set before the callbacks run, so a callback sees IsDone as
 * true.
 */
#include "Platform/Assets/Operation.h"

#include "Platform/Assets/Completion.h"

namespace assets {

void Operation::Completed(Callback callback) {
    detail::AddCompletion(*this, callbacks, std::move(callback));
}

void Operation::Succeed() {
    status = OperationStatus::Succeed;
    progress = 1.0f;
    RunCallbacks();
}

void Operation::Fail(std::string message) {
    // Progress stays as it was, since GetProgress reports 1 once done.
    status = OperationStatus::Failed;
    error = std::move(message);
    RunCallbacks();
}

void Operation::RunCallbacks() {
    detail::RunCompletion(*this, callbacks);
}

} // namespace assets
