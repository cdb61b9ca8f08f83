#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/TypeName.h"
#include "Scripts/Common/Logger/LoggerTexts.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

// The one way native code logs, to the platform log. With values, the text is a format whose
// numbered placeholders ({0}, {1}) take them; without values it is written unchanged. Texts from
// outside go in as values, never as the format. A format that does not fit its values throws
// fmt::format_error to the caller. Callable from any thread.
class Logger {
public:
    template <class... Args> static void LogError(std::string_view s, const Args&... p) {
        WriteError(Format(s, p...));
    }

    // Prefixed with the local date and time.
    template <class... Args> static void Log(std::string_view s, const Args&... p) {
        WriteInfo(Format(s, p...));
    }

    // The text form of any value, without a time stamp.
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void Log(const T& o) {
        WriteObject(TextOf(o));
    }

    template <class... Args> static void Assert(bool condition, std::string_view s, const Args&... p) {
        if (!condition)
            WriteError(Format(std::string(logger_texts::kAssertPrefix) + std::string(s), p...));
    }

    // str, the stack-trace header and one line per frame (innermost first, from this method).
    static void LogStackTrace(std::string_view str);

    // Through the log relay: written on the main thread in the next frame, in call order.
    template <class... Args> static void LogToMainThread(std::string_view s, const Args&... p) {
        Relay(false, Format(s, p...));
    }
    template <class... Args> static void LogErrorToMainThread(std::string_view s, const Args&... p) {
        Relay(true, Format(s, p...));
    }

    // The engine's used heap size in whole MB, with the unit.
    static std::string useMemory();

    template <class... Args> static std::string Format(std::string_view s, const Args&... p) {
        if constexpr (sizeof...(Args) == 0)
            return std::string(s);
        else
            return fmt::vformat(s, fmt::make_format_args(p...));
    }

private:
    static void WriteError(std::string_view message);
    static void WriteInfo(std::string_view message);
    static void WriteObject(std::string_view message);
    static void Relay(bool isError, std::string message);

    template <class T> static std::string TextOf(const T& o) {
        if constexpr (fmt::is_formattable<T>::value)
            return fmt::format("{}", o);
        else if constexpr (std::is_convertible_v<const T&, const engine::Object*>)
            return o ? std::string(o->GetName()) : std::string("null");
        else if constexpr (std::is_base_of_v<engine::Object, T>)
            return o.GetName();
        else
            return engine::TypeName<T>();
    }
};
