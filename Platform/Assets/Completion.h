#pragma once

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace assets::detail {

// Calls `callback` at once when `owner` is done already, else keeps it for RunCompletion.
template <class Owner, class Callback>
void AddCompletion(Owner& owner, std::vector<Callback>& callbacks, Callback callback) {
    if (!callback) {
        return;
    }
    if (owner.IsDone()) {
        callback(owner);
        return;
    }
    callbacks.push_back(std::move(callback));
}

// Runs and drops the kept callbacks; one that throws is logged and the rest still run.
template <class Owner, class Callback> void RunCompletion(Owner& owner, std::vector<Callback>& callbacks) {
    std::vector<Callback> pending;
    pending.swap(callbacks);
    for (Callback& callback : pending) {
        try {
            callback(owner);
        } catch (const std::exception& e) {
            engine::LogSink::Write(engine::LogType::Error,
                                   std::string(texts::LogPrefix) +
                                       fmt::format(fmt::runtime(texts::LogCallbackFailed), e.what()));
        }
    }
}

} // namespace assets::detail
