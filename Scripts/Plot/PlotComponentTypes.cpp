/*
 * Registers the cut-scene components under their fixed names, together with the fields that
 * templates may set.
 */
#include "Scripts/Plot/PlotComponentTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/Plot/CameraMask.h"
#include "Scripts/Plot/Plot.h"
#include "Scripts/Plot/PlotTexts.h"
#include "Scripts/Plot/UIFollow.h"
#include "Scripts/Plot/UIPlot.h"

void RegisterPlotComponents() {
    namespace texts = plot_texts;
    using engine::ComponentType;
    ComponentType<Plot>(texts::kPlot)
        .Field(texts::kFieldWhetherShowBlackScreen, &Plot::WhetherShowBlackScreen);
    // Goes through the accessors instead of the member, because the setter must also show or hide
    // the touch blocker.
    ComponentType<UIPlot>(texts::kUIPlot)
        .Field(texts::kFieldIsTouchable, &UIPlot::GetIsTouchable, &UIPlot::SetIsTouchable);
    // Has no fields to set: it takes its target from the parent object and its panel from its own.
    ComponentType<UIFollow>(texts::kUIFollow);
    ComponentType<CameraMask>(texts::kCameraMask)
        .Field(texts::kFieldUpMaskPos, &CameraMask::UpMaskPos)
        .Field(texts::kFieldDownMaskPos, &CameraMask::DownMaskPos);
}
