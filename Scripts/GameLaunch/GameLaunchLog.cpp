#include "Scripts/GameLaunch/GameLaunch.h"

#include "Scripts/Common/SDK/VornikSDK.h"
#include "Scripts/GameLaunch/GameLaunchGuard.h"
#include "Scripts/GameLaunch/GameLaunchTexts.h"

#include <cstdint>
#include <optional>

namespace texts = game_launch_texts;

namespace {

// The SDK's numbering of the log kinds that reach it; none for the ones it is not told of.
std::optional<int32_t> SdkLogType(engine::LogType type) {
    switch (type) {
    case engine::LogType::Error:
        return 0;
    case engine::LogType::Assert:
        return 1;
    case engine::LogType::Exception:
        return 4;
    case engine::LogType::Warning:
    case engine::LogType::Info:
        break;
    }
    return std::nullopt;
}

} // namespace

void GameLaunch::ForwardLogToSdk(const std::string& message, const std::string& stackTrace,
                                 engine::LogType type) {
    const std::optional<int32_t> sdkType = SdkLogType(type);
    if (!sdkType)
        return;
    std::string condition = message;
    std::string trace = stackTrace;
    if (const size_t cut = message.find(texts::kLogStackSeparator); cut != std::string::npos) {
        condition = message.substr(0, cut);
        trace = message.substr(cut + 1);
    }
    // A line written here does not come back through the log event.
    RunLaunchStep(texts::kStepForwardLog, [&] { VornikSDK::LogException(condition, trace, *sdkType); });
}
