/*
 * Describes the spline container to the engine's component registry as two fields, each a getter
 * and setter pair that exchanges plain values instead of the container's shared pointers.
 */
#include "Platform/Spline/SplineComponents.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/Spline/SplineContainer.h"
#include "Platform/Spline/SplineFields.h"
#include "Platform/Spline/SplineTexts.h"

namespace spline {

namespace {

// Copies each spline, so changing the result leaves the container untouched.
std::vector<Spline> CopySplines(const SplineContainer& container) {
    std::vector<Spline> copies;
    for (const auto& item : container.Splines())
        copies.push_back(*item);
    return copies;
}

// Builds new Spline objects; a slice that holds an old one keeps it and does not see the new data.
void SetSplines(SplineContainer& container, std::vector<Spline> value) {
    std::vector<std::shared_ptr<Spline>> splines;
    for (Spline& item : value)
        splines.push_back(std::make_shared<Spline>(std::move(item)));
    container.SetSplines(std::move(splines));
}

} // namespace

void RegisterSplineComponents() {
    using C = SplineContainer;
    engine::ComponentType<C>(texts::kSplineContainerComponent)
        .Field(texts::kSplines, &CopySplines, &SetSplines)
        .Field(
            texts::kKnotLinks, [](const C& container) { return container.KnotLinks().Groups(); },
            [](C& container, std::vector<std::vector<SplineKnotIndex>> groups) {
                container.KnotLinks().SetGroups(groups);
            });
}

} // namespace spline
