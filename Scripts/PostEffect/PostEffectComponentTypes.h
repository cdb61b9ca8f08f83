#pragma once

// Registers the post-processing components for object templates and scenes.
void RegisterPostEffectComponentTypes();
