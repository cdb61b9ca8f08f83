/*
 * Checks that a mesh keeps its arrays consistent with its vertices. The tests feed setters with
 * fitting and unfitting data, then read back the mesh, the return value and the count of logged
 * errors. Vertices come first in each test, because the other setters are judged against the
 * vertex count. The last test follows the data through upload, after which the readable copy may
 * be gone while the uploaded counts remain.
 */
#include "Platform/Render/Mesh.h"
#include "Platform/Engine/LogSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace render {
namespace {

// Four vertices, so valid triangle indices run from 0 to 3 and per-vertex arrays need four
// entries.
const std::vector<glm::vec3> kQuad{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};

TEST(MeshTest, TriangleIndicesOutOfRangeAreRefusedWithAnError) {
    struct Case {
        const char* what;
        std::vector<int> triangles;
    };
    const Case cases[] = {
        {"index equal to the vertex count", {0, 2, 4}},
        {"negative index", {0, -1, 1}},
        {"count not a multiple of three", {0, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that each case counts its own errors; one capture around the
        // loop would reach 3 by the last case.
        engine::LogCapture log;
        Mesh mesh("ground");
        mesh.SetVertices(kQuad);
        ASSERT_TRUE(mesh.SetTriangles(std::vector<int>{0, 2, 1, 1, 2, 3}));
        EXPECT_FALSE(mesh.SetTriangles(c.triangles)) << c.what;
        // A refused list leaves the earlier one whole; nothing of the bad list is taken over, not
        // even its valid leading indices.
        EXPECT_EQ(mesh.GetTriangles(), (std::vector<int>{0, 2, 1, 1, 2, 3})) << c.what;
        EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "ground")) << c.what;
    }
}

TEST(MeshTest, ArraysMustMatchTheVertexCount) {
    engine::LogCapture log;
    Mesh mesh;
    mesh.SetVertices(kQuad);
    EXPECT_FALSE(mesh.SetNormals(std::vector<glm::vec3>(3)));
    EXPECT_FALSE(mesh.SetColors(std::vector<glm::vec4>(5)));
    EXPECT_FALSE(mesh.SetUVs(0, std::vector<glm::vec2>(2)));
    // Four entries match the vertex count, so the channel number 4 alone causes this refusal.
    EXPECT_FALSE(mesh.SetUVs(4, std::vector<glm::vec2>(4)));
    EXPECT_EQ(log.Count(engine::LogType::Error), 4u);
    EXPECT_TRUE(mesh.GetNormals().empty());
}

TEST(MeshTest, UvChannelsKeepTwoOrFourComponents) {
    Mesh mesh;
    mesh.SetVertices(kQuad);
    ASSERT_TRUE(mesh.SetUVs(0, std::vector<glm::vec2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    ASSERT_TRUE(mesh.SetUVs(2, std::vector<glm::vec4>(4, glm::vec4(1, 2, 3, 4))));
    EXPECT_EQ(mesh.GetUVDimension(0), 2);
    EXPECT_EQ(mesh.GetUVDimension(1), 0);
    EXPECT_EQ(mesh.GetUVDimension(2), 4);
    // A two-component channel reads back widened to four, with zeros behind: (1, 1) becomes (1, 1,
    // 0, 0).
    EXPECT_EQ(mesh.GetUVs(0)[3], glm::vec4(1, 1, 0, 0));
    EXPECT_EQ(mesh.GetUVs(2)[0], glm::vec4(1, 2, 3, 4));

    // Fewer vertices drop what no longer fits.
    mesh.SetTriangles(std::vector<int>{0, 2, 1, 1, 2, 3});
    // Going from four vertices to three makes index 3 invalid. The whole triangle list goes,
    // although its first triangle 0, 2, 1 would still fit.
    mesh.SetVertices(std::vector<glm::vec3>(3));
    EXPECT_TRUE(mesh.GetUVs(0).empty());
    EXPECT_EQ(mesh.GetUVDimension(2), 0);
    EXPECT_TRUE(mesh.GetTriangles().empty());
}

TEST(MeshTest, UploadCanDropTheReadableCopy) {
    engine::LogCapture log;
    Mesh mesh("line");
    mesh.SetVertices(kQuad);
    mesh.SetTriangles(std::vector<int>{0, 2, 1, 1, 2, 3});
    mesh.UploadMeshData(false);
    EXPECT_TRUE(mesh.IsReadable());
    EXPECT_EQ(mesh.GetUploadedIndexCount(), 6u);

    mesh.SetColors(std::vector<glm::vec4>(4, glm::vec4(1)));
    mesh.UploadMeshData(true);
    EXPECT_FALSE(mesh.IsReadable());
    EXPECT_TRUE(mesh.GetVertices().empty());
    EXPECT_EQ(mesh.GetVertexCount(), 4u);
    EXPECT_EQ(mesh.GetUploadedVertexCount(), 4u);
    // No error so far, so the count of 2 below belongs to the two setter calls on the unreadable
    // mesh.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

    // The indices are valid for four vertices; the call fails because the readable copy is gone.
    // SetVertices is refused with an error too, and the uploaded data stays as it was.
    EXPECT_FALSE(mesh.SetTriangles(std::vector<int>{0, 1, 2}));
    mesh.SetVertices(kQuad);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_EQ(mesh.GetUploadedIndexCount(), 6u);
}

} // namespace
} // namespace render
