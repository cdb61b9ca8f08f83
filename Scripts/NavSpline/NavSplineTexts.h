/*
 * Keeps the town navigation's log templates, template component and field names and Lua names as
 * compile-time constants, so code that needs one of these texts can share a single spelling. Being
 * inline, each constant is one object across all the files that include it. The log templates are
 * filled by position, so the order and number of their placeholders must agree with the arguments
 * passed where they are logged.
 */
#pragma once

// Fixed texts of the town navigation.
namespace nav_spline_texts {

// Separator between an entrance's exit and the rest of its name.
inline constexpr char kExitSeparator = '@';

// Log texts ({0}, {1} ... are filled in).
inline constexpr const char* kUnknownSpecialNode = "NavSplineStation [{0}] has no point named [{1}]";
inline constexpr const char* kDuplicateSpecialNode =
    "NavSplineStation [{0}] names point [{1}] twice; the first is kept";
inline constexpr const char* kNoContainer = "NavSplineStation on [{0}] has no SplineContainer";
inline constexpr const char* kBadKnotReference = "NavSplineStation [{0}] has no knot ({1}, {2})";
// Takes five arguments: the station, then the two numbers of the start knot, then the two of the
// end knot.
inline constexpr const char* kNoRoute = "NavSplineStation [{0}] finds no route from ({1}, {2}) to ({3}, {4})";
inline constexpr const char* kChangePathBeyondRoute =
    "NavSplineStation [{0}] cannot continue route [{1}]: curve {2} at t {3} lies beyond its knots";
inline constexpr const char* kChangePathForeignRoute =
    "NavSplineStation [{0}] cannot continue route [{1}]: it has no knot ({2}, {3})";
inline constexpr const char* kNoEntrances = "{0} has no entrance list";
inline constexpr const char* kUnknownReferenceStation = "{0} is not a registered station";

// Template component names and fields.
inline constexpr const char* kStationComponent = "NavSplineStation";
inline constexpr const char* kFieldSpecialNodes = "SpecialNodes";
inline constexpr const char* kFieldIdleKnots = "IdleKnots";
inline constexpr const char* kFieldName = "Name";
inline constexpr const char* kFieldKnotIndex = "KnotIndex";
inline constexpr const char* kExpectedSpecialNode = "an object with Name and KnotIndex";

// Lua face.
inline constexpr const char* kLuaPathInfo = "NavSplinePathInfo";
// Same text as kStationComponent but a separate constant, so renaming one leaves the other as it
// is.
inline constexpr const char* kLuaStation = "NavSplineStation";
inline constexpr const char* kLuaManager = "NavSplineManager";

} // namespace nav_spline_texts
