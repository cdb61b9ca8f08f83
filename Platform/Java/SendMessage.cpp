/*
 * Hands a message over to the engine's dispatcher and logs what goes wrong when it is delivered.
 * The posted lambda owns the three strings, because it runs after the caller's arguments are gone.
 * Failures are caught inside it, since the sender is no longer there to receive them.
 */
#include "Platform/Java/SendMessage.h"

#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Java/JavaTexts.h"
#include "Platform/Java/MessageDelivery.h"

#include <exception>
#include <fmt/format.h>

namespace java {

void SendMessage(std::string objectName, std::string methodName, std::string text) {
    engine::Dispatcher::Post([objectName = std::move(objectName), methodName = std::move(methodName),
                              text = std::move(text)] {
        // The text may carry login data: only the names reach the log.
        try {
            DeliverMessage(objectName, methodName, text);
        } catch (const std::exception& e) {
            engine::LogSink::Write(engine::LogType::Exception, fmt::format(texts::kCallbackFailedFormat,
                                                                           objectName, methodName, e.what()));
        } catch (...) {
            // Something not derived from std::exception has no what(), so this line reports the
            // names alone.
            engine::LogSink::Write(engine::LogType::Exception,
                                   fmt::format(texts::kCallbackFailed, objectName, methodName));
        }
    });
}

} // namespace java
