/*
 * Checks how AnimatorController reads its JSON document, how names are hashed and how Animator
 * components get their controller through an asset reference. The document tests expect either a
 * controller or a null result with an error text. The last test installs a resolver in the shared
 * AssetReferences, instantiates objects from one template and clears the resolver again, so that
 * later tests do not see it.
 */
#include "Platform/Animation/AnimationComponents.h"
#include "Platform/Animation/StateHash.h"
#include "Platform/Engine/AssetReferences.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "tests/Platform/Animation/AnimatorFixture.h"

#include <limits>

namespace {

using animation::AnimatorController;
using nlohmann::json;

TEST_F(AnimatorTest, ControllerDocumentsGiveLengthsHashesAndDefaults) {
    json document = Document();
    document["layers"][0]["defaultState"] = "Walk";
    std::string error;
    auto controller = AnimatorController::FromJson(document, "figure", error);
    ASSERT_TRUE(controller) << error;
    const auto& layer = controller->layers[0];
    // The name in the document is resolved to an index into states, where Walk is the second
    // entry.
    EXPECT_EQ(layer.defaultState, 1);
    EXPECT_FLOAT_EQ(layer.states[1].length, 2.0f);
    EXPECT_TRUE(layer.states[1].loop);
    EXPECT_FALSE(layer.states[2].loop);
    // The full path joins the layer and state names with a dot, so the two hashes of one state
    // differ.
    EXPECT_EQ(layer.states[1].fullPathHash, animation::StringToHash("Base.Walk"));
    EXPECT_EQ(layer.states[1].nameHash, animation::StringToHash("Walk"));
}

TEST_F(AnimatorTest, MalformedControllerDocumentsAreRefused) {
    struct Case {
        const char* name;
        json document;
    };
    // 1e300 is a finite double but overflows to infinity as a float, which is how the "infinite"
    // cases work without an infinity in the document.
    const Case cases[] = {
        {"not an object", json::array()},
        {"no layers", json{{"layers", json::array()}}},
        {"a layer without states", json{{"layers", {{{"name", "Base"}, {"states", json::array()}}}}}},
        {"a state without a name", json{{"layers", {{{"name", "Base"}, {"states", {{{"clip", "x"}}}}}}}}},
        {"an unknown behaviour",
         json{{"layers",
               {{{"name", "Base"}, {"states", {{{"name", "A"}, {"behaviours", {{{"type", "Nope"}}}}}}}}}}}},
        {"a missing default state",
         json{{"layers", {{{"name", "Base"}, {"defaultState", "B"}, {"states", {{{"name", "A"}}}}}}}}},
        {"a negative clip length",
         json{{"clips", {{{"name", "x"}, {"length", -1}}}}, {"layers", {{{"name", "B"}}}}}},
        {"an infinite clip length",
         json{{"clips", {{{"name", "x"}, {"length", 1e300}}}},
              {"layers", {{{"name", "Base"}, {"states", {{{"name", "A"}, {"clip", "x"}}}}}}}}},
        {"an infinite state speed",
         json{{"layers", {{{"name", "Base"}, {"states", {{{"name", "A"}, {"speed", -1e300}}}}}}}}},
        {"a state speed that is not a number",
         json{{"layers",
               {{{"name", "Base"},
                 {"states", {{{"name", "A"}, {"speed", std::numeric_limits<double>::quiet_NaN()}}}}}}}}},
        {"behaviour fields of the wrong type",
         json{{"layers",
               {{{"name", "Base"},
                 {"states",
                  {{{"name", "A"}, {"behaviours", {{{"type", "Journal"}, {"fields", {{"tag", 5}}}}}}}}}}}}}},
        {"a wrongly typed length",
         json{{"clips", {{{"name", "x"}, {"length", "long"}}}}, {"layers", {{{"name", "B"}}}}}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(c.document, "bad", error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(StateHash, IsThe32BitFnv1aOfTheName) {
    EXPECT_EQ(animation::StringToHash(""), static_cast<int32_t>(2166136261u));
    // One round of FNV-1a: xor the byte in, then multiply by the prime. The hash is signed, so
    // values above 0x7fffffff like this one turn negative.
    EXPECT_EQ(animation::StringToHash("a"), static_cast<int32_t>(0xe40c292cu));
    EXPECT_NE(animation::StringToHash("Base.Idle"), animation::StringToHash("Idle"));
}

TEST_F(AnimatorTest, TemplatesNameTheControllerAssetAndCopiesShareIt) {
    animation::RegisterAnimationComponents();
    std::string error;
    std::shared_ptr<AnimatorController> stored = AnimatorController::FromJson(Document(), "figure", error);
    int resolved = 0;
    // Only this one location resolves, and each call is counted to show whether the controller is
    // looked up again.
    engine::AssetReferences::SetResolver([&](const std::string& location, const std::type_info&) {
        ++resolved;
        return location == "anim/figure.controller" ? stored : nullptr;
    });
    json figure = {{"name", "figure"},
                   {"components",
                    {{{"type", "Animator"},
                      {"fields", {{"controller", {{"asset", "anim/figure.controller"}}}, {"speed", 1.5}}}}}}};
    engine::SceneObject* first = engine::Instantiate(figure);
    engine::SceneObject* second = engine::Instantiate(figure);
    // This overload clones a live object instead of reading the template.
    engine::SceneObject* copy = engine::Instantiate(*first);
    for (engine::SceneObject* object : {first, second, copy}) {
        auto* animator = object->GetComponent<animation::Animator>();
        ASSERT_TRUE(animator);
        // Compares pointers: the three animators share one controller rather than holding equal
        // copies.
        EXPECT_EQ(animator->GetController(), stored);
        EXPECT_FLOAT_EQ(animator->GetSpeed(), 1.5f);
    }
    // The second instantiation reused the first lookup, and cloning needed none.
    EXPECT_EQ(resolved, 1);
    // The resolver captures locals of this test by reference and must not outlive them.
    engine::AssetReferences::SetResolver({});
    engine::AssetReferences::Forget();
}

} // namespace
