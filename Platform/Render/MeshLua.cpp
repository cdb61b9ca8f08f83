/*
 * Exposes meshes and mesh filters to Lua by registering each C++ class with its base class,
 * properties and methods. Scripts write mesh arrays through the Mesh setters, which check them,
 * and draws see the result only after UploadMeshData. Mesh is registered with a shared
 * constructor, while MeshFilter is registered as a component type.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Platform/Lua/Shared.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/RenderLua.h"
#include "Platform/Render/RenderLuaLists.h"

#include <vector>

namespace render {

void BindMeshes(lua::Environment& environment) {
    lua_State* L = environment.State();
    using M = Mesh;
    // The array getters are lambdas that return by value, so a script gets a copy: changing an
    // element leaves the mesh alone until the whole array is assigned back. The property setters
    // discard the result of SetNormals, SetColors and SetTriangles, so a refusal shows only in the
    // log there.
    lua::Class<M, engine::Object>(L, "Mesh")
        .Property("isReadable", &M::IsReadable)
        .Property("vertexCount", &M::GetVertexCount)
        .Property(
            "vertices", [](const M& mesh) { return mesh.GetVertices(); },
            [](M& mesh, const std::vector<glm::vec3>& vertices) { mesh.SetVertices(vertices); })
        .Property(
            "normals", [](const M& mesh) { return mesh.GetNormals(); },
            [](M& mesh, const std::vector<glm::vec3>& normals) { mesh.SetNormals(normals); })
        .Property(
            "colors", [](const M& mesh) { return mesh.GetColors(); },
            [](M& mesh, const std::vector<glm::vec4>& colors) { mesh.SetColors(colors); })
        .Property(
            "triangles", [](const M& mesh) { return mesh.GetTriangles(); },
            [](M& mesh, const std::vector<int>& triangles) { mesh.SetTriangles(triangles); })
        // Refusals come back as false (and are logged).
        .Method("SetTriangles",
                [](M& mesh, const std::vector<int>& triangles) { return mesh.SetTriangles(triangles); })
        .Method("SetUVs", [](M& mesh, int channel,
                             const std::vector<glm::vec2>& uvs) { return mesh.SetUVs(channel, uvs); })
        .Method("SetUVs", [](M& mesh, int channel,
                             const std::vector<glm::vec4>& uvs) { return mesh.SetUVs(channel, uvs); })
        .Method("GetUVs", &M::GetUVs)
        .Method("Clear", &M::Clear)
        .Method("UploadMeshData", &M::UploadMeshData);
    lua::SharedConstructor<M>(L);

    using F = MeshFilter;
    // Both names read and write the same pointer. Reading goes through GetMesh instead of
    // GetSharedMesh, because the filter still holds its share of a destroyed mesh and only GetMesh
    // turns that into none.
    lua::Class<F, engine::Component>(L, "MeshFilter")
        .Property(
            "mesh", [](const F& filter) { return ShareOf(filter.GetMesh()); }, &F::SetMesh)
        .Property(
            "sharedMesh", [](const F& filter) { return ShareOf(filter.GetMesh()); }, &F::SetMesh);
    lua::ComponentTypes::Allow<F>();
}

} // namespace render
