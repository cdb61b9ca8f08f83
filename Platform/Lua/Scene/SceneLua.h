#pragma once

namespace lua {

class Environment;

// The scripts' face of the engine's scene: the math value types (vectors, rays, planes, rects, bounds),
// EngineObject, SceneObject, Component, Transform and Time. Bases come first, so it runs before any
// registration of a component class.
void BindScene(Environment& environment);

// The parts of BindScene, in its order.
void BindMath(Environment& environment);
void BindEngineObject(Environment& environment);
void BindSceneObject(Environment& environment);
void BindComponent(Environment& environment);
void BindTransform(Environment& environment);
void BindTime(Environment& environment);

} // namespace lua
