#include "Scripts/Common/SDK/SdkInitRetryRoutine.h"

#include "Scripts/Common/SDK/NativeServiceTexts.h"
#include "Scripts/Common/SDK/VornikSDK.h"

engine::Wait SdkInitRetryRoutine::Step() {
    if (step++ == 0)
        return engine::Seconds(native_texts::receiver::kRetryDelaySeconds);
    VornikSDK::Init();
    return engine::Wait::Finished();
}
