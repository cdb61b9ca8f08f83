#include "Platform/Render/RenderRecorder.h"

#include <algorithm>

namespace render {
namespace {

struct Recording {
    size_t capacity = 0;
    std::deque<RenderRecord> records;
};

Recording& State() {
    static Recording recording;
    return recording;
}

} // namespace

void RenderRecorder::Start(size_t capacity) {
    State().capacity = std::min(capacity, MaxCapacity);
    State().records.clear();
}

void RenderRecorder::Stop() {
    Start(0);
}

bool RenderRecorder::IsRecording() {
    return State().capacity > 0;
}

const std::deque<RenderRecord>& RenderRecorder::Records() {
    return State().records;
}

void RenderRecorder::Clear() {
    State().records.clear();
}

void RenderRecorder::Add(RenderRecord record) {
    auto& state = State();
    if (state.capacity == 0)
        return;
    while (state.records.size() >= state.capacity)
        state.records.pop_front();
    state.records.push_back(std::move(record));
}

} // namespace render
