/*
 * Checks how knots of different splines are linked into groups, and how a SplineContainer gets its
 * splines and links from a JSON template. A knot is addressed by the index of its spline and its
 * index within that spline, and links join such addresses. The container tests register the spline
 * components, instantiate a document and inspect the result, including a copy made from a live
 * object and a document whose fields cannot be read.
 */
#include "Platform/Spline/SplineContainer.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Spline/KnotLinkCollection.h"
#include "Platform/Spline/SplineComponents.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using nlohmann::json;
using spline::SplineKnotIndex;

// Takes the pointer from TryGetKnotLinks as it comes: null gives an empty list. It sorts a copy,
// by spline and then knot, so the tests do not depend on the order inside a group.
std::vector<SplineKnotIndex> Sorted(const std::vector<SplineKnotIndex>* group) {
    if (!group)
        return {};
    std::vector<SplineKnotIndex> items = *group;
    std::sort(items.begin(), items.end(),
              [](auto a, auto b) { return a.Spline != b.Spline ? a.Spline < b.Spline : a.Knot < b.Knot; });
    return items;
}

TEST(KnotLinkTest, LinkingMergesGroupsAndEveryMemberSeesTheWholeGroup) {
    spline::KnotLinkCollection links;
    links.Link({0, 1}, {1, 0});
    links.Link({2, 3}, {3, 3});
    // Until here there are two groups of two. This link names one member of each, so they become a
    // single group of four.
    links.Link({1, 0}, {3, 3});
    const std::vector<SplineKnotIndex> all = {{0, 1}, {1, 0}, {2, 3}, {3, 3}};
    for (const SplineKnotIndex& member : all)
        EXPECT_EQ(Sorted(links.TryGetKnotLinks(member)), all);
    EXPECT_EQ(links.Groups().size(), 1u);
    EXPECT_EQ(links.TryGetKnotLinks({0, 0}), nullptr);
    links.Unlink({0, 1});
    EXPECT_EQ(links.TryGetKnotLinks({0, 1}), nullptr);
    EXPECT_EQ(Sorted(links.TryGetKnotLinks({3, 3})).size(), 3u);
    // Three knots are still linked. This call leaves two, and the next would leave a single knot
    // with nothing to be linked to.
    links.Unlink({1, 0});
    links.Unlink({2, 3});
    EXPECT_TRUE(links.Groups().empty()) << "a group left with one knot is dropped";
}

class SplineContainerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before Instantiate, because the documents name the component only by its
        // type string.
        spline::RegisterSplineComponents();
    }
};

TEST_F(SplineContainerTest, TemplatesCarrySplinesKnotsAndLinks) {
    // In nlohmann's initialiser lists a list made up only of pairs that begin with a string
    // becomes an object, and other lists become arrays. A brace more or less therefore changes the
    // shape of the document.
    const json document = {
        {"name", "Road"},
        {"components",
         {{{"type", "SplineContainer"},
           {"fields",
            {{"splines",
              {{{"knots",
                 {{{"position", {0, 0, 0}}, {"tangentOut", {0, 0, 1}}},
                  {{"position", {4, 0, 0}}, {"tangentIn", {-1, 0, 0}}, {"rotation", {0, 0, 0, 2}}}}},
                {"closed", true}},
               {{"knots", {{{"position", {4, 0, 0}}}}}}}},
             {"knotLinks", {{{0, 1}, {1, 0}}}}}}}}}};
    engine::SceneObject* road = engine::Instantiate(document);
    ASSERT_NE(road, nullptr);
    auto* container = road->GetComponent<spline::SplineContainer>();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->Splines().size(), 2u);
    const spline::Spline& first = *container->Splines()[0];
    EXPECT_TRUE(first.Closed());
    // The second spline does not mention "closed" and comes out open.
    EXPECT_FALSE(container->Splines()[1]->Closed());
    EXPECT_EQ(first[0].TangentOut, glm::vec3(0, 0, 1));
    // The document lists w last, so 0, 0, 0, 2 scales to the identity, which glm::quat takes with
    // w first.
    EXPECT_EQ(first[1].Rotation, glm::quat(1, 0, 0, 0)) << "a rotation is normalised";
    EXPECT_EQ(Sorted(container->KnotLinks().TryGetKnotLinks({1, 0})),
              (std::vector<SplineKnotIndex>{{0, 1}, {1, 0}}));
    // Spline 1 has a single knot, so knot 1 is just past its end. Like the negative address below,
    // it gives null instead of reading outside the list.
    EXPECT_EQ(container->FindKnot({1, 1}), nullptr);
    EXPECT_EQ(container->FindKnot({-1, -1}), nullptr);

    // A copy carries the same splines and links.
    engine::SceneObject* copy = engine::Instantiate(*road);
    auto* copied = copy->GetComponent<spline::SplineContainer>();
    ASSERT_EQ(copied->Splines().size(), 2u);
    EXPECT_EQ(copied->Splines()[0]->Knots(), first.Knots());
    EXPECT_NE(copied->KnotLinks().TryGetKnotLinks({0, 1}), nullptr);
}

TEST_F(SplineContainerTest, AMalformedKnotLeavesTheFieldAtItsDefault) {
    // The position has two numbers where three are needed, and the link is not a pair of knot
    // addresses.
    const json document = {
        {"components",
         {{{"type", "SplineContainer"},
           {"fields", {{"splines", {{{"knots", {{{"position", {0, 0}}}}}}}}, {"knotLinks", {{{0}}}}}}}}}};
    engine::SceneObject* road = engine::Instantiate(document);
    ASSERT_NE(road, nullptr);
    EXPECT_TRUE(road->GetComponent<spline::SplineContainer>()->Splines().empty());
    // The object and its component are still created; the log names the fields that could not be
    // read.
    EXPECT_TRUE(log.Contains("splines"));
    EXPECT_TRUE(log.Contains("knotLinks"));
}

} // namespace
