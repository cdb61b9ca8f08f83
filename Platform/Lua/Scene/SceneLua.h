#pragma once

namespace lua {

class Environment;

// The scripts' face of the engine's scene: the math value types (with Ray, Bounds, Rect),
// LayerMask, EngineObject, SceneObject, Component, Transform, RectTransform and Time. Bases come first, so it
// runs before any registration of a component class.
void BindScene(Environment& environment);

// The parts of BindScene, in its order.
void BindEngineObject(Environment& environment);
void BindSceneObject(Environment& environment);
void BindComponent(Environment& environment);
void BindTransform(Environment& environment);
void BindRectTransform(Environment& environment);
void BindGeometry(Environment& environment);
void BindLayerMask(Environment& environment);
void BindTime(Environment& environment);

} // namespace lua
