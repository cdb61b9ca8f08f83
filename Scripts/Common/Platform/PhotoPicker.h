#pragma once

#include "Scripts/Common/Singleton/ComponentSingleton.h"

#include <cstdint>
#include <string>
#include <string_view>

// Takes a photo with the camera or picks one from the gallery, after the runtime permission
// flow. The photo's path comes back as the receiver's OnPhotoPicked; refusals as its
// permission-denied event. NativeBridge failures reach the caller.
class PhotoPicker : public ComponentSingleton<PhotoPicker> {
public:
    // Both return 0.
    int32_t OpenCamera();
    int32_t OpenGallery();
    int32_t GetAndroidVersion();
    void OpenAppSettings();
    void OnPhotoSelected();
    void SetAvatarPath(const std::string&) {}

private:
    enum class Source { Camera, Gallery };

    // With mayAsk false (re-entered after a grant), a permission that still reads as not
    // granted is reported as denied instead of asked for again.
    void OpenFlow(Source source, bool mayAsk);
    bool CanOpen(Source source);
    void StartOpenRoutine(Source source);
    void Ask(Source source, std::string_view permission);
};
