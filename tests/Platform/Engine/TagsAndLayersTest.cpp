/*
 * Checks the two ways of grouping objects: free-form tags, found through SceneObject searches, and
 * numbered layers, whose names live in the static Layers table. Layers run from 0 to 31, so that
 * each fits one bit of a 32-bit mask. Names can be set singly or loaded as a JSON table that is
 * applied whole or not at all. Templates must obey the same range.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/Layers.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/SceneObject.h"

#include <nlohmann/json.hpp>

using namespace engine;

class TagsAndLayersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The table is static and would carry names from one test to the next, so it is reset here
        // and again in TearDown.
        Layers::Reset();
    }
    void TearDown() override {
        Layers::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(TagsAndLayersTest, FindsTaggedActiveObjectsInSearchOrder) {
    SceneObject* first = SceneObject::Create("first");
    SceneObject* child = SceneObject::Create("child", first);
    SceneObject* hidden = SceneObject::Create("hidden");
    SceneObject* doomed = SceneObject::Create("doomed");
    SceneObject* other = SceneObject::Create("other");
    for (SceneObject* object : {child, hidden, doomed})
        object->SetTag("Enemy");
    other->SetTag("Friend");
    hidden->SetActive(false);
    // Still exists until the end of a frame, yet tag searches must already pass over it, as they
    // do over the inactive "hidden".
    Object::Destroy(doomed);

    EXPECT_EQ(SceneObject::FindWithTag("Enemy"), child);
    EXPECT_EQ(SceneObject::FindObjectsWithTag("Enemy"), std::vector<SceneObject*>{child});
    EXPECT_EQ(SceneObject::FindWithTag("Friend"), other);
    EXPECT_EQ(SceneObject::FindWithTag("Nobody"), nullptr);
    // Untagged objects carry the empty tag, which names no group.
    EXPECT_EQ(SceneObject::FindWithTag(""), nullptr);
    EXPECT_TRUE(SceneObject::FindObjectsWithTag("").empty());

    child->SetTag("Friend");
    // The result follows the hierarchy, not the time of tagging: "child" got this tag after
    // "other" but sits under the earlier root.
    EXPECT_EQ(SceneObject::FindObjectsWithTag("Friend"), (std::vector<SceneObject*>{child, other}));
    EXPECT_EQ(SceneObject::FindWithTag("Enemy"), nullptr);
}

TEST_F(TagsAndLayersTest, NamesLayersAndBuildsMasks) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_TRUE(Layers::SetName(8, "Ground"));
    EXPECT_TRUE(Layers::SetName(31, "RenderImage"));
    EXPECT_EQ(Layers::NameToLayer("Ground"), 8);
    EXPECT_EQ(Layers::LayerToName(31), "RenderImage");
    // An unnamed layer and one out of range both give an empty name. In the other direction,
    // unknown names and the empty name give -1.
    EXPECT_EQ(Layers::LayerToName(7), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::NameToLayer("Water"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);

    // A name without a layer adds no bit. The unsigned literal matters for layer 31, whose bit is
    // the sign bit of a 32-bit int.
    EXPECT_EQ(Layers::GetMask({"Ground", "RenderImage", "Missing"}), (1u << 8) | (1u << 31));
    const std::vector<std::string> names = {"Default", "Ground"};
    EXPECT_EQ(Layers::GetMask(names), 1u | (1u << 8));
    EXPECT_EQ(Layers::GetMask({}), 0u);

    // Renaming frees the old name; unnaming frees the layer.
    EXPECT_TRUE(Layers::SetName(8, "Terrain"));
    EXPECT_EQ(Layers::NameToLayer("Ground"), -1);
    EXPECT_TRUE(Layers::SetName(8, ""));
    EXPECT_EQ(Layers::NameToLayer("Terrain"), -1);
}

TEST_F(TagsAndLayersTest, RefusesBadLayersAndTakenNames) {
    EXPECT_FALSE(Layers::SetName(32, "Far"));
    EXPECT_FALSE(Layers::SetName(-1, "Negative"));
    EXPECT_TRUE(Layers::SetName(9, "Units"));
    // A name can belong to one layer at a time; the refusal leaves it with layer 9.
    EXPECT_FALSE(Layers::SetName(10, "Units"));
    EXPECT_EQ(Layers::NameToLayer("Units"), 9);
    // Two numbers out of range and one taken name make three errors. The count is read before
    // SetLayer is tried below.
    EXPECT_EQ(log.Count(LogType::Error), 3u);

    SceneObject* object = SceneObject::Create("a");
    EXPECT_TRUE(object->SetLayer(31));
    EXPECT_FALSE(object->SetLayer(32));
    EXPECT_EQ(object->GetLayer(), 31);
}

TEST_F(TagsAndLayersTest, LoadsALayerTableAllOrNothing) {
    EXPECT_TRUE(Layers::Load(nlohmann::json{{"Ground", 8}, {"BattleTroop", 9}}));
    EXPECT_EQ(Layers::NameToLayer("BattleTroop"), 9);

    // In order: not an object, a number above 31, a number given as text, a name still held by
    // layer 8, a negative number, and one layer named twice. "Sky" would be valid by itself in
    // most of them, so finding it afterwards would reveal a half-applied table.
    const nlohmann::json bad[] = {
        nlohmann::json::array({"Ground"}),
        nlohmann::json{{"Sky", 10}, {"Far", 40}},
        nlohmann::json{{"Sky", 10}, {"Other", "11"}},
        nlohmann::json{{"Sky", 10}, {"Ground", 12}},
        nlohmann::json{{"Sky", -1}},
        nlohmann::json{{"Sky", 10}, {"Cloud", 10}},
    };
    for (const auto& table : bad) {
        EXPECT_FALSE(Layers::Load(table)) << table.dump();
        EXPECT_EQ(Layers::NameToLayer("Sky"), -1) << table.dump();
        EXPECT_EQ(Layers::NameToLayer("Ground"), 8);
    }
}

// Names are checked against the table the document leaves, so the order of its keys cannot
// decide: a layer renamed by the same document frees its old name.
TEST_F(TagsAndLayersTest, ALayerTableMayMoveNamesWhateverTheirOrder) {
    // The JSON object keeps its keys sorted, so "A" is visited before "Default" and "Z" after it.
    // Both orders must succeed, since layer 0 gives up "Default" in the same document.
    for (const char* renamed : {"A", "Z"}) {
        Layers::Reset();
        EXPECT_TRUE(Layers::Load(nlohmann::json{{renamed, 0}, {"Default", 5}})) << renamed;
        EXPECT_EQ(Layers::NameToLayer("Default"), 5) << renamed;
        EXPECT_EQ(Layers::LayerToName(0), renamed);
    }
    ASSERT_TRUE(Layers::Load(nlohmann::json{{"Ground", 8}, {"BattleTroop", 9}}));
    // A straight swap: checked one by one, the first name would clash with its old layer, but the
    // final table has no duplicates.
    EXPECT_TRUE(Layers::Load(nlohmann::json{{"Ground", 9}, {"BattleTroop", 8}}));
    EXPECT_EQ(Layers::NameToLayer("Ground"), 9);
    // Layer 5 is not renamed by this document and would keep "Default" too, so the move is
    // refused.
    EXPECT_FALSE(Layers::Load(nlohmann::json{{"Default", 7}}));
    EXPECT_EQ(Layers::NameToLayer("Default"), 5);
}

TEST_F(TagsAndLayersTest, TemplatesRefuseLayersOutsideTheTable) {
    EXPECT_EQ(Instantiate(nlohmann::json{{"name", "a"}, {"layer", 32}}), nullptr);
    // The value is 2 to the power of 32, which becomes 0, a valid layer, when cut to 32 bits. The
    // range must be checked on the wide number.
    EXPECT_EQ(Instantiate(nlohmann::json{{"name", "a"}, {"layer", 4294967296LL}}), nullptr);
    SceneObject* made = Instantiate(nlohmann::json{{"name", "a"}, {"layer", 31}, {"tag", "Enemy"}});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetLayer(), 31);
    EXPECT_EQ(SceneObject::FindWithTag("Enemy"), made);
}
