/*
 * Runs the navigation-spline bindings from a Lua script and checks the results from C++. SetUp
 * binds the scene, spline and station types into one environment, the test pushes a station as a
 * global, and the script leaves its results in globals for the assertions to read. Names assigned
 * without local in the script therefore have to match those passed to Global.
 */
#include "tests/Scripts/NavSpline/StationFixture.h"

#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Spline/SplineLua.h"
#include "Scripts/NavSpline/NavSplineLua.h"
#include "Scripts/NavSpline/NavSplineManager.h"

#include <gtest/gtest.h>

namespace {

class NavSplineLuaTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        lua::BindScene(environment);
        spline::BindSpline(environment);
        BindNavSplinePathInfo(environment);
        BindNavSplineStation(environment);
        BindNavSplineManager(environment);
    }

    // The ASSERT returns from Run alone. After a script error the test body carries on and reads
    // whatever globals were set before the failure.
    void Run(const std::string& code) {
        auto error = environment.DoString(code, "=test");
        ASSERT_FALSE(error) << error->Message();
    }

    template <class T> T Global(const char* name) {
        lua_State* L = environment.State();
        lua_getglobal(L, name);
        // The value is converted while it is still on the stack, where Lua cannot collect it; the
        // pop afterwards leaves the stack as it was found.
        T value = lua::Value<T>::Get(L, -1);
        lua_pop(L, 1);
        return value;
    }

    lua::Environment environment;
};

TEST_F(NavSplineLuaTest, ScriptsRegisterStationsAndAskForRoutes) {
    StationDoc doc;
    doc.Spline({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}).Special("Gate@North", {0, 0}).Special("Door", {0, 2});
    NavSplineStation* station = MakeStation(doc);
    lua_State* L = environment.State();
    lua::Value<NavSplineStation*>::Push(L, station);
    lua_setglobal(L, "station");
    Run(R"(
        local N = Native
        local manager = N.NavSplineManager.Instance()
        manager:AddStation("street", station, {"Gate@North", "Door"})
        manager:AddTransferStation("town", "street")
        hub = manager:GetTransferStation("town")
        none = manager:GetTransferStation("sea") == nil
        entrance, exit = manager:GetNearestEntranceByPos("street", N.Vector3(1, 0, 0))
        door = manager:GetPointPosition("street", "Door").x
        local from = station:GetKnotIndexByName("Gate@North")
        local to = station:GetKnotIndexByName("Door")
        local route = station:FindPath(from, to)
        count = #route.Knots
        last = route.Knots[count].Knot
        length = route.Length
        route.t = 0.5
        local back = station:ChangePath(from, route)
        backT = back.t
        empty = station:FindPath(from, from):IsEmpty()
        valid = N.SplineKnotIndex(0, 1):IsValid() and not N.SplineKnotIndex():IsValid()
        idle = station:GetRandomIdleKnot().Knot
        same = manager:GetStation("street") == station
    )");
    EXPECT_EQ(Global<std::string>("hub"), "street");
    EXPECT_TRUE(Global<bool>("none"));
    EXPECT_EQ(Global<std::string>("entrance"), "Gate@North");
    EXPECT_EQ(Global<std::string>("exit"), "Gate");
    EXPECT_FLOAT_EQ(Global<float>("door"), 4.0f);
    EXPECT_EQ(Global<int>("count"), 3);
    EXPECT_EQ(Global<int>("last"), 2);
    EXPECT_FLOAT_EQ(Global<float>("length"), 4.0f);
    // Half of the 4-unit route is x = 2, taken as the start of the curve from knot 1 to knot 2.
    // The new route begins at knot 2, so 2 of its 4 units already lie behind the walker and t is
    // 0.5, not 0.
    EXPECT_FLOAT_EQ(Global<float>("backT"), 0.5f) << "turned round at the middle knot's curve";
    EXPECT_TRUE(Global<bool>("empty"));
    EXPECT_TRUE(Global<bool>("valid"));
    EXPECT_EQ(Global<int>("idle"), 1);
    EXPECT_TRUE(Global<bool>("same"));
}

} // namespace
