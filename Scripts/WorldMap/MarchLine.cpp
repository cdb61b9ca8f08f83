/*
 * Builds the quad of a march line and packs the shader's inputs into its vertex channels.
 * CreateMesh writes the shape and the colour, speed and move data, then uploads once; each setter
 * rewrites one of these and uploads again. The values are the same on all four vertices except for
 * the position along the line in the move channel.
 */
#include "Scripts/WorldMap/MarchLine.h"

#include "Platform/Engine/Time.h"

#include <array>

namespace {

constexpr size_t kVertices = 4;
// The fourth component of the move channel: 0 at the line's start, 1 at its end.
constexpr std::array<float, kVertices> kAlong{0.0f, 1.0f, 0.0f, 1.0f};

} // namespace

void MarchLine::Awake() {
    meshHolder = GetComponent<render::MeshFilter>();
}

void MarchLine::OnDestroy() {
    DestroyMesh();
}

void MarchLine::DestroyMesh() {
    if (lineMesh)
        engine::Object::Destroy(lineMesh.get());
    lineMesh.reset();
}

void MarchLine::CreateMesh(float length, glm::vec4 color, float speedScale, float movePct,
                           float moveDuration) {
    // Lets CreateMesh be called again without leaving the former mesh behind.
    DestroyMesh();
    lineMesh = std::make_shared<render::Mesh>();
    // The strip is one unit long and one wide, centred on the x axis; length changes only the
    // texture coordinates, so 12 makes u run from 0 to 12.
    const std::array<glm::vec3, kVertices> vertices{glm::vec3(0, 0, -0.5f), glm::vec3(1, 0, -0.5f),
                                                    glm::vec3(0, 0, 0.5f), glm::vec3(1, 0, 0.5f)};
    const std::array<glm::vec2, kVertices> uvs{glm::vec2(0, 0), glm::vec2(length, 0), glm::vec2(0, 1),
                                               glm::vec2(length, 1)};
    // Both triangles share the edge between vertices 1 and 2 and wind the same way.
    const std::array<int, 6> triangles{0, 2, 1, 1, 2, 3};
    lineMesh->SetVertices(vertices);
    lineMesh->SetUVs(0, std::span<const glm::vec2>(uvs));
    lineMesh->SetTriangles(triangles);
    WriteColor(color);
    WriteSpeed(speedScale);
    WriteMove(movePct, moveDuration);
    lineMesh->UploadMeshData(false);
    if (meshHolder)
        meshHolder->SetMesh(lineMesh);
}

void MarchLine::WriteColor(glm::vec4 color) {
    const std::array<glm::vec4, kVertices> colors{color, color, color, color};
    lineMesh->SetColors(colors);
}

void MarchLine::WriteSpeed(float speedScale) {
    // The sign is turned here: a scale of 2 is stored as -2.
    const glm::vec2 speed(-speedScale, 0.0f);
    const std::array<glm::vec2, kVertices> channel{speed, speed, speed, speed};
    lineMesh->SetUVs(kSpeedChannel, std::span<const glm::vec2>(channel));
}

void MarchLine::WriteMove(float movePct, float moveDuration) {
    // Each write stamps the current time beside the progress. At time 100, progress 0.25 and
    // duration 10 store (0.25, 100, 10, 0) at the start and (0.25, 100, 10, 1) at the end.
    const float now = engine::Time::GetTime();
    std::array<glm::vec4, kVertices> channel;
    for (size_t i = 0; i < kVertices; ++i)
        channel[i] = glm::vec4(movePct, now, moveDuration, kAlong[i]);
    lineMesh->SetUVs(kMoveChannel, std::span<const glm::vec4>(channel));
}

void MarchLine::SetColor(glm::vec4 color) {
    // Covers calls before CreateMesh and after OnDestroy.
    if (!GetLineMesh())
        return;
    WriteColor(color);
    lineMesh->UploadMeshData(false);
}

void MarchLine::SetSpeedScale(float speedScale) {
    if (!GetLineMesh())
        return;
    WriteSpeed(speedScale);
    lineMesh->UploadMeshData(false);
}

void MarchLine::SetMoveParams(float movePct, float moveDuration) {
    if (!GetLineMesh())
        return;
    WriteMove(movePct, moveDuration);
    lineMesh->UploadMeshData(false);
}
