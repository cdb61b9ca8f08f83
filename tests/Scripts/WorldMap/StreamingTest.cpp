/*
 * Checks how map cells are streamed around the camera. The four ground corners of the view become
 * a cell rectangle, the updater walks it and creates, updates or clears cell objects from the
 * entries of an array, and each cell reports to the global cellLog. Expected counts come from the
 * same rectangle through Range, so a test moves the camera before it asks for Range and runs
 * Update. Replaced global new and delete operators let one test count the allocations of a pass.
 */
#include "MapFixture.h"

#include "Scripts/WorldMap/Grid/BaseMapGrid.h"
#include "Scripts/WorldMap/Grid/GridUpdater.h"
#include "Scripts/WorldMap/Grid/VisibleCellRange.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <set>

namespace {

std::atomic<bool> countAllocations{false};
std::atomic<int> allocations{0};

} // namespace

// The sanitizer build keeps its own allocator: counting is left to the plain build there.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    if (countAllocations)
        ++allocations;
    // malloc may return null for zero bytes, while operator new must return a usable pointer, so
    // at least one byte is asked for.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is its match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
#endif

namespace {

// Records what the updater does with it.
struct Journal {
    std::set<std::pair<int, int>> live;
    int created = 0;
    int cleared = 0;
    int updates = 0;
};
// Global because the updater creates the cells itself, so a test cannot hand them a journal.
Journal cellLog;

class CountingCell : public BaseMapGrid<std::uint8_t> {
public:
    void Initialize(std::int32_t x, std::int32_t z, const std::uint8_t&) override {
        cell = {x, z};
        cellLog.live.insert(cell);
        ++cellLog.created;
    }
    void Update() override { ++cellLog.updates; }
    void Clear() override {
        // Clear gets no coordinates, so the cell removes the pair it kept from its last
        // Initialize.
        cellLog.live.erase(cell);
        ++cellLog.cleared;
    }
    static bool IsEmpty(std::uint8_t entry) { return entry == 0; }

private:
    std::pair<int, int> cell;
};

class StreamingTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        cellLog = {};
        cells.assign(kWidth * kWidth, 1);
    }

    CellRect Range() const { return VisibleCellRange(GroundCorners(*camera), 1.0f); }

    static constexpr int kWidth = 100;
    std::vector<std::uint8_t> cells;
    GridUpdater<CountingCell> updater{[this] { return camera; }, [] { return 1.0f; }};
};

TEST(VisibleCellRange, CornersGiveTheWalkedRectangle) {
    struct Case {
        const char* name;
        std::array<glm::vec3, 4> corners;
        float cellWidth;
        CellRect expected;
    };
    // The origin is the smallest corner cell minus 1, the extent the cell distance plus 2: x 10.2
    // and 20.7 give 9 and 20 - 10 + 2 = 12. With chunks, 33 / 16 and 60 / 16 truncate to 2 and 3,
    // hence 1 and 3. Far corners are held to 40000 either way, which gives -40001 and 80002.
    const std::vector<Case> cases{
        {"plain view",
         {{{10.2f, 0, 5.5f}, {20.7f, 0, 5.5f}, {10.2f, 0, 12.9f}, {20.7f, 0, 12.9f}}},
         1.0f,
         {9, 4, 12, 9}},
        {"negative corners truncate toward zero",
         {{{-0.5f, 0, -0.5f}, {3.0f, 0, -0.5f}, {-0.5f, 0, 2.0f}, {3.0f, 0, 2.0f}}},
         1.0f,
         {-1, -1, 5, 4}},
        {"chunks of 16", {{{33, 0, 70}, {60, 0, 70}, {33, 0, 90}, {60, 0, 90}}}, 16.0f, {1, 3, 3, 3}},
        {"horizon corners are clamped",
         {{{-1e12f, 0, 5}, {1e12f, 0, 5}, {-1e12f, 0, 1e12f}, {1e12f, 0, 1e12f}}},
         1.0f,
         {-40001, 4, 80002, 40000 - 5 + 2}},
    };
    for (const Case& c : cases) {
        const CellRect r = VisibleCellRange(c.corners, c.cellWidth);
        EXPECT_EQ(r.x, c.expected.x) << c.name;
        EXPECT_EQ(r.z, c.expected.z) << c.name;
        EXPECT_EQ(r.width, c.expected.width) << c.name;
        EXPECT_EQ(r.height, c.expected.height) << c.name;
    }
}

TEST_F(StreamingTest, APassCreatesEveryVisibleCellAndASecondChangesNothing) {
    const CellRect r = Range();
    updater.Update(kWidth, 1, cells);
    // Both ends of the rectangle are walked, hence one more column and row than its width and
    // height.
    const int expected = (r.width + 1) * (r.height + 1);
    EXPECT_EQ(cellLog.created, expected);
    EXPECT_EQ(updater.LiveCount(), static_cast<size_t>(expected));
    EXPECT_TRUE(cellLog.live.contains({r.x, r.z}));
    EXPECT_TRUE(cellLog.live.contains({r.x + r.width, r.z + r.height}));
    EXPECT_NE(updater.GetGrid(r.x + r.z * 10000), nullptr);
    EXPECT_EQ(updater.GetGrid(r.x - 1 + r.z * 10000), nullptr);

    updater.Update(kWidth, 1, cells);
    EXPECT_EQ(cellLog.created, expected);
    EXPECT_EQ(cellLog.cleared, 0);
    // A cell is updated in the pass that creates it too, so two passes give two updates each.
    EXPECT_EQ(cellLog.updates, 2 * expected);
}

TEST_F(StreamingTest, AOneColumnShiftCreatesAndClearsOneStrip) {
    const CellRect before = Range();
    updater.Update(kWidth, 1, cells);
    const int created = cellLog.created;
    LookAt(51.0f, 50.0f, 5.0f);
    const CellRect after = Range();
    // Guards the strip counts below, which hold only for a move of exactly one column.
    ASSERT_EQ(after.x, before.x + 1);
    updater.Update(kWidth, 1, cells);
    EXPECT_EQ(cellLog.created - created, before.height + 1);
    EXPECT_EQ(cellLog.cleared, before.height + 1);
    EXPECT_FALSE(cellLog.live.contains({before.x, before.z}));
    EXPECT_TRUE(cellLog.live.contains({after.x + after.width, after.z}));
}

TEST_F(StreamingTest, EmptyEntriesAndCellsOutsideTheArrayGetNoCell) {
    // Near the origin the view reaches below zero, so the walk meets cells the array does not
    // have.
    LookAt(2.0f, 2.0f, 5.0f);
    std::fill(cells.begin(), cells.end(), 0);
    cells[3 + 2 * kWidth] = 1;
    updater.Update(kWidth, 1, cells);
    EXPECT_EQ(cellLog.created, 1);
    EXPECT_TRUE(cellLog.live.contains({3, 2}));
    for (const auto& [x, z] : cellLog.live) {
        EXPECT_GE(x, 0);
        EXPECT_GE(z, 0);
    }
}

TEST_F(StreamingTest, ClearAllReturnsEveryCellAndTheNextPassStartsAfresh) {
    updater.Update(kWidth, 1, cells);
    const int created = cellLog.created;
    updater.ClearAll();
    EXPECT_EQ(updater.LiveCount(), 0u);
    EXPECT_TRUE(cellLog.live.empty());
    updater.Update(kWidth, 1, cells);
    EXPECT_EQ(cellLog.created, 2 * created);
}

TEST_F(StreamingTest, AViewAlongTheHorizonStaysInsideTheMap) {
    camera->SetOrthographic(false);
    camera->GetSceneObject().GetTransform().SetEulerAngles({0.5f, 0.0f, 0.0f});
    updater.Update(kWidth, 1, cells);
    for (const auto& [x, z] : cellLog.live) {
        EXPECT_LT(x, kWidth);
        EXPECT_LT(z, kWidth);
    }
}

TEST_F(StreamingTest, ASteadyPassAllocatesNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocations are counted in the plain build";
#endif
    // Two passes come first so that the cells and their storage exist; the third finds nothing new
    // to store.
    updater.Update(kWidth, 1, cells);
    updater.Update(kWidth, 1, cells);
    allocations = 0;
    // Counting covers the pass alone, since the test framework allocates as well.
    countAllocations = true;
    updater.Update(kWidth, 1, cells);
    countAllocations = false;
    EXPECT_EQ(allocations, 0);
}

} // namespace
