#pragma once

#include <string_view>

// Fixed texts of the walking agents, the queues and the fixed paths: animation names, point
// names, log lines and Lua names.
namespace nav_agent_texts {

// The default animation of each AnimId.
inline constexpr std::string_view kAnimIdle = "idle";
inline constexpr std::string_view kAnimWalk = "walk";
inline constexpr std::string_view kAnimRun = "run";

// A point name that stands for the exit of the station's entrance nearest to the figure.
inline constexpr std::string_view kNearestEntrance = "@nearest";

inline constexpr std::string_view kErrCallback = "NavSpline: a {0} callback failed: {1}";
inline constexpr std::string_view kErrNoHub =
    "NavSpline: no transfer station for map '{0}', cannot walk from '{1}' to '{2}'";
inline constexpr std::string_view kErrTotalTime = "NavSplineAgent: total time {0} is not above 0, ignored";
inline constexpr std::string_view kErrNoPath =
    "NavSplinePath: no complete spline triple in a path of {0} numbers";
inline constexpr std::string_view kErrBadSlice =
    "NavSplinePath: spline {0} knots {1} count {2} is not in the container";
inline constexpr std::string_view kRoleAgentComplete = "agent OnComplete";
inline constexpr std::string_view kRoleQueueHead = "queue OnHeadReady";
inline constexpr std::string_view kRoleQueuePerson = "queue person OnComplete";
inline constexpr std::string_view kRolePathComplete = "path OnComplete";

// Lua class names.
inline constexpr const char* kLuaAgent = "NavSplineAgent";
inline constexpr const char* kLuaAnimId = "AnimId";
inline constexpr const char* kLuaUpdateType = "UpdateType";
inline constexpr const char* kLuaQueue = "NavSplineQueue";
inline constexpr const char* kLuaPath = "NavSplinePath";

// Template component names and fields.
inline constexpr const char* kComponentQueue = "NavSplineQueue";
inline constexpr const char* kComponentPath = "NavSplinePath";
inline constexpr const char* kFieldIntervalSpace = "IntervalSpace";
inline constexpr const char* kFieldIntervalFloatingRate = "IntervalFloatingRate";
inline constexpr const char* kFieldMoveSpeed = "MoveSpeed";

} // namespace nav_agent_texts
