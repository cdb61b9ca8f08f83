#pragma once

namespace lua {
class Environment;
}

namespace render {

// Lua registrations of the render value types (copied userdata with fields).
void BindRectInt(lua::Environment& environment);
void BindColor32(lua::Environment& environment);

// The scripts' face of the render objects: shaders, materials, property blocks, textures,
// sprites, meshes, renderers, lights and particle systems. Scripts may make and hold loose render
// objects (a material copy, a mesh); they are shared with native code and live while either holds
// them. Runs after lua::BindScene (EngineObject and Component are the bases).
void BindRenderObjects(lua::Environment& environment);

// The parts of BindRenderObjects, in its order.
void BindTextures(lua::Environment& environment);
void BindMaterials(lua::Environment& environment);
void BindMeshes(lua::Environment& environment);
void BindRenderers(lua::Environment& environment);
void BindLights(lua::Environment& environment);
void BindParticleSystems(lua::Environment& environment);

} // namespace render
