/*
 * Registers the photo picker with Lua under its Instance property. The permission flow stays
 * private, so scripts reach it through OpenCamera and OpenGallery. SetAvatarPath is bound although
 * its body is empty: calling it has no effect.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/Platform/PhotoPicker.h"
#include "Scripts/Common/Platform/PlatformLua.h"

void BindPhotoPicker(lua::Environment& environment) {
    using P = PhotoPicker;
    lua::Class<P>(environment.State(), "PhotoPicker")
        .StaticProperty("Instance", [] { return P::Instance(); })
        .Method("OpenCamera", &P::OpenCamera)
        .Method("OpenGallery", &P::OpenGallery)
        .Method("GetAndroidVersion", &P::GetAndroidVersion)
        .Method("OpenAppSettings", &P::OpenAppSettings)
        .Method("OnPhotoSelected", &P::OnPhotoSelected)
        .Method("SetAvatarPath", &P::SetAvatarPath);
}
