/*
 * Turns update events into the names that scripts receive, and sorts them into those that may be
 * retried and those that may not. Both functions are plain switches without state, so a new
 * enumerator has to be considered in each.
 */
#include "Scripts/GameLaunch/PatchManager/UpdateEvent.h"

// The view refers to a string literal, so it stays valid for the whole run and needs no owner. The
// names are part of what scripts see: changing one changes the text they compare with.
std::string_view UpdateEventName(UpdateEvent event) {
    switch (event) {
    case UpdateEvent::None:
        return "None";
    case UpdateEvent::StartGetVersion:
        return "StartGetVersion";
    case UpdateEvent::GetVersionFailed:
        return "GetVersionFailed";
    case UpdateEvent::IsUptodate:
        return "IsUptodate";
    case UpdateEvent::NeedUpdateApp:
        return "NeedUpdateApp";
    case UpdateEvent::NeedUpdateRes:
        return "NeedUpdateRes";
    case UpdateEvent::StartUpdateRes:
        return "StartUpdateRes";
    case UpdateEvent::StartUnzipRes:
        return "StartUnzipRes";
    case UpdateEvent::UpdateComplete:
        return "UpdateComplete";
    case UpdateEvent::UpdateFailed:
        return "UpdateFailed";
    case UpdateEvent::UnzipFailed:
        return "UnzipFailed";
    case UpdateEvent::MergeFailed:
        return "MergeFailed";
    case UpdateEvent::CheckMd5Failed:
        return "CheckMd5Failed";
    case UpdateEvent::MoveFailed:
        return "MoveFailed";
    case UpdateEvent::DownloadFailed:
        return "DownloadFailed";
    case UpdateEvent::ShortOfSpace:
        return "ShortOfSpace";
    case UpdateEvent::MergeBundle:
        return "MergeBundle";
    case UpdateEvent::CheckMd5:
        return "CheckMd5";
    case UpdateEvent::MoveBundle:
        return "MoveBundle";
    case UpdateEvent::BadNetwork:
        return "BadNetwork";
    case UpdateEvent::SkipUpdate:
        return "SkipUpdate";
    }
    // Reached only by a number that matches no enumerator, such as 50 cast to UpdateEvent; it then
    // reads like None. The switch has no default, which lets compilers warn about an enumerator
    // without a case.
    return "None";
}

bool CanRetryAfter(UpdateEvent event) {
    switch (event) {
    case UpdateEvent::GetVersionFailed:
    case UpdateEvent::UpdateFailed:
    case UpdateEvent::UnzipFailed:
    case UpdateEvent::MergeFailed:
    case UpdateEvent::CheckMd5Failed:
    case UpdateEvent::MoveFailed:
    case UpdateEvent::DownloadFailed:
    case UpdateEvent::ShortOfSpace:
    case UpdateEvent::BadNetwork:
        return true;
    // Progress steps, finished states and unknown numbers all end here, as does a new failure
    // event until it is added to the list above.
    default:
        return false;
    }
}
