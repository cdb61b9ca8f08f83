/*
 * Holds two bounded histories, camera renders and commands, behind one static state. Start sets
 * the shared capacity, which also acts as the on/off switch, and SetScope sets the names stamped
 * on later commands.
 */
#include "Platform/Render/RenderRecorder.h"

#include <algorithm>

namespace render {
namespace {

struct Recording {
    size_t capacity = 0;
    std::deque<RenderRecord> records;
    std::deque<CommandRecord> commands;
    std::string cameraName;
    std::string passName;
};

Recording& State() {
    static Recording recording;
    return recording;
}

// With capacity 2 and A, B kept, adding C drops A and leaves B, C; at capacity 0 the item is
// discarded.
template <class T> void Keep(std::deque<T>& list, T item) {
    const size_t capacity = State().capacity;
    if (capacity == 0)
        return;
    while (list.size() >= capacity)
        list.pop_front();
    list.push_back(std::move(item));
}

} // namespace

void RenderRecorder::Start(size_t capacity) {
    State().capacity = std::min(capacity, MaxCapacity);
    Clear();
}

void RenderRecorder::Stop() {
    // Starting at 0 also clears both lists, so read them before stopping.
    Start(0);
}

bool RenderRecorder::IsRecording() {
    return State().capacity > 0;
}

const std::deque<RenderRecord>& RenderRecorder::Records() {
    return State().records;
}

const std::deque<CommandRecord>& RenderRecorder::Commands() {
    return State().commands;
}

void RenderRecorder::Clear() {
    State().records.clear();
    State().commands.clear();
}

void RenderRecorder::Add(RenderRecord record) {
    Keep(State().records, std::move(record));
}

void RenderRecorder::AddCommand(CommandRecord record) {
    // Overwrites whatever names the caller had filled in.
    record.cameraName = State().cameraName;
    record.passName = State().passName;
    Keep(State().commands, std::move(record));
}

void RenderRecorder::SetScope(std::string cameraName, std::string passName) {
    State().cameraName = std::move(cameraName);
    State().passName = std::move(passName);
}

} // namespace render
