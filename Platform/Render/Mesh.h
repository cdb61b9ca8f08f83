#pragma once

#include "Platform/Render/RenderObject.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace render {

// Vertices with their normals, colours, uv channels 0 to 3 (2 or 4 components each) and
// triangles. A readable mesh keeps a CPU copy; UploadMeshData hands it to draws and may drop it,
// after which writing logs an error and does nothing and reading gives empty arrays. Refused input (a
// triangle index out of range, an array whose length does not match the vertices) logs an error and changes
// nothing.
class Mesh : public RenderObject {
public:
    static constexpr int UvChannels = 4;

    explicit Mesh(std::string name = {});

    bool IsReadable() const { return readable; }
    size_t GetVertexCount() const { return readable ? data.vertices.size() : uploaded.vertices.size(); }

    // New vertices drop every per-vertex array and triangle that no longer fits their count.
    void SetVertices(std::span<const glm::vec3> vertices);
    const std::vector<glm::vec3>& GetVertices() const { return data.vertices; }
    bool SetNormals(std::span<const glm::vec3> normals);
    const std::vector<glm::vec3>& GetNormals() const { return data.normals; }
    bool SetColors(std::span<const glm::vec4> colors);
    const std::vector<glm::vec4>& GetColors() const { return data.colors; }
    // Two-component channels read back with z = w = 0.
    bool SetUVs(int channel, std::span<const glm::vec2> uvs);
    bool SetUVs(int channel, std::span<const glm::vec4> uvs);
    // Empty for a channel outside 0-3 or never set.
    std::vector<glm::vec4> GetUVs(int channel) const;
    // 0 when the channel is unset.
    int GetUVDimension(int channel) const;
    // Index triples into the vertices.
    bool SetTriangles(std::span<const int> triangles);
    const std::vector<int>& GetTriangles() const { return data.triangles; }
    void Clear();

    // Hands the CPU copy to draws; markNoLongerReadable then drops it for good.
    void UploadMeshData(bool markNoLongerReadable);
    // What draws see: the state of the last upload.
    size_t GetUploadedVertexCount() const { return uploaded.vertices.size(); }
    size_t GetUploadedIndexCount() const { return uploaded.triangles.size(); }
    const std::vector<glm::vec3>& GetUploadedVertices() const { return uploaded.vertices; }
    const std::vector<glm::vec4>& GetUploadedColors() const { return uploaded.colors; }
    // Empty for a channel outside 0-3 or not uploaded.
    std::vector<glm::vec4> GetUploadedUVs(int channel) const;

private:
    struct Channel {
        int dimension = 0;
        std::vector<glm::vec4> values;
    };
    struct Data {
        std::vector<glm::vec3> vertices;
        std::vector<glm::vec3> normals;
        std::vector<glm::vec4> colors;
        std::array<Channel, UvChannels> uvs;
        std::vector<int> triangles;
    };

    bool CheckReadable() const;
    bool CheckLength(std::string_view what, size_t length) const;
    bool CheckChannel(int channel) const;

    bool readable = true;
    Data data;
    Data uploaded;
};

} // namespace render
