#pragma once

#include "Platform/Engine/Component.h"

namespace render {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

// A light: its kind, its shadows and the layers it lights.
class Light : public engine::Component {
public:
    LightType GetType() const { return type; }
    void SetType(LightType value) { type = value; }
    LightShadows GetShadows() const { return shadows; }
    void SetShadows(LightShadows value) { shadows = value; }
    // One bit per layer; everything by default.
    int GetCullingMask() const { return cullingMask; }
    void SetCullingMask(int value) { cullingMask = value; }

private:
    LightType type = LightType::Directional;
    LightShadows shadows = LightShadows::None;
    int cullingMask = -1;
};

} // namespace render
