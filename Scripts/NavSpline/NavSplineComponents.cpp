/*
 * Describes the station component's template fields and how one special node is converted to and
 * from JSON. The FieldValue specialization stands ahead of the registration because it must be
 * declared before anything instantiates it.
 */
#include "Scripts/NavSpline/NavSplineComponents.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/Spline/SplineFields.h"
#include "Scripts/NavSpline/NavSplineStation.h"
#include "Scripts/NavSpline/NavSplineTexts.h"

// A special node is {"Name": text, "KnotIndex": [spline, knot]}.
template <> struct engine::FieldValue<SpecialNode> {
    // nlohmann::json turns a braced list of pairs that each begin with a string into an object,
    // not an array.
    static nlohmann::json Write(const SpecialNode& node, FieldContext& context) {
        namespace texts = nav_spline_texts;
        return {
            {texts::kFieldName, node.Name},
            {texts::kFieldKnotIndex, FieldValue<spline::SplineKnotIndex>::Write(node.KnotIndex, context)}};
    }
    static SpecialNode Read(const nlohmann::json& value, const FieldContext& context) {
        namespace texts = nav_spline_texts;
        // Must precede the lookups below: on a const json, operator[] does not check for a missing
        // key.
        if (!value.is_object() || !value.contains(texts::kFieldName) ||
            !value.contains(texts::kFieldKnotIndex))
            field_detail::Refuse(texts::kExpectedSpecialNode);
        return {FieldValue<std::string>::Read(value[texts::kFieldName], context),
                FieldValue<spline::SplineKnotIndex>::Read(value[texts::kFieldKnotIndex], context)};
    }
};

void RegisterNavSplineComponents() {
    namespace texts = nav_spline_texts;
    using S = NavSplineStation;
    engine::ComponentType<S>(texts::kStationComponent)
        .Field(texts::kFieldSpecialNodes, &S::SpecialNodes)
        .Field(texts::kFieldIdleKnots, &S::IdleKnots);
}
