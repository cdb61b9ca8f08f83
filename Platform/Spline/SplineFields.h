/*
 * Converts knot references, knots and splines to and from JSON by specialising the engine's field
 * template. The forms nest: a spline hands its knots to the vector form, and a knot hands its
 * parts to the vector and quaternion forms. Each specialisation has to be declared before code
 * that would instantiate it, so the knot form stays above the spline form.
 */
#pragma once

#include "Platform/Engine/FieldValue.h"
#include "Platform/Spline/BezierKnot.h"
#include "Platform/Spline/Spline.h"
#include "Platform/Spline/SplineKnotIndex.h"
#include "Platform/Spline/SplineTexts.h"

// Template forms of the spline types: a knot reference is [spline, knot]; a knot is an object of
// position, tangentIn, tangentOut (3 numbers each) and rotation (x, y, z, w); a spline is an
// object of knots and closed. Left-out keys keep their defaults.

template <> struct engine::FieldValue<spline::SplineKnotIndex> {
    static nlohmann::json Write(const spline::SplineKnotIndex& index, FieldContext&) {
        return nlohmann::json::array({index.Spline, index.Knot});
    }
    static spline::SplineKnotIndex Read(const nlohmann::json& value, const FieldContext& context) {
        // Just the shape is tested here. Whether the pair names an existing knot depends on a
        // container, which SplineContainer::FindKnot checks.
        if (!value.is_array() || value.size() != 2)
            field_detail::Refuse(spline::texts::kExpectedKnotIndex);
        return {FieldValue<std::int32_t>::Read(value[0], context),
                FieldValue<std::int32_t>::Read(value[1], context)};
    }
};

template <> struct engine::FieldValue<spline::BezierKnot> {
    static nlohmann::json Write(const spline::BezierKnot& knot, FieldContext& context) {
        namespace texts = spline::texts;
        // All four keys are written, even when they hold default values.
        return {{texts::kPosition, FieldValue<glm::vec3>::Write(knot.Position, context)},
                {texts::kTangentIn, FieldValue<glm::vec3>::Write(knot.TangentIn, context)},
                {texts::kTangentOut, FieldValue<glm::vec3>::Write(knot.TangentOut, context)},
                {texts::kRotation, FieldValue<glm::quat>::Write(knot.Rotation, context)}};
    }
    static spline::BezierKnot Read(const nlohmann::json& value, const FieldContext& context) {
        namespace texts = spline::texts;
        if (!value.is_object())
            field_detail::Refuse(texts::kExpectedKnot);
        // Reading starts from a default knot and overwrites what is present. Each contains test is
        // needed because indexing a const JSON object with a missing key is undefined behaviour.
        spline::BezierKnot knot;
        if (value.contains(texts::kPosition))
            knot.Position = FieldValue<glm::vec3>::Read(value[texts::kPosition], context);
        if (value.contains(texts::kTangentIn))
            knot.TangentIn = FieldValue<glm::vec3>::Read(value[texts::kTangentIn], context);
        if (value.contains(texts::kTangentOut))
            knot.TangentOut = FieldValue<glm::vec3>::Read(value[texts::kTangentOut], context);
        // Rotations typed by hand may not have unit length, so they are normalised: (0, 0, 0, 2)
        // becomes (0, 0, 0, 1).
        if (value.contains(texts::kRotation))
            knot.Rotation = glm::normalize(FieldValue<glm::quat>::Read(value[texts::kRotation], context));
        return knot;
    }
};

template <> struct engine::FieldValue<spline::Spline> {
    static nlohmann::json Write(const spline::Spline& value, FieldContext& context) {
        namespace texts = spline::texts;
        return {{texts::kKnots, FieldValue<std::vector<spline::BezierKnot>>::Write(value.Knots(), context)},
                {texts::kClosed, value.Closed()}};
    }
    static spline::Spline Read(const nlohmann::json& value, const FieldContext& context) {
        namespace texts = spline::texts;
        if (!value.is_object())
            field_detail::Refuse(texts::kExpectedSpline);
        std::vector<spline::BezierKnot> knots;
        if (value.contains(texts::kKnots))
            knots = FieldValue<std::vector<spline::BezierKnot>>::Read(value[texts::kKnots], context);
        // The && stops before indexing when the key is absent, so an empty object gives an open
        // spline without knots.
        const bool closed =
            value.contains(texts::kClosed) && FieldValue<bool>::Read(value[texts::kClosed], context);
        return spline::Spline(std::move(knots), closed);
    }
};
