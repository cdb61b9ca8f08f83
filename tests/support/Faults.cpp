/*
 * Each builder sets one kind of fault in a default Fault, whose fields the loopback server reads
 * while it answers a request.
 */
#include "tests/support/Faults.h"

#include <utility>

namespace testsupport {

// The answer has this status and no body; WithStatusAndBody keeps the body.
Fault WithStatus(int status) {
    Fault fault;
    fault.status = status;
    return fault;
}

Fault Dropping(int64_t after) {
    Fault fault;
    fault.dropAfter = after;
    return fault;
}

// Takes text, so a length that is not a number can be announced too.
Fault Announcing(std::string length) {
    Fault fault;
    fault.contentLength = std::move(length);
    return fault;
}

Fault Stalling(int64_t after, std::chrono::milliseconds pause) {
    Fault fault;
    fault.stall = pause;
    fault.stallAfter = after;
    return fault;
}

// `chunk` counts only together with a delay above zero.
Fault Slow(size_t chunk, std::chrono::milliseconds delay) {
    Fault fault;
    fault.slowChunk = chunk;
    fault.slowDelay = delay;
    return fault;
}

Fault IgnoringRange() {
    Fault fault;
    fault.ignoreRange = true;
    return fault;
}

Fault WithStatusAndBody(int status) {
    Fault fault;
    fault.bodyStatus = status;
    return fault;
}

Fault RangeFrom(int64_t first) {
    Fault fault;
    fault.rangeFrom = first;
    return fault;
}

Fault WithContentRange(std::string value) {
    Fault fault;
    fault.contentRange = std::move(value);
    return fault;
}

Fault Unannounced() {
    Fault fault;
    fault.unannounced = true;
    return fault;
}

Fault Endless() {
    Fault fault;
    fault.endless = true;
    return fault;
}

} // namespace testsupport
