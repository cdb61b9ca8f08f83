#pragma once

namespace lua {
class Environment;
}

namespace render {

// The scripts' face of cameras, their pipeline data and the pipeline's shadow distance. Runs
// after BindRenderObjects (RenderTexture is a camera's target).
void BindCameras(lua::Environment& environment);

} // namespace render
