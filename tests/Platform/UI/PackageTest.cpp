/*
 * Follows package descriptions from JSON text to finished UI objects. The parse tests hand text to
 * UIPackage::Parse, which returns null and fills in a reason when it rejects something. The
 * fixture instead loads Main through the package manager, with Common as its dependency, and then
 * creates objects by name or by URL. Failures at that later stage are reported in the log and not
 * through an error string.
 */
#include "FakeUIAssetLoader.h"
#include "PackageFixtures.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/GGraph.h"
#include "Platform/UI/GImage.h"
#include "Platform/UI/GLoader.h"
#include "Platform/UI/GRichTextField.h"
#include "Platform/UI/UIPackage.h"
#include "Platform/UI/UIPackageManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <span>

namespace {

// The span only views the string, so the string has to outlive its use. A temporary passed within
// a Parse call is fine, since it lives until the full expression ends.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class PackageObjects : public testing::Test {
protected:
    void SetUp() override {
        config.loader->descriptions = {{"Main", MainPackage}, {"Common", CommonPackage}};
        std::string error;
        manager.Initialize(&config);
        manager.SetPackageHelper(*ui::UIPackageMapping::FromBytes(Bytes(Mapping), error));
        // Adding Main is enough for both packages, since the mapping set just before names Common
        // as a dependency. The mapping therefore has to be in place before this add.
        ASSERT_NE(manager.AddPackage("Main"), nullptr);
    }
    void TearDown() override { manager.Dispose(); }

    FakeConfig config;
    ui::UIPackageManager manager;
};

} // namespace

TEST(PackageParse, InvalidDescriptionsAreRejectedWithTheReason) {
    struct Case {
        const char* text;
        // Only a fragment of the message: it has to occur somewhere in the error and need not be
        // all of it.
        const char* reason;
    };
    // The cases run from the whole document through items and children to controls, controllers
    // and transitions; faults in a child are reported under the item that contains it. The
    // oversized numbers are chosen for what they would become in 32 bits: 4294967306 is 2^32 + 10
    // and would turn into 10, and -4294967296 would turn into 0, both of which look valid.
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {R"({"item": []})", "no item list"},
        {R"({"items": [{"type": "atlas", "file": "a.png"}]})", "without a name"},
        {R"({"items": [{"type": "font", "name": "f"}]})", "unknown type font"},
        {R"({"items": [{"type": "atlas", "name": "a"}]})", "a has no file"},
        {R"({"items": [{"type": "atlas", "name": "a", "file": "a.png"}, {"type": "sound", "name": "a", "file": "b"}]})",
         "a appears twice"},
        {R"({"items": [{"type": "image", "name": "i", "atlas": "none"}]})", "i names no atlas"},
        {R"({"items": [{"type": "atlas", "name": "a", "file": "a.png"},
                       {"type": "image", "name": "i", "atlas": "a", "rect": [0, 0, -1, 4]}]})",
         "i has a bad rect"},
        {R"({"items": [{"type": "atlas", "name": "a", "file": "a.png"},
                       {"type": "image", "name": "i", "atlas": "a", "scale9grid": [1, 1, 2]}]})",
         "i has a bad scale9grid"},
        // Numbers past 32 bits must not wrap into small, plausible ones.
        {R"({"items": [{"type": "atlas", "name": "a", "file": "a.png"},
                       {"type": "image", "name": "i", "atlas": "a", "scale9grid": [0, 0, 4294967306, 4]}]})",
         "i has a bad scale9grid"},
        {R"({"items": [{"type": "atlas", "name": "a", "file": "a.png"},
                       {"type": "image", "name": "i", "atlas": "a", "rect": [-4294967296, 0, 4, 4]}]})",
         "i has a bad rect"},
        {R"({"items": [{"type": "atlas", "name": "a", "file": "a.png"},
                       {"type": "image", "name": "i", "atlas": "a", "rotated": 1}]})",
         "i has a bad scale9grid or rotated flag"},
        {R"({"items": [{"type": "component", "name": "c", "children": [{"type": "button"}]}]})",
         "a child of c"},
        {R"({"items": [{"type": "component", "name": "c", "children": [{"type": "graph", "x": "1"}]}]})",
         "field x of c"},
        {R"({"items": [{"type": "component", "name": "c", "children": [{"type": "graph", "scale": [1]}]}]})",
         "field scale of c"},
        {R"({"items": [{"type": "component", "name": "c", "children": [{"type": "richtext", "text": 5}]}]})",
         "field text of c"},
        {R"({"items": [{"type": "component", "name": "c", "children": [{"type": "image", "children": []}]}]})",
         "a child of c"},
        {R"({"items": [{"type": "component", "name": "c", "control": "slider"}]})",
         "c names the unknown control slider"},
        {R"({"items": [{"type": "component", "name": "c", "children": [{"type": "component", "control": 3}]}]})",
         "field control of c"},
        {R"({"items": [{"type": "component", "name": "c", "controllers": [{"name": "", "pages": []}]}]})",
         "a controller or transition of c"},
        {R"({"items": [{"type": "component", "name": "c", "controllers": [{"name": "k", "pages": [1]}]}]})",
         "a controller or transition of c"},
        {R"({"items": [{"type": "component", "name": "c",
                        "transitions": [{"name": "t", "items": [{"property": "rotation"}]}]}]})",
         "a controller or transition of c"},
        {R"({"items": [{"type": "component", "name": "c", "children": [{"type": "component",
                        "transitions": [{"name": "t", "items": [{"property": "x", "to": "1"}]}]}]}]})",
         "a controller or transition of c"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so that a reason left from an earlier case cannot satisfy this
        // one.
        std::string error;
        EXPECT_EQ(ui::UIPackage::Parse("P", "P", Bytes(c.text), error), nullptr) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave " << error;
    }
}

TEST(PackageParse, ARichTextChildKeepsItsText) {
    const std::string text = R"({"items": [{"type": "component", "name": "c",
        "children": [{"type": "richtext", "name": "line", "text": "<b>Hi</b>"}]}]})";
    std::string error;
    auto package = ui::UIPackage::Parse("P", "P", Bytes(text), error);
    ASSERT_NE(package, nullptr) << error;
    auto component = std::dynamic_pointer_cast<ui::GComponent>(package->CreateObject("c"));
    ASSERT_NE(component, nullptr);
    auto* line = dynamic_cast<ui::GRichTextField*>(component->GetChild("line"));
    ASSERT_NE(line, nullptr);
    // The text comes back with its tags, just as the description gave it.
    EXPECT_EQ(line->GetText(), "<b>Hi</b>");
}

TEST(PackageParse, InlineNestingDeeperThanTheLimitIsRejected) {
    // Builds the nesting from the inside out: 40 passes around the first node give 41 components
    // inside one another. They are written inline and not through src, so Parse itself meets the
    // depth and has to stop.
    nlohmann::json node = {{"type", "component"}};
    for (int i = 0; i < 40; ++i)
        node = {{"type", "component"}, {"children", nlohmann::json::array({node})}};
    const nlohmann::json document = {
        {"items", {{{"type", "component"}, {"name", "deep"}, {"children", {node}}}}}};
    std::string error;
    EXPECT_EQ(ui::UIPackage::Parse("P", "P", Bytes(document.dump()), error), nullptr);
    EXPECT_NE(error.find("deeper"), std::string::npos);
}

TEST(PackageParse, ImagesMayBeStoredRotatedAndCarryANineSliceGrid) {
    // The rect is 40 by 20 as stored, which is 20 by 40 upright. The grid fits only the upright
    // image, since 5 + 30 = 35 is more than the stored height of 20 but less than 40.
    const std::string text = R"({"items": [{"type": "atlas", "name": "a", "file": "a.png"},
        {"type": "image", "name": "i", "atlas": "a", "rect": [0, 0, 40, 20], "rotated": true,
         "scale9grid": [4, 5, 12, 30]}, {"type": "image", "name": "plain", "atlas": "a"}]})";
    std::string error;
    auto package = ui::UIPackage::Parse("P", "P", Bytes(text), error);
    ASSERT_NE(package, nullptr) << error;
    const ui::PackageItem* image = package->GetItem("i");
    EXPECT_TRUE(image->rotated);
    ASSERT_TRUE(image->scale9Grid);
    EXPECT_EQ(image->scale9Grid->y, 5);
    EXPECT_EQ(image->scale9Grid->height, 30);
    // Both fields may be left out, which means not rotated and no grid.
    EXPECT_FALSE(package->GetItem("plain")->rotated);
    EXPECT_FALSE(package->GetItem("plain")->scale9Grid);
}

TEST(PackageParse, FileItemsNameTheirAssetsByPrefixAndStem) {
    std::string error;
    auto package = ui::UIPackage::Parse("Main", "UI/Main", Bytes(MainPackage), error);
    ASSERT_NE(package, nullptr) << error;
    const ui::PackageItem* atlas = package->GetItem("atlas0");
    // The name is the prefix, an underscore and the file name without its extension: UI/Main and
    // atlas0.png give UI/Main_atlas0. The prefix is the second argument of Parse and may differ
    // from the package name in the first.
    EXPECT_EQ(package->GetAssetName(*atlas), "UI/Main_atlas0");
    EXPECT_EQ(ui::UIPackage::GetAssetExtension(*atlas), ".png");
    EXPECT_EQ(package->GetItem("missing"), nullptr);
}

TEST_F(PackageObjects, AComponentIsBuiltWithItsChildTree) {
    auto window =
        std::dynamic_pointer_cast<ui::GComponent>(ui::UIPackage::CreateObject("Main", "MainWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetName(), "MainWindow");
    EXPECT_EQ(window->GetSize(), glm::vec2(1280, 720));
    ASSERT_EQ(window->NumChildren(), 5);

    auto* bg = dynamic_cast<ui::GImage*>(window->GetChild("bg"));
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(bg->GetTexture(), nullptr);
    // Both packages have an item named atlas0, so the texture's name shows which of them the image
    // came from.
    EXPECT_EQ(bg->GetTexture()->GetName(), "Main_atlas0");
    // Neither the child entry nor the image item gives a size, so the image takes that of the
    // whole texture.
    EXPECT_EQ(bg->GetSize(), glm::vec2(64, 32));

    auto* ok = dynamic_cast<ui::GComponent*>(window->GetChild("ok"));
    ASSERT_NE(ok, nullptr);
    // The position comes from the child entry in Main, while the size comes from the Button
    // component in Common, because the entry does not set one.
    EXPECT_EQ(ok->GetPosition(), glm::vec2(10, 20));
    EXPECT_EQ(ok->GetSize(), glm::vec2(80, 30));
    auto* okBg = dynamic_cast<ui::GImage*>(ok->GetChild("bg"));
    ASSERT_NE(okBg, nullptr);
    EXPECT_EQ(okBg->GetTexture()->GetName(), "Common_atlas0");
    // The region keeps the icon's width of 16, while the size set in the child entry stretches the
    // image to 80 by 30.
    EXPECT_EQ(okBg->GetRegion().GetRect().width, 16);
    EXPECT_EQ(okBg->GetSize(), glm::vec2(80, 30));

    auto* icon = dynamic_cast<ui::GLoader*>(window->GetChild("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetURL(), "ui://Common/icon");
    EXPECT_EQ(icon->GetRegion().GetNativeSize(), glm::vec2(16, 8));
    // A loader keeps the size from its entry and does not shrink to the 16 by 8 of what it loaded.
    EXPECT_EQ(icon->GetSize(), glm::vec2(32, 32));

    auto* video = dynamic_cast<ui::GGraph*>(window->GetChild("video"));
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetPivot(), glm::vec2(0.5f, 0.5f));

    auto* panel = dynamic_cast<ui::GComponent*>(window->GetChild("panel"));
    ASSERT_NE(panel, nullptr);
    // The panel has no src: its children are written inline in the same description, and their
    // properties must still be applied.
    const ui::GObject* inner = panel->GetChild("inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_FLOAT_EQ(inner->GetAlpha(), 0.5f);
    EXPECT_FALSE(inner->IsVisible());
    EXPECT_FALSE(inner->IsTouchable());
}

TEST_F(PackageObjects, ImagesAndURLsCreateToo) {
    auto icon = ui::UIPackage::CreateObjectFromURL(ui::UIPackage::GetItemURL("Common", "icon"));
    ASSERT_NE(dynamic_cast<ui::GImage*>(icon.get()), nullptr);
    // No child entry sets a size here, so the image takes the 16 by 8 of its rect.
    EXPECT_EQ(icon->GetSize(), glm::vec2(16, 8));
}

TEST_F(PackageObjects, MissingPackagesItemsAndAssetsAreLoggedAndGiveNothing) {
    engine::LogCapture log;
    EXPECT_EQ(ui::UIPackage::CreateObject("Nope", "MainWindow"), nullptr);
    EXPECT_EQ(ui::UIPackage::CreateObject("Main", "Nope"), nullptr);
    // The atlas does exist in Main, but it is not an item an object can be made from. The URL
    // after it names a package without an item.
    EXPECT_EQ(ui::UIPackage::CreateObject("Main", "atlas0"), nullptr);
    EXPECT_EQ(ui::UIPackage::CreateObjectFromURL("ui://Main"), nullptr);
    // One error for each of the four calls, so none of them fails silently.
    EXPECT_EQ(log.Count(engine::LogType::Error), 4u);
}

TEST(PackageCycle, ComponentsThatContainEachOtherStopAtTheNestingLimit) {
    // Parse accepts the loop, because a src is only a reference there. Building is what would not
    // end, as A creates B and B creates A again.
    const std::string looped = R"({"items": [
        {"type": "component", "name": "A", "children": [{"type": "component", "name": "b", "src": "B"}]},
        {"type": "component", "name": "B", "children": [{"type": "component", "name": "a", "src": "A"}]}
    ]})";
    std::string error;
    auto package = ui::UIPackage::Parse("Loop", "Loop", Bytes(looped), error);
    ASSERT_NE(package, nullptr) << error;
    engine::LogCapture log;
    auto object = package->CreateObject("A");
    // Reaching the limit cuts off the innermost part with an error; the outer object is still
    // returned.
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "nests deeper"));
}
