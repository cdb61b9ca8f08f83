#pragma once

#include "Platform/Lua/ListValue.h"
#include "Platform/Spline/SplineKnotIndex.h"

// A list of knot references crosses to Lua as a sequence of SplineKnotIndex values.
template <> inline constexpr bool lua::kListItem<spline::SplineKnotIndex> = true;
