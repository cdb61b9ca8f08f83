/*
 * Logs a resolution request, then applies it if both sides are positive.
 */
#include "Platform/Render/Screen.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Render/ResolutionRecorder.h"

namespace render {

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Comes before the size check, so a 0 x 600 request is listed although it changes nothing.
    ResolutionRecorder::Instance().Record(width, height, fullScreen);
    if (width <= 0 || height <= 0) {
        return;
    }
    engine::ScreenInfo& screen = engine::ScreenInfo::Current();
    screen.width = width;
    screen.height = height;
    screen.fullScreen = fullScreen;
}

} // namespace render
