#pragma once

namespace timeline {

// Makes the director nameable in templates and scenes, with its timeline asset and wrap mode
// (the reference table is read by the director itself).
void RegisterTimelineComponents();

} // namespace timeline
