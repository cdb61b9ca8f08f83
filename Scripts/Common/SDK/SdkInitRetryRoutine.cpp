#include "Scripts/Common/SDK/SdkInitRetryRoutine.h"

#include "Scripts/Common/SDK/NativeServiceTexts.h"
#include "Scripts/Common/SDK/VornikSDK.h"

engine::Wait SdkInitRetryRoutine::Step() {
    if (step++ == 0)
        return engine::Seconds(native_texts::receiver::kRetryDelaySeconds);
    try {
        VornikSDK::Init();
    } catch (...) {
        // A retry that threw sends no answer; the start gate must not wait for one.
        VornikSDK::SetInitTimeout(true);
        throw;
    }
    return engine::Wait::Finished();
}
