/*
 * Opens the camera or gallery through the native bridge once the needed permission is held. A call
 * first checks the permission, then either starts a routine that makes the bridge call a frame
 * later or asks the user. A grant leads back into the same flow with asking switched off, and a
 * refusal goes to the callback receiver, so the return value of the open calls says nothing about
 * the outcome.
 */
#include "Scripts/Common/Platform/PhotoPicker.h"

#include "Platform/Java/NativeBridgeNames.h"
#include "Platform/Sdk/Permissions.h"
#include "Scripts/Common/Platform/PermissionLog.h"
#include "Scripts/Common/Platform/PhotoRoutines.h"
#include "Scripts/Common/SDK/NativeBridgeCall.h"
#include "Scripts/Common/SDK/NativeCallbackReceiver.h"
#include "Scripts/Common/SDK/NativeServiceTexts.h"

#include <memory>

namespace {
namespace texts = native_texts::photo;
namespace permission_texts = native_texts::permission;

// Uses no picker state, so a refusal is still reported when the picker itself is gone.
void ReportDenied(const std::string& permission, std::string_view suffix) {
    LogPermissionAnswer(permission, suffix);
    NativeCallbackReceiver::Instance()->OnPermissionDenied(permission);
}
} // namespace

int32_t PhotoPicker::OpenCamera() {
    OpenFlow(Source::Camera, true);
    return 0;
}

int32_t PhotoPicker::OpenGallery() {
    OpenFlow(Source::Gallery, true);
    return 0;
}

int32_t PhotoPicker::GetAndroidVersion() {
    return NativeBridgeCall::Int(java::bridge::kGetApiLevel);
}

void PhotoPicker::OpenAppSettings() {
    NativeBridgeCall::Void(java::bridge::kOpenAppSettings);
}

void PhotoPicker::OnPhotoSelected() {
    StartRoutine(std::make_unique<PhotoSelectedRoutine>());
}

// The camera always needs its permission. The gallery needs the storage permission just below a
// certain API level; from that level on, the version test passes and the permission is not looked
// up.
bool PhotoPicker::CanOpen(Source source) {
    if (source == Source::Camera)
        return sdk::Permissions::Has(texts::kCameraPermission);
    return GetAndroidVersion() >= texts::kGalleryWithoutPermissionApiLevel ||
           sdk::Permissions::Has(texts::kReadStoragePermission);
}

void PhotoPicker::StartOpenRoutine(Source source) {
    if (source == Source::Camera)
        StartRoutine(std::make_unique<CameraOpenRoutine>());
    else
        StartRoutine(std::make_unique<GalleryOpenRoutine>());
}

void PhotoPicker::OpenFlow(Source source, bool mayAsk) {
    // Checked on each entry, also after a grant, because the system's current state decides and
    // not the callback's word.
    if (CanOpen(source)) {
        StartOpenRoutine(source);
        return;
    }
    const std::string_view permission =
        source == Source::Camera ? texts::kCameraPermission : texts::kReadStoragePermission;
    // Asking at most once per open call is what keeps a permission that is granted but still reads
    // as missing from causing endless requests.
    if (mayAsk)
        Ask(source, permission);
    else
        NativeCallbackReceiver::Instance()->OnPermissionDenied(std::string(permission));
}

void PhotoPicker::Ask(Source source, std::string_view permission) {
    const std::string_view grantedSuffix = source == Source::Camera ? permission_texts::kCameraGrantedSuffix
                                                                    : permission_texts::kGalleryGrantedSuffix;
    // The answer comes through a callback, by which time the picker may have been destroyed, so
    // the callback holds a reference it can test instead of a bare pointer.
    engine::Ref<PhotoPicker> self(this);
    sdk::PermissionCallbacks callbacks;
    callbacks.granted = [self, source, grantedSuffix](const std::string& name) {
        LogPermissionAnswer(name, grantedSuffix);
        // The grant is logged in either case, but the flow goes on only with a usable picker.
        if (self.IsUsable())
            self->OpenFlow(source, false);
    };
    callbacks.denied = [](const std::string& name) { ReportDenied(name, permission_texts::kDeniedSuffix); };
    callbacks.deniedForGood = [](const std::string& name) {
        ReportDenied(name, permission_texts::kDeniedForGoodSuffix);
    };
    sdk::Permissions::Request(std::string(permission), std::move(callbacks));
}
