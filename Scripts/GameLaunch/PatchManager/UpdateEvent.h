#pragma once

#include <cstdint>
#include <string_view>

// What the content update reports to the scripts; they receive the name.
enum class UpdateEvent : int32_t {
    None = 0,
    StartGetVersion = 1,
    GetVersionFailed = 2,
    IsUptodate = 3,
    NeedUpdateApp = 4,
    NeedUpdateRes = 5,
    StartUpdateRes = 6,
    StartUnzipRes = 7,
    UpdateComplete = 8,
    UpdateFailed = 9,
    UnzipFailed = 10,
    MergeFailed = 11,
    CheckMd5Failed = 12,
    MoveFailed = 13,
    DownloadFailed = 14,
    ShortOfSpace = 15,
    MergeBundle = 16,
    CheckMd5 = 17,
    MoveBundle = 18,
    BadNetwork = 19,
    SkipUpdate = 101,
};

std::string_view UpdateEventName(UpdateEvent event);
// Whether offering the player a retry makes sense after the event.
bool CanRetryAfter(UpdateEvent event);
