/*
 * Holds mesh data in two copies: the setters edit the working copy, and UploadMeshData snapshots
 * it into the uploaded one, so edits do not show there until the next upload. Vertices come first,
 * because normals, colours, UVs and triangle indices are checked against their count. A refused
 * call logs an error and leaves the data as it was. Once the mesh is marked no longer readable,
 * these edits and further uploads are refused.
 */
#include "Platform/Render/Mesh.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Render/RenderTexts.h"

#include <fmt/format.h>

#include <algorithm>

namespace render {
namespace {
void LogError(const std::string& message) {
    engine::LogSink::Write(engine::LogType::Error, message);
}
} // namespace

Mesh::Mesh(std::string name) : RenderObject(std::move(name)) {}

bool Mesh::CheckReadable() const {
    if (!readable) {
        LogError(fmt::format(texts::MeshNotReadable, GetName()));
    }
    return readable;
}

// The length must match exactly, so an empty list is refused too unless the mesh has no vertices.
bool Mesh::CheckLength(std::string_view what, size_t length) const {
    if (length != data.vertices.size()) {
        LogError(fmt::format(texts::MeshLengthMismatch, GetName(), what, length, data.vertices.size()));
        return false;
    }
    return true;
}

bool Mesh::CheckChannel(int channel) const {
    if (channel < 0 || channel >= UvChannels) {
        LogError(fmt::format(texts::MeshBadChannel, GetName(), channel));
        return false;
    }
    return true;
}

// Replaces the vertices and then drops whatever no longer fits them. Going from 4 vertices to 3
// clears 4 normals; triangles 0, 1, 2 survive, but a single index 3 clears the whole triangle
// list.
void Mesh::SetVertices(std::span<const glm::vec3> vertices) {
    if (!CheckReadable()) {
        return;
    }
    data.vertices.assign(vertices.begin(), vertices.end());
    const size_t count = data.vertices.size();
    const auto dropUnfit = [count](auto& values) {
        if (values.size() != count) {
            values.clear();
        }
    };
    dropUnfit(data.normals);
    dropUnfit(data.colors);
    for (Channel& channel : data.uvs) {
        dropUnfit(channel.values);
        // An emptied channel also loses its dimension, so GetUVDimension reports 0 for it.
        if (channel.values.empty()) {
            channel.dimension = 0;
        }
    }
    // The cast needs no test for negatives, because SetTriangles refuses them before storing.
    if (std::any_of(data.triangles.begin(), data.triangles.end(),
                    [count](int index) { return static_cast<size_t>(index) >= count; })) {
        data.triangles.clear();
    }
}

bool Mesh::SetNormals(std::span<const glm::vec3> normals) {
    // The checks stop at the first failure, so a refused call logs one error.
    if (!CheckReadable() || !CheckLength(texts::MeshNormals, normals.size())) {
        return false;
    }
    data.normals.assign(normals.begin(), normals.end());
    return true;
}

bool Mesh::SetColors(std::span<const glm::vec4> colors) {
    if (!CheckReadable() || !CheckLength(texts::MeshColors, colors.size())) {
        return false;
    }
    data.colors.assign(colors.begin(), colors.end());
    return true;
}

bool Mesh::SetUVs(int channel, std::span<const glm::vec2> uvs) {
    // The channel is checked before it is used as an array index below.
    if (!CheckReadable() || !CheckChannel(channel) || !CheckLength(texts::MeshUVs, uvs.size())) {
        return false;
    }
    Channel& target = data.uvs[static_cast<size_t>(channel)];
    target.dimension = 2;
    target.values.clear();
    target.values.reserve(uvs.size());
    for (glm::vec2 uv : uvs) {
        // Both UV forms are stored as four components; (0.5, 1) becomes (0.5, 1, 0, 0), and the
        // dimension remembers that two were given.
        target.values.emplace_back(uv.x, uv.y, 0.0f, 0.0f);
    }
    return true;
}

bool Mesh::SetUVs(int channel, std::span<const glm::vec4> uvs) {
    if (!CheckReadable() || !CheckChannel(channel) || !CheckLength(texts::MeshUVs, uvs.size())) {
        return false;
    }
    Channel& target = data.uvs[static_cast<size_t>(channel)];
    target.dimension = 4;
    target.values.assign(uvs.begin(), uvs.end());
    return true;
}

// Reads the working copy, which is empty once the mesh is no longer readable; GetUploadedUVs still
// answers then. A bad channel gives an empty list without logging.
std::vector<glm::vec4> Mesh::GetUVs(int channel) const {
    if (channel < 0 || channel >= UvChannels) {
        return {};
    }
    return data.uvs[static_cast<size_t>(channel)].values;
}

std::vector<glm::vec4> Mesh::GetUploadedUVs(int channel) const {
    if (channel < 0 || channel >= UvChannels) {
        return {};
    }
    return uploaded.uvs[static_cast<size_t>(channel)].values;
}

int Mesh::GetUVDimension(int channel) const {
    return channel < 0 || channel >= UvChannels ? 0 : data.uvs[static_cast<size_t>(channel)].dimension;
}

bool Mesh::SetTriangles(std::span<const int> triangles) {
    if (!CheckReadable()) {
        return false;
    }
    // Three indices make a triangle, so 7 indices are refused and 6 are two triangles.
    if (triangles.size() % 3 != 0) {
        LogError(fmt::format(texts::MeshTriangleCount, GetName(), triangles.size()));
        return false;
    }
    const size_t count = data.vertices.size();
    // Every index is checked before anything is stored, so one bad index leaves the previous
    // triangles in place. The negative test must precede the cast, which would turn -1 into a huge
    // value.
    auto bad = std::find_if(triangles.begin(), triangles.end(),
                            [count](int index) { return index < 0 || static_cast<size_t>(index) >= count; });
    if (bad != triangles.end()) {
        LogError(fmt::format(texts::MeshIndexOutOfRange, GetName(), *bad, count));
        return false;
    }
    data.triangles.assign(triangles.begin(), triangles.end());
    return true;
}

void Mesh::Clear() {
    if (CheckReadable()) {
        // The uploaded copy is untouched and keeps its contents until the next upload.
        data = Data{};
    }
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
    if (!CheckReadable()) {
        return;
    }
    // The snapshot must be taken before the working copy is released below, or it would be empty.
    uploaded = data;
    if (markNoLongerReadable) {
        data = Data{};
        readable = false;
    }
}

} // namespace render
