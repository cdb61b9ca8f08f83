/*
 * Runs a request to its end on the calling thread. The transfer's callback pushes events into a
 * queue, and the loop pops them and applies them to an Exchange.
 */
#include "Platform/Web/Fetch.h"

#include "Platform/Web/DownloadHandlerBuffer.h"
#include "Platform/Web/Exchange.h"
#include "Platform/Web/Transfer.h"
#include "Platform/Web/Transport.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace web {
namespace {

struct EventQueue {
    std::mutex lock;
    std::condition_variable ready;
    std::deque<TransferEvent> events;

    void Push(TransferEvent event) {
        {
            std::lock_guard guard(lock);
            events.push_back(std::move(event));
        }
        ready.notify_one();
    }

    TransferEvent Pop() {
        std::unique_lock guard(lock);
        // The condition covers spurious wake-ups and events pushed before the wait began.
        ready.wait(guard, [this] { return !events.empty(); });
        TransferEvent event = std::move(events.front());
        events.pop_front();
        return event;
    }
};

} // namespace

Response Fetch(const RequestOptions& options, DownloadHandler& handler) {
    // Shared with the callback, so an event that arrives after Fetch has returned still has a live
    // queue to go to.
    auto queue = std::make_shared<EventQueue>();
    auto transfer =
        std::make_shared<Transfer>(options, [queue](TransferEvent event) { queue->Push(std::move(event)); });
    Exchange exchange(handler);
    Transport::Instance().Start(transfer);
    for (;;) {
        TransferEvent event = queue->Pop();
        // Read before Apply, which takes the event by mutable reference and may move parts out of
        // it.
        const size_t bytes = event.data.size();
        const bool more = exchange.Apply(event);
        if (bytes > 0) {
            transfer->Consumed(bytes);
        }
        if (!more) {
            // Ending on anything but Done means the handler refused a chunk, so the transfer has
            // to be told to stop.
            if (event.kind != TransferEvent::Kind::Done) {
                transfer->Cancel();
            }
            return exchange.GetResponse();
        }
    }
}

Response Fetch(const RequestOptions& options, std::string& text) {
    DownloadHandlerBuffer buffer;
    Response response = Fetch(options, buffer);
    // Set whatever the result, so after a failure it holds the part that arrived.
    text = buffer.TakeText();
    return response;
}

} // namespace web
