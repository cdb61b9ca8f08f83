#pragma once

namespace render {

// Registers the render components for object templates and scenes under their type names
// (fields in docs/formats.md): MeshFilter, MeshRenderer, SpriteRenderer, Light, ParticleSystem.
void RegisterRenderComponents();

} // namespace render
