/*
 * Holds the messages, culture defaults and language names that the analytics and locale code share
 * as compile-time constants.
 */
#pragma once

#include <array>
#include <string_view>

// Fixed texts of the SDK stand-ins.
namespace sdk::texts {

// Thrown before the operation changes or logs anything.
inline constexpr std::string_view kNotAnObject = "analytics properties must be a JSON object";
// Also used when the stored value, not just the given one, isn't a number.
inline constexpr std::string_view kNotANumber = "analytics user add needs numeric values";

// Both the starting culture and the one Locale::Reset restores.
inline constexpr std::string_view kDefaultCultureName = "en-US";

// Either separator is accepted, even mixed in one name, so "pt-BR" and "pt_BR" split alike.
inline constexpr char kCultureSeparator = '-';
inline constexpr char kCultureSeparatorAlt = '_';

// The engine's system language names, indexed by their SystemLanguage code.
inline constexpr std::array<std::string_view, 44> kLanguageNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Hindi",
    "Unknown",
};

} // namespace sdk::texts
