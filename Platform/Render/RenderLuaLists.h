#pragma once

#include "Platform/Lua/ListValue.h"
#include "Platform/Lua/Shared.h"
#include "Platform/Render/Material.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>

// Mesh arrays and material slots cross as Lua sequences.
namespace lua {

template <> inline constexpr bool kListItem<glm::vec2> = true;
template <> inline constexpr bool kListItem<glm::vec3> = true;
template <> inline constexpr bool kListItem<glm::vec4> = true;
template <> inline constexpr bool kListItem<std::shared_ptr<render::Material>> = true;

} // namespace lua
