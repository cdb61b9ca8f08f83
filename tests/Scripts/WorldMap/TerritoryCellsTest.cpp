/*
 * Checks which cell belongs to which territory and where the own guild may place. Add stores a
 * territory under the key of its centre and claims the square around it; Remove only drops the
 * stored entry, and RebuildTerritoryCells computes the claims again. RebuildCanPlaceCells collects
 * the ring around the own squares from the guild id and extension in force, so the setters must
 * precede it. CheckCanPlacedCell accepts that set and the own cells.
 */
#include "Scripts/WorldMap/TerritoryCells.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kSelf = 7;
constexpr std::int64_t kForeign = 8;

class TerritoryCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        cells.Reset(300);
        cells.SetSelfGuildId(kSelf);
    }

    std::int32_t KeyAt(std::int32_t x, std::int32_t z) const { return cells.GetCellOwner(x, z); }

    TerritoryCells cells;
};

TEST_F(TerritoryCellsTest, SquareSideIsOddWhateverTheSize) {
    // Half the size is taken on each side with the fraction dropped: 3 reaches 1 cell and spans 3,
    // 4 reaches 2 and spans 5.
    cells.Add(kSelf, 100, 100, 3, 0, 1);
    cells.Add(kForeign, 200, 200, 4, 0, 1);
    const std::int32_t three = TerritoryCells::KeyOf(100, 100);
    const std::int32_t four = TerritoryCells::KeyOf(200, 200);
    EXPECT_EQ(KeyAt(99, 99), three);
    EXPECT_EQ(KeyAt(101, 101), three);
    EXPECT_EQ(KeyAt(98, 100), 0);
    EXPECT_EQ(KeyAt(102, 100), 0);
    EXPECT_EQ(KeyAt(198, 198), four);
    EXPECT_EQ(KeyAt(202, 202), four);
    EXPECT_EQ(KeyAt(203, 200), 0);
}

TEST_F(TerritoryCellsTest, PlaceableRingGrowsWithTheExtension) {
    cells.Add(kSelf, 100, 100, 3, 0, 1);
    // The own square of side 3 grows by the extension on both sides, less its own 9 cells: 4 gives
    // 11 * 11 - 9 = 112, 2 gives 7 * 7 - 9 = 40.
    const struct {
        std::int32_t extension;
        size_t cells;
    } cases[] = {{4, 112}, {2, 40}, {1, 16}, {0, 0}};
    for (const auto& c : cases) {
        cells.SetExtensionSize(c.extension);
        cells.RebuildCanPlaceCells();
        EXPECT_EQ(cells.GetCanPlaceCells().size(), c.cells) << "extension " << c.extension;
    }
    // The loop ended with extension 0, so 4 is set again.
    cells.SetExtensionSize(4);
    cells.RebuildCanPlaceCells();
    for (std::int32_t z = 95; z <= 105; ++z) {
        for (std::int32_t x = 95; x <= 105; ++x) {
            const bool own = x >= 99 && x <= 101 && z >= 99 && z <= 101;
            EXPECT_EQ(cells.GetCanPlaceCells().contains(x + z * 300), !own) << x << "," << z;
        }
    }
    EXPECT_FALSE(cells.CheckCanPlacedCell(94, 100));
}

TEST_F(TerritoryCellsTest, ForeignTerritoryCutsTheRing) {
    cells.Add(kSelf, 100, 100, 3, 0, 1);
    // The ring ends at x 105 and the foreign square covers 105 to 107, so their three shared cells
    // drop out: 112 - 3 = 109.
    cells.Add(kForeign, 106, 100, 3, 0, 2);
    cells.RebuildCanPlaceCells();
    EXPECT_EQ(cells.GetCanPlaceCells().size(), 109u);
    for (std::int32_t z = 99; z <= 101; ++z)
        EXPECT_FALSE(cells.CheckCanPlacedCell(105, z)) << z;
    for (std::int32_t x = 102; x <= 104; ++x)
        EXPECT_TRUE(cells.CheckCanPlacedCell(x, 100)) << x;
}

TEST_F(TerritoryCellsTest, OwnCellsArePlaceableOutsideTheSet) {
    cells.Add(kSelf, 100, 100, 3, 0, 1);
    cells.RebuildCanPlaceCells();
    EXPECT_FALSE(cells.GetCanPlaceCells().contains(100 + 100 * 300));
    EXPECT_TRUE(cells.CheckCanPlacedCell(100, 100));
}

TEST_F(TerritoryCellsTest, CellsOutsideTheMapAreNeverPlaceable) {
    cells.Add(kSelf, 1, 1, 3, 0, 1);
    cells.RebuildCanPlaceCells();
    // Indexed without a bounds check, (300, 1) would be 300 + 1 * 300 = 600, the own cell (0, 2).
    for (const auto& [x, z] : {std::pair{-1, 1}, {1, -1}, {300, 1}, {1, 300}, {70000, 0}})
        EXPECT_FALSE(cells.CheckCanPlacedCell(x, z)) << x << "," << z;
    EXPECT_TRUE(cells.CheckCanPlacedCell(0, 0));
}

TEST_F(TerritoryCellsTest, RelatedCellsInsideOwnSquaresJoinEvenWithoutExtension) {
    cells.SetExtensionSize(0);
    cells.Add(kSelf, 100, 100, 3, 50, 1);
    // Built at 10 against 50, the related territory takes cell (101, 100) out of the own square.
    cells.Add(TerritoryCells::kRelatedOwnerBase + kSelf, 101, 100, 1, 10, 1);
    // Exactly the base counts as related elsewhere, but not inside an own square.
    cells.SetSelfGuildId(0);
    cells.Add(0, 200, 200, 3, 50, 1);
    cells.Add(TerritoryCells::kRelatedOwnerBase, 201, 200, 1, 10, 1);
    cells.RebuildCanPlaceCells();
    EXPECT_TRUE(cells.GetCanPlaceCells().empty());
    cells.SetSelfGuildId(kSelf);
    cells.RebuildCanPlaceCells();
    EXPECT_EQ(cells.GetCanPlaceCells().size(), 1u);
    EXPECT_TRUE(cells.GetCanPlaceCells().contains(101 + 100 * 300));
}

TEST_F(TerritoryCellsTest, EarlierBuiltTerritoryWinsContestedCellsInEitherOrder) {
    for (const bool laterFirst : {true, false}) {
        cells.Reset(300);
        // The squares cover x 99 to 101 and 101 to 103, so column 101 is contested; build time 20
        // beats 50.
        const auto addLate = [&] { cells.Add(1, 100, 100, 3, 50, 1); };
        const auto addEarly = [&] { cells.Add(2, 102, 100, 3, 20, 2); };
        if (laterFirst) {
            addLate();
            addEarly();
        } else {
            addEarly();
            addLate();
        }
        EXPECT_EQ(KeyAt(101, 100), TerritoryCells::KeyOf(102, 100)) << laterFirst;
        EXPECT_EQ(KeyAt(99, 100), TerritoryCells::KeyOf(100, 100)) << laterFirst;
    }
}

TEST_F(TerritoryCellsTest, EqualBuildTimesKeepTheFirstAddedAlsoAfterARebuild) {
    cells.Add(2, 102, 100, 3, 20, 2);
    cells.Add(1, 100, 100, 3, 20, 1);
    // Stands apart from the contest; its removal gives a reason to rebuild, which must keep the
    // order of the other two.
    cells.Add(3, 50, 50, 1, 0, 1);
    EXPECT_EQ(KeyAt(101, 100), TerritoryCells::KeyOf(102, 100));
    ASSERT_TRUE(cells.Remove(50, 50));
    EXPECT_EQ(KeyAt(50, 50), TerritoryCells::KeyOf(50, 50)) << "kept until the rebuild";
    cells.RebuildTerritoryCells();
    EXPECT_EQ(KeyAt(50, 50), 0);
    EXPECT_EQ(KeyAt(101, 100), TerritoryCells::KeyOf(102, 100));
    EXPECT_FALSE(cells.Remove(50, 50));
}

TEST_F(TerritoryCellsTest, GuildIndexWrapsAfter256Owners) {
    // Owners get indices 0 to 255 in order of appearance; the 257th starts again at 0 and shares
    // it with owner 1.
    for (std::int64_t owner = 1; owner <= 257; ++owner)
        cells.Add(owner, static_cast<std::int32_t>(owner), 10, 1, 0, 1);
    EXPECT_EQ(cells.GetGuildIndex(1), 0);
    EXPECT_EQ(cells.GetGuildIndex(256), 255);
    EXPECT_EQ(cells.GetGuildIndex(257), 0);
    EXPECT_EQ(cells.GetHolder(257, 10)->guildIndex, 0);
    cells.Add(2, 20, 20, 1, 0, 1);
    EXPECT_EQ(cells.GetHolder(20, 20)->guildIndex, 1) << "an owner seen before keeps its index";
}

TEST_F(TerritoryCellsTest, KeysOfFarCentresCollideAsStored) {
    // (10000, 0) and (0, 1) share a key; the later one replaces the earlier.
    cells.Add(1, 10000, 0, 1, 0, 1);
    cells.Add(2, 0, 1, 1, 0, 2);
    EXPECT_EQ(cells.GetTerritoryCount(), 1u);
    EXPECT_EQ(cells.GetHolder(0, 1)->ownerId, 2);
}

TEST_F(TerritoryCellsTest, TerritoriesReachingPastTheEdgeOnlyClaimCellsInside) {
    // (0, 0) cannot be a centre: its key marks free cells.
    cells.Add(kSelf, 2, 2, 9, 0, 1);
    cells.Add(kForeign, 299, 299, 9, 0, 1);
    cells.SetExtensionSize(50);
    cells.RebuildCanPlaceCells();
    EXPECT_EQ(KeyAt(0, 0), TerritoryCells::KeyOf(2, 2));
    EXPECT_EQ(KeyAt(295, 295), TerritoryCells::KeyOf(299, 299));
    // The own square is clipped to 0 to 6, and 50 more cells reach 56.
    EXPECT_TRUE(cells.CheckCanPlacedCell(56, 56));
    EXPECT_FALSE(cells.CheckCanPlacedCell(57, 0));
}

} // namespace
