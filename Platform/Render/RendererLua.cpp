/*
 * Registers the renderer classes with Lua: Renderer as the base, then the mesh, sprite and line
 * renderers with it as their parent. The three concrete types are also passed to
 * ComponentTypes::Allow; the base is not. Most properties and methods are bound straight to the
 * C++ members, so a script's read has the same side effects as the C++ call.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Platform/Lua/Shared.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/RenderLua.h"
#include "Platform/Render/RenderLuaLists.h"
#include "Platform/Render/SpriteRenderer.h"

namespace render {

void BindRenderers(lua::Environment& environment) {
    lua_State* L = environment.State();
    using R = Renderer;
    // Reading material or materials clones a shared material on first use, while sharedMaterial
    // and sharedMaterials give the shared ones, where a change also shows on other renderers that
    // use them. For isVisible only the active and enabled state counts; no camera is asked.
    lua::Class<R, engine::Component>(L, "Renderer")
        .Property(
            "sharedMaterial", [](const R& renderer) { return ShareOf(renderer.GetSharedMaterial()); },
            &R::SetSharedMaterial)
        .Property("material", &R::GetMaterial, &R::SetMaterial)
        .Property("sharedMaterials", &R::GetSharedMaterials, &R::SetSharedMaterials)
        .Property("materials", &R::GetMaterials, &R::SetMaterials)
        .Property("sortingOrder", &R::GetSortingOrder, &R::SetSortingOrder)
        .Property("isVisible", [](const R& renderer) { return renderer.IsActiveAndEnabled(); })
        .Method("SetPropertyBlock", &R::SetPropertyBlock)
        .Method("GetPropertyBlock", &R::GetPropertyBlock)
        .Method("HasPropertyBlock", &R::HasPropertyBlock);

    lua::Class<MeshRenderer, R>(L, "MeshRenderer");
    lua::ComponentTypes::Allow<MeshRenderer>();

    using S = SpriteRenderer;
    lua::Class<S, R>(L, "SpriteRenderer")
        .Property(
            "sprite", [](const S& renderer) { return ShareOf(renderer.GetSprite()); }, &S::SetSprite)
        .Property("color", &S::GetColor, &S::SetColor);
    lua::ComponentTypes::Allow<S>();

    using Line = LineRenderer;
    // SetPositions is bound through a lambda that fixes its argument type to a whole vector of
    // vec3.
    lua::Class<Line, R>(L, "LineRenderer")
        .Property("startWidth", &Line::GetStartWidth, &Line::SetStartWidth)
        .Property("endWidth", &Line::GetEndWidth, &Line::SetEndWidth)
        .Property("useWorldSpace", &Line::GetUseWorldSpace, &Line::SetUseWorldSpace)
        .Property("positionCount", &Line::GetPositionCount, &Line::SetPositionCount)
        .Method("GetPosition", &Line::GetPosition)
        .Method("SetPosition", &Line::SetPosition)
        .Method("SetPositions",
                [](Line& line, const std::vector<glm::vec3>& positions) { line.SetPositions(positions); })
        .Method("GetPositions", [](const Line& line) { return line.GetPositions(); });
    lua::ComponentTypes::Allow<Line>();
}

} // namespace render
