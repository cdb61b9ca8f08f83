#pragma once

// Registers the GPU skinning components for object templates, with their fields.
void RegisterGPUSkinningComponents();
