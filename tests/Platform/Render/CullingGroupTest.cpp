/*
 * Checks that a culling group reports changes of visibility, not visibility itself, and that it
 * copes with callbacks that alter it during a pass. Frustum planes are taken from a projection
 * matrix here, so the group is tested without a scene camera. The group reads the spheres from the
 * caller's array, which therefore has to outlive its use and stay in place.
 */
#include "Platform/Render/CullingGroup.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using render::BoundingSphere;
using render::CullingGroup;
using render::CullingGroupEvent;

// The six planes of a view-projection matrix (clip space x, y, z in [-w, w]), normals inwards.
std::array<engine::Plane, 6> FrustumOf(const glm::mat4& m) {
    // glm indexes matrices by column first, so a row has to be gathered across the four columns.
    const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const auto plane = [](const glm::vec4& p) {
        // Dividing by the normal's length makes plane distances comparable with a sphere's radius.
        const float length = glm::length(glm::vec3(p));
        return engine::Plane(glm::vec3(p) / length, p.w / length);
    };
    const glm::vec4 w = row(3);
    return {plane(w + row(0)), plane(w - row(0)), plane(w + row(1)),
            plane(w - row(1)), plane(w + row(2)), plane(w - row(2))};
}

// A camera at the origin looking along +z, 90 degrees wide, from 1 to 100.
std::array<engine::Plane, 6> Camera() {
    return FrustumOf(glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f));
}

// The callback captures this, so a journal must stay at its address while the group can still call
// it.
struct Journal {
    std::vector<std::pair<int, bool>> events;
    void Attach(CullingGroup& group) {
        group.SetStateChanged(
            [this](const CullingGroupEvent& e) { events.emplace_back(e.index, e.isVisible); });
    }
};

TEST(CullingGroupTest, ReportsSpheresWhoseVisibilityChanged) {
    // At depth 10 the view reaches x = 10. The last sphere's centre is 0.5 / sqrt(2), about 0.35,
    // outside the edge plane, less than its radius of 1, so it counts; the one at x = 30 is about
    // 14 outside.
    std::vector<BoundingSphere> spheres{
        {{0, 0, 10}, 1}, {{0, 0, -10}, 1}, {{30, 0, 10}, 1}, {{10.5f, 0, 10}, 1}};
    CullingGroup group;
    Journal journal;
    journal.Attach(group);
    group.SetBoundingSpheres(spheres.data());
    group.SetBoundingSphereCount(4);
    group.Cull(Camera());
    EXPECT_EQ(journal.events, (std::vector<std::pair<int, bool>>{{0, true}, {3, true}}))
        << "a sphere across an edge counts";
    journal.events.clear();
    group.Cull(Camera());
    EXPECT_TRUE(journal.events.empty()) << "nothing changed";

    // Edited in the caller's vector without handing it over again; the next pass must see the new
    // positions.
    spheres[0].position.z = -5;
    spheres[1].position.z = 50;
    group.Cull(Camera());
    EXPECT_EQ(journal.events, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
    EXPECT_TRUE(group.IsVisible(1));

    group.SetBoundingSphereCount(1);
    EXPECT_FALSE(group.IsVisible(1)) << "spheres beyond the count are forgotten";
    group.SetBoundingSphereCount(2);
    journal.events.clear();
    group.Cull(Camera());
    // Sphere 1 was visible before the count shrank, yet it is reported again because its state was
    // dropped.
    EXPECT_EQ(journal.events, (std::vector<std::pair<int, bool>>{{1, true}}));
}

TEST(CullingGroupTest, ACallbackMayShrinkOrDisposeTheGroupWhileItTests) {
    std::vector<BoundingSphere> spheres(3, BoundingSphere{{0, 0, 10}, 1});
    CullingGroup group;
    group.SetBoundingSpheres(spheres.data());
    group.SetBoundingSphereCount(3);
    int calls = 0;
    group.SetStateChanged([&](const CullingGroupEvent&) {
        ++calls;
        group.SetBoundingSphereCount(1);
    });
    group.Cull(Camera());
    // All three spheres are in view, but the callback cuts the count to 1 during the first report,
    // so the pass must read the count again before going on.
    EXPECT_EQ(calls, 1);

    group.SetBoundingSphereCount(3);
    group.SetStateChanged([&](const CullingGroupEvent&) {
        ++calls;
        group.Dispose();
    });
    group.Cull(Camera());
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(group.IsDisposed());
    EXPECT_EQ(group.GetBoundingSphereCount(), 0);
}

} // namespace
