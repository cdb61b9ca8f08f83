#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Scripts/Common/Components/UI/Layout/InputFieldLayout.h"
#include "Scripts/Common/Components/UI/Layout/LayoutLua.h"
#include "Scripts/Common/Components/UI/Layout/UIAdapter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <vector>

namespace {

struct Element {
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 anchoredPosition;
};

class UIAdapterTest : public EngineTest {
protected:
    void TearDown() override {
        engine::ScreenInfo::Reset();
        EngineTest::TearDown();
    }

    static void Screen(int height, float safeHeight) {
        engine::ScreenInfo& screen = engine::ScreenInfo::Current();
        screen.height = height;
        screen.safeArea = {0.0f, 0.0f, static_cast<float>(screen.width), safeHeight};
    }

    // An element with the adapter, after its start.
    static Element Adapted(const Element& element) {
        engine::SceneObject* object =
            engine::SceneObject::Create("Element", nullptr, engine::TransformKind::Rect);
        engine::RectTransform& rect = *object->GetRectTransform();
        rect.SetAnchorMin(element.anchorMin);
        rect.SetAnchorMax(element.anchorMax);
        rect.SetAnchoredPosition(element.anchoredPosition);
        object->AddComponent<UIAdapter>();
        engine::World::RunFrame(1.0f / 60.0f);
        return {rect.GetAnchorMin(), rect.GetAnchorMax(), rect.GetAnchoredPosition()};
    }
};

TEST_F(UIAdapterTest, ANotchLowersTopAnchoredElementsAndLeavesTheOthers) {
    Screen(2400, 2300.0f);
    const float f = 1.0f - 100.0f / 2300.0f;
    EXPECT_NEAR(UIAdapter::Factor(2400.0f, 2300.0f), 0.9565f, 1e-4f);

    const Element top = Adapted({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -80.0f}});
    EXPECT_FLOAT_EQ(top.anchorMin.y, f);
    EXPECT_FLOAT_EQ(top.anchorMax.y, f);
    EXPECT_FLOAT_EQ(top.anchoredPosition.y, -80.0f * f);
    EXPECT_EQ(top.anchorMin.x, 0.0f);

    // Stretched from the bottom to the top: only the upper anchor moves.
    const Element stretched = Adapted({{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 10.0f}});
    EXPECT_EQ(stretched.anchorMin.y, 0.0f);
    EXPECT_FLOAT_EQ(stretched.anchorMax.y, f);
    EXPECT_FLOAT_EQ(stretched.anchoredPosition.y, 10.0f * f);

    // Without a top anchor nothing moves, the anchored y included.
    const Element centre = Adapted({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 300.0f}});
    EXPECT_EQ(centre.anchorMin, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(centre.anchorMax, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(centre.anchoredPosition, glm::vec2(0.0f, 300.0f));
}

TEST_F(UIAdapterTest, WithoutAnUnsafeAreaOrASafeAreaHeightNothingChanges) {
    // A safe area as tall as the screen, without height, or taller than the screen has no unsafe top.
    for (const float safe : {2400.0f, 0.0f, -5.0f, 2500.0f, std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()}) {
        Screen(2400, safe);
        const Element top = Adapted({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -80.0f}});
        EXPECT_EQ(top.anchorMax.y, 1.0f) << safe;
        EXPECT_EQ(top.anchoredPosition.y, -80.0f) << safe;
    }
    // Nor has a screen without height.
    for (const int height : {0, -2400}) {
        Screen(height, 2300.0f);
        const Element top = Adapted({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -80.0f}});
        EXPECT_EQ(top.anchorMax.y, 1.0f) << height;
        EXPECT_EQ(top.anchoredPosition.y, -80.0f) << height;
    }
    // An object without a rectangle transform is left alone.
    Screen(2400, 2300.0f);
    engine::SceneObject::Create("Plain")->AddComponent<UIAdapter>();
    engine::World::RunFrame(1.0f / 60.0f);
}

TEST_F(UIAdapterTest, TemplatesPlaceBothLayoutHelpers) {
    RegisterLayoutComponentTypes();
    Screen(2400, 2300.0f);
    engine::SceneObject* object = engine::Instantiate(nlohmann::json::parse(R"({
        "rectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "anchoredPosition": [0, -80]},
        "components": [{"type": "UIAdapter"}, {"type": "InputFieldLayout", "fields": {"simulateHeight": 600}}]
    })"));
    ASSERT_NE(object, nullptr);
    std::vector<int32_t> heard;
    object->GetComponent<InputFieldLayout>()->onKeyboardHeightUpdate = [&heard](int32_t height) {
        heard.push_back(height);
    };
    engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(object->GetRectTransform()->GetAnchorMax().y, 1.0f - 100.0f / 2300.0f);
    EXPECT_EQ(heard, std::vector<int32_t>{600});
}

} // namespace
