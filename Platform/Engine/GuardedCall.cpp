#include "Platform/Engine/GuardedCall.h"

#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

namespace engine {

void RunGuarded(std::string_view failureFormat, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        LogSink::Write(LogType::Exception, fmt::format(fmt::runtime(failureFormat), e.what()));
    } catch (...) {
        LogSink::Write(LogType::Exception, fmt::format(fmt::runtime(failureFormat), texts::kUnknownError));
    }
}

} // namespace engine
