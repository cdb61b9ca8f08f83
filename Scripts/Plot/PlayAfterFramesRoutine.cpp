/*
 * Steps 0, 1 and 2 each ask for another frame; the fourth call plays the timeline, if the plot
 * still exists.
 */
#include "Scripts/Plot/PlayAfterFramesRoutine.h"

#include "Scripts/Plot/Plot.h"

PlayAfterFramesRoutine::PlayAfterFramesRoutine(Plot& owner) : plot(&owner) {}

engine::Wait PlayAfterFramesRoutine::Step() {
    if (step < kWaitFrames) {
        ++step;
        return engine::NextFrame();
    }
    if (Plot* owner = plot.Get())
        owner->PlayTimeline();
    return engine::Wait::Finished();
}
