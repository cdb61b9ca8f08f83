#pragma once

namespace lua {
class Environment;
}

// The extension helpers: each registers its static operations under its own name and as methods
// of the class it extends, so that class must be registered first.
void BindTransformExtension(lua::Environment& environment);
void BindSceneObjectExtension(lua::Environment& environment);
void BindEngineObjectExtension(lua::Environment& environment);
void BindAnimatorExtension(lua::Environment& environment);
void BindGPUSkinningPlayerComponentExtension(lua::Environment& environment);
void BindSkeletonAnimationExtension(lua::Environment& environment);
void BindUIObjectExtension(lua::Environment& environment);
// Needs the Tween class first.
void BindUITweenExtension(lua::Environment& environment);
void BindVectorExtensions(lua::Environment& environment);
void BindBinaryWriterExtension(lua::Environment& environment);
