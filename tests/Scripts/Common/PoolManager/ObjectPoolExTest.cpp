/*
 * Tests two small containers: a first-in, first-out object pool that calls its factory when empty,
 * and a dictionary view that passes reads through and throws on writes. Factories number what they
 * make and items count their disposals, so the checks can tell which object came out and how often
 * it was disposed.
 */
#include "Scripts/Common/PoolManager/ObjectPoolEx.h"
#include "Scripts/Common/PoolManager/ReadOnlyDictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using pools::ObjectPoolEx;

// The counter is shared by copies of an item, so it must be set before Dispose and outlive them.
struct Item {
    int id = 0;
    int* disposals = nullptr;
    void Dispose() { ++*disposals; }
};

TEST(ObjectPoolExTest, PreCreatesInOrderAndHandsOutOldestFirst) {
    int made = 0;
    ObjectPoolEx<int> pool([&] { return ++made; }, 3);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(made, 3);
    // 10 queues behind the three objects made up front, so it comes out fourth; after that the
    // factory goes on with 4.
    pool.PutObject(10);
    EXPECT_EQ(pool.GetObject(), 1);
    EXPECT_EQ(pool.GetObject(), 2);
    EXPECT_EQ(pool.GetObject(), 3);
    EXPECT_EQ(pool.GetObject(), 10);
    EXPECT_EQ(pool.GetObject(), 4) << "an empty pool makes a new object";
    EXPECT_EQ(pool.GetObject(), 5);
    EXPECT_EQ(pool.Count(), 0) << "made objects are not recorded";
}

// The pool does not look for duplicates: one object put in twice takes two places and can reach
// two users.
TEST(ObjectPoolExTest, PuttingAnObjectTwiceHandsItOutTwice) {
    ObjectPoolEx<std::shared_ptr<int>> pool([] { return std::make_shared<int>(0); });
    auto item = std::make_shared<int>(7);
    pool.PutObject(item);
    pool.PutObject(item);
    EXPECT_EQ(pool.GetObject(), item);
    EXPECT_EQ(pool.GetObject(), item);
}

TEST(ObjectPoolExTest, DisposeDisposesEachQueuedObjectOnceAndLeavesAUsablePool) {
    int disposals = 0;
    int made = 0;
    ObjectPoolEx<Item> pool([&] { return Item{++made, &disposals}; }, 2);
    // Item 1 is taken from the front and put back behind 2. The next call hands out 2, so item 1
    // alone is queued when Dispose runs.
    pool.PutObject(pool.GetObject());
    Item out = pool.GetObject();
    pool.Dispose();
    EXPECT_EQ(disposals, 1) << "only the queued object, once";
    EXPECT_EQ(pool.Count(), 0);
    pool.Dispose();
    EXPECT_EQ(disposals, 1);
    pool.PutObject(out);
    EXPECT_EQ(pool.GetObject().id, out.id);
    // The factory outlives Dispose and continues its numbering, so the next new item is 3.
    EXPECT_EQ(pool.GetObject().id, 3);
}

TEST(ObjectPoolExTest, DisposeReachesObjectsHeldByPointer) {
    int disposals = 0;
    ObjectPoolEx<std::shared_ptr<Item>> pool([&] { return std::make_shared<Item>(Item{0, &disposals}); }, 3);
    pool.Dispose();
    EXPECT_EQ(disposals, 3);
}

TEST(ReadOnlyDictionaryTest, ReadsThroughAndRefusesWrites) {
    std::map<std::string, int> map{{"a", 1}};
    pools::ReadOnlyDictionary<std::string, int, std::map<std::string, int>> view(map);
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_THROW(view.Add("b", 2), pools::NotSupportedError);
    EXPECT_THROW(view.Set("a", 5), pools::NotSupportedError);
    EXPECT_THROW(view.Remove("a"), pools::NotSupportedError);
    EXPECT_THROW(view.Clear(), pools::NotSupportedError);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}}));

    // The view refers to the map and holds no copy, so the new entry shows through it. The map
    // must therefore outlive the view.
    map["b"] = 2;
    EXPECT_EQ(view.Count(), 2);
    EXPECT_EQ(view["b"], 2);
    int value = 0;
    EXPECT_TRUE(view.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(view.TryGetValue("z", value));
    EXPECT_THROW(view["z"], std::out_of_range);
    // Key and value must both match: b is present with 2, but not with 3.
    EXPECT_TRUE(view.Contains({"b", 2}));
    EXPECT_FALSE(view.Contains({"b", 3}));
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"a", "b"}));

    // Two entries copied from index 1 fill places 1 and 2 of three. From index 2 the second one
    // would need place 3.
    std::vector<std::pair<std::string, int>> copy(3);
    view.CopyTo(copy, 1);
    EXPECT_EQ(copy[2], (std::pair<std::string, int>{"b", 2}));
    EXPECT_THROW(view.CopyTo(copy, 2), std::out_of_range) << "no write past the array";
}

} // namespace
