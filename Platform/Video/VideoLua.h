#pragma once

namespace lua {
class Environment;
}

namespace video {

// The scripts' face of the video player (it reaches them through VideoImage.videoPlayer and the
// image's callbacks). Runs after lua::BindScene (Component is the base).
void BindVideo(lua::Environment& environment);

} // namespace video
