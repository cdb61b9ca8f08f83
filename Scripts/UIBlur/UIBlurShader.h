#pragma once

#include "Platform/Render/Shader.h"

// The blur shader's two passes as CPU programs: pass 0 down-samples (a bilinear read of the source),
// pass 1 blurs along the global blur offset with five Gaussian taps.
void InstallUIBlurPasses(render::Shader& shader);
