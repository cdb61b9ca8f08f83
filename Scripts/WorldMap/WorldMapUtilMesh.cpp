/*
 * Builds flat meshes at y = 0, wraps them in scene objects and sets the zoom-dependent values of
 * the ground and top map materials. A mesh is filled, handed to Upload and then, where an object
 * is wanted, given to MeshObject, which adds the filter and the renderer. Ground, border lines and
 * ruins list their corners in the same order, so one UV table and one triangle table serve them
 * all. The two material updates compute their values from the camera size at the time of the call,
 * so they have to be called again when the zoom changes.
 */
#include "Scripts/WorldMap/WorldMapTexts.h"
#include "Scripts/WorldMap/WorldMapUtil.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"

#include <algorithm>
#include <array>
#include <vector>

namespace texts = world_map_texts;

namespace WorldMapUtil {
namespace {

// Corner order of a quad: low corner, then +x, then +z, then both. The vertices have to be listed
// in the same order.
constexpr std::array<glm::vec2, 4> kQuadUVs{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
// Both triangles wind the same way: for the ground quad the cross product of the first and second
// edge from the starting corner points to +y. Swapping two indices would turn a triangle over.
constexpr std::array<int, 6> kQuadTriangles{0, 2, 1, 1, 2, 3};

// Uploads the mesh and lets go of its readable copy.
std::shared_ptr<render::Mesh> Upload(std::shared_ptr<render::Mesh> mesh) {
    // Vertices, UVs, triangles and colours have to be set before this call, as there is no
    // readable copy to edit afterwards.
    mesh->UploadMeshData(true);
    return mesh;
}

// Takes the mesh and the material by value and moves them into the components, so the creators
// that end here keep no share of their own.
engine::SceneObject* MeshObject(const std::string& name, engine::SceneObject* parent,
                                std::shared_ptr<render::Mesh> mesh,
                                std::shared_ptr<render::Material> material, int sortingOrder) {
    engine::SceneObject* object = engine::SceneObject::Create(name, parent);
    object->AddComponent<render::MeshFilter>()->SetMesh(std::move(mesh));
    auto* renderer = object->AddComponent<render::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    renderer->SetSortingOrder(sortingOrder);
    return object;
}

} // namespace

void UpdateGroundMtrl(render::Material* groundMtrl, const WorldMapData& mapData, const render::Camera* camera,
                      std::int32_t layerIndex) {
    const auto count = static_cast<std::int32_t>(mapData.LayerInfos.size());
    if (!groundMtrl || layerIndex < 0 || layerIndex >= count)
        return;
    // Layer 0 has no layer before it and serves as its own prev, so both tilings come out equal
    // there.
    const LayerInfo& prev = mapData.LayerInfos[static_cast<size_t>(std::max(layerIndex - 1, 0))];
    const LayerInfo& cur = mapData.LayerInfos[static_cast<size_t>(layerIndex)];
    float blend = 1.0f;
    // The blend runs over the gap from prev's upper bound to cur's lower bound: a gap from 10 to
    // 20 and a size of 15 give 0.5. The test keeps the divisor above zero; without a gap the
    // current layer counts in full at 1.
    if (layerIndex >= 1 && prev.cameraSize.y < cur.cameraSize.x) {
        const float size = camera ? camera->GetOrthographicSize() : 0.0f;
        blend = std::clamp((size - prev.cameraSize.y) / (cur.cameraSize.x - prev.cameraSize.y), 0.0f, 1.0f);
    }
    // A and B swap roles with the parity so that a layer keeps its slot while the zoom moves on:
    // layer 1 sits in A both as cur at index 1 and as prev at index 2. Where the bounds leave
    // gaps, the value written is 0 on both sides of the change from 1 to 2, so nothing jumps.
    const bool even = layerIndex % 2 == 0;
    groundMtrl->SetVector(texts::kGroundTilingA, even ? prev.tiling : cur.tiling);
    groundMtrl->SetVector(texts::kGroundTilingB, even ? cur.tiling : prev.tiling);
    groundMtrl->SetFloat(texts::kGroundBlend, even ? blend : 1.0f - blend);
}

void UpdateTopMapMtrl(render::Material* topMapMtrl, const WorldMapData& mapData,
                      const render::Camera* camera) {
    if (!topMapMtrl)
        return;
    const size_t n = mapData.LayerInfos.size();
    float fade = 0.0f;
    if (n > 0 && camera) {
        // The fade starts where the last but one layer ends, or at 0 with a single layer. Bounds
        // of 20 and 40 give 0 up to size 20 and 0.5 at size 30; there is no upper clamp, so size
        // 50 gives 1.5.
        const float lo = n < 2 ? 0.0f : mapData.LayerInfos[n - 2].cameraSize.y;
        const float hi = mapData.LayerInfos[n - 1].cameraSize.y;
        const float above = std::max(camera->GetOrthographicSize() - lo, 0.0f);
        // Equal bounds leave no span to fade over: the top map shows fully once past them.
        fade = hi == lo ? (above > 0.0f ? 1.0f : 0.0f) : above / (hi - lo);
    }
    // Written even without layers or camera, so the fade then goes back to 0 instead of keeping an
    // old value.
    topMapMtrl->SetFloat(texts::kTopMapFade, fade);
}

std::shared_ptr<render::Mesh> CreateGroundMesh(float width) {
    auto mesh = std::make_shared<render::Mesh>();
    // The origin is the low corner and not the middle, so the object's position marks where the
    // ground begins.
    const std::array<glm::vec3, 4> vertices{{{0, 0, 0}, {width, 0, 0}, {0, 0, width}, {width, 0, width}}};
    mesh->SetVertices(vertices);
    mesh->SetUVs(0, std::span<const glm::vec2>(kQuadUVs));
    mesh->SetTriangles(kQuadTriangles);
    return Upload(std::move(mesh));
}

engine::SceneObject* CreateGround(const std::string& name, engine::SceneObject* parent, float width,
                                  std::shared_ptr<render::Material> groundMtrl, int sortingOrder) {
    return MeshObject(name, parent, CreateGroundMesh(width), std::move(groundMtrl), sortingOrder);
}

engine::SceneObject* CreateNeighbouringGroundMask(engine::SceneObject* parent, float w,
                                                  std::shared_ptr<render::Material> material,
                                                  int sortingOrder) {
    auto mesh = std::make_shared<render::Mesh>();
    // Points 0 to 3 are the map's own corners, 4 to 7 those of a square three maps wide around it.
    const std::array<glm::vec3, 8> vertices{{{0, 0, 0},
                                             {w, 0, 0},
                                             {0, 0, w},
                                             {w, 0, w},
                                             {-w, 0, -w},
                                             {2 * w, 0, -w},
                                             {-w, 0, 2 * w},
                                             {2 * w, 0, 2 * w}}};
    // Four trapezoids of two triangles each run round the map on its low z, high x, high z and low
    // x sides. The middle square gets no triangle, so the mask covers the eight neighbouring areas
    // and leaves the map itself open.
    constexpr std::array<int, 24> triangles{4, 0, 5, 5, 0, 1, 5, 1, 7, 7, 1, 3,
                                            7, 3, 6, 6, 3, 2, 6, 2, 4, 4, 2, 0};
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return MeshObject(std::string(texts::kGroundMaskName), parent, Upload(std::move(mesh)),
                      std::move(material), sortingOrder);
}

engine::Transform* CreateBorderLine(engine::SceneObject* parent, float width, float length, glm::vec4 color,
                                    std::shared_ptr<render::Material> material, glm::vec3 pos,
                                    float rotation) {
    auto mesh = std::make_shared<render::Mesh>();
    const float half = width / 2.0f;
    // The line starts at the origin, runs along +x and spreads half the width to either side in z,
    // so a width of 2 reaches from z -1 to 1. This makes pos the middle of the starting edge and
    // the point that rotation turns the line about.
    const std::array<glm::vec3, 4> vertices{
        {{0, 0, -half}, {length, 0, -half}, {0, 0, half}, {length, 0, half}}};
    // The colour goes into the vertices, so the material, which other lines may share, is not
    // changed.
    const std::array<glm::vec4, 4> colors{color, color, color, color};
    mesh->SetVertices(vertices);
    mesh->SetUVs(0, std::span<const glm::vec2>(kQuadUVs));
    mesh->SetTriangles(kQuadTriangles);
    mesh->SetColors(colors);
    engine::SceneObject* line =
        MeshObject(std::string(texts::kBorderLineName), parent, Upload(std::move(mesh)), std::move(material),
                   WorldMapData::BorderLineSortingOrder);
    engine::Transform& transform = line->GetTransform();
    transform.SetLocalPosition(pos);
    transform.SetLocalEulerAngles({0.0f, rotation, 0.0f});
    return &transform;
}

// Puts all rectangles into one mesh, so that one object can show them. An empty span gives a mesh
// without vertices.
std::shared_ptr<render::Mesh> CreateRuinsMesh(std::span<const GroundRect> ruinRects) {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;
    vertices.reserve(ruinRects.size() * 4);
    uvs.reserve(ruinRects.size() * 4);
    triangles.reserve(ruinRects.size() * 6);
    for (const GroundRect& r : ruinRects) {
        // Taken before the insert, because the quad's indices count from its own first vertex: the
        // second rectangle has base 4 and adds 4, 6, 5, 5, 6, 7.
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {{r.x, 0, r.y},
                                         {r.x + r.width, 0, r.y},
                                         {r.x, 0, r.y + r.height},
                                         {r.x + r.width, 0, r.y + r.height}});
        uvs.insert(uvs.end(), kQuadUVs.begin(), kQuadUVs.end());
        for (int t : kQuadTriangles)
            triangles.push_back(base + t);
    }
    auto mesh = std::make_shared<render::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetUVs(0, std::span<const glm::vec2>(uvs));
    mesh->SetTriangles(triangles);
    return Upload(std::move(mesh));
}

engine::SceneObject* CreateRuins(const std::string& name, std::span<const GroundRect> ruinRects,
                                 engine::SceneObject* parent, std::shared_ptr<render::Material> ruinMtrl) {
    engine::SceneObject* object = MeshObject(name, parent, CreateRuinsMesh(ruinRects), std::move(ruinMtrl),
                                             WorldMapData::RuinSortingOrder);
    // The mesh itself lies at y 0; its height comes from this offset alone.
    object->GetTransform().SetLocalPosition({0.0f, WorldMapData::ModelOffsetY, 0.0f});
    return object;
}

} // namespace WorldMapUtil
