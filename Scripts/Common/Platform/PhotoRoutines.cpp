/*
 * Delays a bridge call by one frame; the three routines differ just in the method name they pass.
 */
#include "Scripts/Common/Platform/PhotoRoutines.h"

#include "Platform/Java/NativeBridgeNames.h"
#include "Scripts/Common/SDK/NativeBridgeCall.h"

engine::Wait OneFrameBridgeCall::Step() {
    // The first step sees 0 and waits for the next frame; the second sees 1, makes the call and
    // finishes.
    if (step++ == 0)
        return engine::NextFrame();
    NativeBridgeCall::Void(method);
    return engine::Wait::Finished();
}

CameraOpenRoutine::CameraOpenRoutine() : OneFrameBridgeCall(java::bridge::kOpenCamera) {}

GalleryOpenRoutine::GalleryOpenRoutine() : OneFrameBridgeCall(java::bridge::kOpenGallery) {}

PhotoSelectedRoutine::PhotoSelectedRoutine() : OneFrameBridgeCall(java::bridge::kPhotoSelected) {}
