#pragma once

#include "Platform/Skeletal/AnimationState.h"
#include "Platform/Skeletal/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Walk (1 s, loops) with "step" at 0.25 and 0.75; Wave (0.5 s) with "wave" at 0 and "done" at its
// end; Jump (0.4 s) with "SendMessage" (int 7) at 0.2.
inline std::shared_ptr<skeletal::SkeletonData> FigureData() {
    nlohmann::json document = {
        {"events",
         {{{"name", "step"}, {"int", 1}, {"float", 0.5}, {"string", "left"}},
          {{"name", "wave"}},
          {{"name", "done"}},
          {{"name", "SendMessage"}, {"int", 7}}}},
        {"animations",
         {{{"name", "Walk"},
           {"duration", 1.0},
           {"keys", {{{"time", 0.75}, {"event", "step"}}, {{"time", 0.25}, {"event", "step"}}}}},
          {{"name", "Wave"},
           {"duration", 0.5},
           {"keys", {{{"time", 0.0}, {"event", "wave"}}, {{"time", 0.5}, {"event", "done"}}}}},
          {{"name", "Jump"}, {"duration", 0.4}, {"keys", {{{"time", 0.2}, {"event", "SendMessage"}}}}}}}};
    std::string error;
    auto data = skeletal::SkeletonData::FromJson(document, "figure", error);
    EXPECT_TRUE(data) << error;
    return data;
}
