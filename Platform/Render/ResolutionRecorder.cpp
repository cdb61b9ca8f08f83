/*
 * Logs resolution requests and places them in the frame loop: phase hooks note the last phase and
 * its frame, and Record copies the phase into the request.
 */
#include "Platform/Render/ResolutionRecorder.h"

#include "Platform/Engine/Time.h"

namespace render {

ResolutionRecorder& ResolutionRecorder::Instance() {
    static ResolutionRecorder instance;
    return instance;
}

ResolutionRecorder::ResolutionRecorder() {
    using engine::FramePhase;
    for (FramePhase phase : {FramePhase::Dispatch, FramePhase::FixedStep, FramePhase::Input,
                             FramePhase::Animation, FramePhase::Render, FramePhase::EndOfFrame}) {
        // The hooks capture this, so they rely on the single static instance.
        engine::World::AddPhaseHook(phase, [this, phase](float, float) {
            lastPhase = phase;
            lastPhaseFrame = engine::Time::GetFrameCount();
        });
    }
}

void ResolutionRecorder::Record(int width, int height, bool fullScreen) {
    ResolutionRequest request;
    request.width = width;
    request.height = height;
    request.fullScreen = fullScreen;
    request.frame = engine::Time::GetFrameCount();
    request.inFrame = engine::World::IsInFrame();
    // Without the frame comparison, a request made before the first phase of frame 8 would carry
    // the last phase of frame 7.
    if (request.inFrame && lastPhase && lastPhaseFrame == request.frame) {
        request.afterPhase = lastPhase;
    }
    requests.push_back(request);
}

} // namespace render
