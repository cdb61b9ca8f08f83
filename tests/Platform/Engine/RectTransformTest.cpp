/*
 * Covers the rectangle flavour of the transform: how an object gets one, from a template or from
 * TransformKind::Rect, and what happens to its fields on copying, reparenting and bad input. The
 * rectangle is the object's own transform rather than an extra component, so ordinary position
 * calls and anchor calls work on the same instance. Anchored position and local position are
 * stored apart, and the tests check that neither disturbs the other.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/SceneObject.h"

#include <nlohmann/json.hpp>

using namespace engine;
using nlohmann::json;

using RectTransformTest = EngineTest;

TEST_F(RectTransformTest, TemplatesChooseARectangleTransformAndCopiesKeepIt) {
    const json document = json::parse(R"({
        "name": "Panel", "position": [5, 6, 0],
        "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [10, -20],
                          "sizeDelta": [-8, -8], "pivot": [0, 1]},
        "children": [{"name": "Label", "rectTransform": {}}, {"name": "Model"}]
    })");
    // The mere presence of the "rectTransform" key selects the kind. An empty object, as on
    // "Label", is enough, while "Model" has no key and answers null.
    SceneObject* panel = Instantiate(document);
    ASSERT_NE(panel, nullptr);
    RectTransform* rect = panel->GetRectTransform();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect, &panel->GetTransform());
    EXPECT_EQ(rect->GetAnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(10, -20));
    EXPECT_EQ(rect->GetSizeDelta(), glm::vec2(-8, -8));
    EXPECT_EQ(rect->GetPivot(), glm::vec2(0, 1));
    // The local position comes from "position", not from the anchored position of (10, -20).
    EXPECT_EQ(rect->GetLocalPosition(), glm::vec3(5, 6, 0));

    // Keys left out keep the defaults; a child without the key gets a plain transform.
    RectTransform* label = rect->Find("Label")->GetSceneObject().GetRectTransform();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetAnchorMin(), glm::vec2(0.5f));
    EXPECT_EQ(label->GetSizeDelta(), glm::vec2(100.0f));
    EXPECT_EQ(rect->Find("Model")->GetSceneObject().GetRectTransform(), nullptr);

    SceneObject* copy = Instantiate(*panel);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetRectTransform(), nullptr);
    EXPECT_EQ(copy->GetRectTransform()->GetAnchoredPosition(), glm::vec2(10, -20));
    EXPECT_EQ(copy->GetRectTransform()->GetPivot(), glm::vec2(0, 1));
    // The template's object is already named "Panel(Clone)" and copying it appends the suffix
    // again, so this name still finds the first object alone.
    EXPECT_EQ(SceneObject::Find("Panel(Clone)"), panel);
}

TEST_F(RectTransformTest, ReparentingCanKeepTheLocalPlacement) {
    SceneObject* group = SceneObject::Create("group");
    group->GetTransform().SetPosition({100, 0, 0});
    SceneObject* item = SceneObject::Create("item", nullptr, TransformKind::Rect);
    item->GetTransform().SetLocalPosition({1, 2, 3});
    item->GetRectTransform()->SetAnchoredPosition({4, 5});

    // With false the local values stay and the world position moves: 100 + 1 gives x = 101. The
    // anchored position is untouched as well.
    ASSERT_TRUE(item->GetTransform().SetParent(&group->GetTransform(), false));
    EXPECT_EQ(item->GetTransform().GetLocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(item->GetTransform().GetPosition(), glm::vec3(101, 2, 3));
    EXPECT_EQ(item->GetRectTransform()->GetAnchoredPosition(), glm::vec2(4, 5));

    SceneObject* child = SceneObject::Create("child", group, TransformKind::Rect);
    EXPECT_EQ(child->GetTransform().GetParent(), &group->GetTransform());
    // Creation under a parent starts at local zero, so the child lands on the group's position.
    EXPECT_EQ(child->GetTransform().GetPosition(), glm::vec3(100, 0, 0));
}

TEST_F(RectTransformTest, BadRectangleFieldsRefuseTheTemplate) {
    // In order: not an object, three numbers where two are needed, and text in place of a number.
    const json cases[] = {
        json{{"rectTransform", json::array()}},
        json{{"rectTransform", {{"pivot", {1, 2, 3}}}}},
        json{{"rectTransform", {{"sizeDelta", {"a", 1}}}}},
    };
    for (const auto& bad : cases) {
        // Emptied for each case, or an error logged by an earlier one would satisfy the check.
        log.Clear();
        EXPECT_EQ(Instantiate(bad), nullptr) << bad.dump();
        EXPECT_TRUE(log.Contains(LogType::Error, "bad object template")) << bad.dump();
    }
}
