#pragma once

namespace render {

// Registers Camera and PipelineCameraData for object templates and scenes (fields in
// docs/formats.md).
void RegisterCameraTypes();

} // namespace render
