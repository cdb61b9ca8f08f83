/*
 * Adds a dialog bubble to the plot overlay when the clip starts, moves it with its target on each
 * evaluated frame, and removes it on pause or destruction. The overlay found at the start is kept,
 * so the removal goes to the one that made the bubble. A set bubble reference means one is
 * showing, and both adding and removing test it first.
 */
#include "Scripts/Timeline/CustomTracks/DialogBubbleTrack.h"

#include "Platform/Timeline/PlayableDirector.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/GRichTextField.h"
#include "Scripts/Common/Components/UI/EfficientUtility.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Plot/Plot.h"
#include "Scripts/Plot/UIPlot.h"
#include "Scripts/Timeline/CustomTracks/PlotScripts.h"

#include <exception>

namespace texts = custom_track_texts;

void DialogBubbleBehaviour::OnBehaviourPlay(const timeline::FrameInfo& info) {
    // A second play while a bubble is showing must not add another, as the reference to the first
    // would be lost.
    if (bubble || Url.empty())
        return;
    Plot* plot = info.director.GetComponent<Plot>();
    // The overlay is reached through the Plot component beside the director; without either, the
    // clip shows nothing.
    uiPlot = plot ? plot->GetUIPlot() : nullptr;
    UIPlot* overlay = uiPlot.Get();
    if (!overlay)
        return;
    bubble = overlay->AddDialog(Url);
    if (ui::GObject* shown = bubble.Get())
        ApplyScriptText(*shown);
}

void DialogBubbleBehaviour::ApplyScriptText(ui::GObject& shown) const {
    if (!PlotScripts::HostExists())
        return;
    auto* component = dynamic_cast<ui::GComponent*>(&shown);
    auto* field =
        component ? dynamic_cast<ui::GRichTextField*>(component->GetChild(texts::kBubbleText)) : nullptr;
    if (!field)
        return;
    std::optional<lua::Function> function =
        PlotScripts::Find(texts::kDialogTextFunction, texts::kDialogBubbleCaller);
    if (!function)
        return;
    // A script error is logged and must not leave this call; the bubble stays up with the text it
    // had.
    try {
        field->SetText(function->Call<std::string>(Tid));
    } catch (const std::exception& error) {
        Logger::LogError(texts::kScriptFailed, texts::kDialogBubbleCaller, texts::kDialogTextFunction,
                         error.what());
    }
}

void DialogBubbleBehaviour::ProcessFrame(const timeline::FrameInfo&) {
    engine::Transform* target = FollowTarget.Get();
    ui::GObject* shown = bubble.Get();
    if (target && shown) {
        // A target at (2, 0, 5) with offset (0, 2, 0) gives the point (2, 2, 5).
        const glm::vec3 point = target->GetPosition() + Offset;
        EfficientUtility::UpdateUIPosition(shown, point.x, point.y, point.z);
    }
}

void DialogBubbleBehaviour::OnBehaviourPause(const timeline::FrameInfo&) {
    RemoveBubble();
}

// Covers a playable destroyed while its bubble is showing; after a pause this finds no bubble and
// does nothing.
void DialogBubbleBehaviour::OnPlayableDestroy() {
    RemoveBubble();
}

void DialogBubbleBehaviour::RemoveBubble() {
    if (!bubble)
        return;
    // The overlay may be gone before the clip ends; then only the reference is dropped.
    if (UIPlot* overlay = uiPlot.Get())
        overlay->RemoveDialog(bubble.Get());
    bubble.Reset();
}

std::unique_ptr<timeline::PlayableBehaviour>
DialogBubbleClip::CreatePlayable(timeline::PlayableDirector& director) const {
    auto behaviour = std::make_unique<DialogBubbleBehaviour>();
    behaviour->FollowTarget = FollowTarget.Resolve(director);
    behaviour->Offset = Offset;
    behaviour->Url = Url;
    behaviour->Tid = Tid;
    return behaviour;
}
