/*
 * Parses schema text into messages that refer to each other by index, and looks them up by name or
 * their fields by tag. Schema::Parse works in stages: Tokenize cuts the text into tokens with line
 * numbers, Parser fills the messages and the name map and notes type names to resolve, then those
 * are resolved and the fields sorted by tag. The first failure fills the SchemaError and ends the
 * parse. Tokens and noted type names are views of the source, which must stay alive until Parse
 * returns.
 */
#include "Platform/Lua/Modules/SprotoSchema.h"

#include "Platform/Lua/Modules/ModuleText.h"

#include <algorithm>
#include <cstdio>

namespace lua::sproto {

namespace {

constexpr char kComment = '#';
constexpr std::string_view kOpen = "{";
constexpr std::string_view kClose = "}";

struct Token {
    std::string_view text;
    int line = 0;
};

// A field whose type name is still to be resolved. It holds indices rather than pointers, since
// both vectors can grow after it is recorded.
struct PendingType {
    size_t message = 0;
    size_t field = 0;
    std::string_view typeName;
    int line = 0;
};

// Text beyond 255 characters is cut off. The arguments go to snprintf, so strings have to be
// passed as C strings.
template <typename... Args> std::string Format(const char* format, Args... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// Plain ASCII ranges, so the result does not depend on the locale and bytes above 7F never belong
// to a word.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Names and tags are both word tokens, told apart by the first character: x1 is a name, 1x is not.
bool IsName(std::string_view token) {
    return !token.empty() && IsWordChar(token[0]) && !IsDigit(token[0]);
}

std::optional<FieldKind> BuiltinKind(std::string_view word) {
    if (word == moduletext::kKindInteger) {
        return FieldKind::Integer;
    }
    if (word == moduletext::kKindBoolean) {
        return FieldKind::Boolean;
    }
    if (word == moduletext::kKindString) {
        return FieldKind::String;
    }
    return std::nullopt;
}

// The digit limit keeps the sum at 99999 or less, so it cannot overflow before the range check.
// 65535 is accepted and 65536 is not; 00007 gives 7, but 000007 is too long.
std::optional<uint32_t> ParseTag(std::string_view token) {
    constexpr size_t kMaxDigits = 5;
    if (token.empty() || token.size() > kMaxDigits || !std::all_of(token.begin(), token.end(), IsDigit)) {
        return std::nullopt;
    }
    uint32_t tag = 0;
    for (char c : token) {
        tag = tag * 10 + static_cast<uint32_t>(c - '0');
    }
    return tag <= kMaxTag ? std::optional(tag) : std::nullopt;
}

bool Tokenize(std::string_view source, std::vector<Token>& tokens, SchemaError& error) {
    int line = 1;
    size_t i = 0;
    while (i < source.size()) {
        char c = source[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == kComment) {
            // Stops in front of the newline, so that the main loop still counts it.
            while (i < source.size() && source[i] != '\n') {
                ++i;
            }
        } else if (c == '{' || c == '}') {
            tokens.push_back({source.substr(i, 1), line});
            ++i;
        } else if (source.substr(i, 2) == moduletext::kArraySuffix) {
            tokens.push_back({source.substr(i, 2), line});
            i += 2;
        } else if (IsWordChar(c)) {
            size_t start = i;
            while (i < source.size() && IsWordChar(source[i])) {
                ++i;
            }
            tokens.push_back({source.substr(start, i - start), line});
        } else {
            // Without the cast, a byte above 7F would reach the format as a negative number where
            // char is signed.
            error = {line, Format(moduletext::kUnexpectedCharacter, static_cast<unsigned char>(c))};
            return false;
        }
    }
    return true;
}

class Parser {
public:
    Parser(const std::vector<Token>& tokens, SchemaError& error) : tokens(tokens), error(error) {}

    bool ParseMessages(std::vector<Message>& messages, std::map<std::string, size_t, std::less<>>& byName,
                       std::vector<PendingType>& pending) {
        while (position < tokens.size()) {
            if (Peek() != moduletext::kKeywordMessage) {
                return Fail(moduletext::kExpectedMessage);
            }
            ++position;
            if (!IsName(Peek())) {
                return Fail(moduletext::kExpectedName);
            }
            std::string name(Peek());
            // ParseField tries the built-in kinds first, so a message with such a name could never
            // be referred to.
            if (BuiltinKind(name)) {
                return Fail(Format(moduletext::kReservedName, name.c_str()));
            }
            if (byName.contains(name)) {
                return Fail(Format(moduletext::kDuplicateMessage, name.c_str()));
            }
            // The line of the message's name, kept for the error raised when the closing brace is
            // missing.
            int openLine = Line();
            ++position;
            if (Peek() != kOpen) {
                return Fail(moduletext::kExpectedOpen);
            }
            ++position;
            // The size before push_back is the index the new message will have.
            byName.emplace(name, messages.size());
            messages.push_back({name, {}});
            // The reference from back() stays valid because messages does not grow while the
            // fields are parsed.
            if (!ParseFields(messages.size() - 1, messages.back(), pending, openLine)) {
                return false;
            }
        }
        return true;
    }

private:
    bool ParseFields(size_t messageIndex, Message& message, std::vector<PendingType>& pending, int openLine) {
        while (true) {
            // Tested before Peek, whose empty result at the end would otherwise be reported as a
            // missing name.
            if (position >= tokens.size()) {
                error = {openLine, moduletext::kUnclosedMessage};
                return false;
            }
            if (Peek() == kClose) {
                ++position;
                return true;
            }
            if (!ParseField(messageIndex, message, pending)) {
                return false;
            }
        }
    }

    bool ParseField(size_t messageIndex, Message& message, std::vector<PendingType>& pending) {
        if (!IsName(Peek())) {
            return Fail(moduletext::kExpectedName);
        }
        Field field;
        field.name = Peek();
        ++position;
        std::optional<uint32_t> tag = ParseTag(Peek());
        if (!tag) {
            return Fail(moduletext::kExpectedTag);
        }
        field.tag = *tag;
        ++position;
        std::string_view kindName = Peek();
        if (!IsName(kindName)) {
            return Fail(moduletext::kExpectedKind);
        }
        // Saved before moving on, because duplicates and undefined types are reported on the
        // kind's line, not on that of the token after it.
        int kindLine = Line();
        ++position;
        if (Peek() == moduletext::kArraySuffix) {
            field.isArray = true;
            ++position;
        }
        for (const Field& other : message.fields) {
            if (other.name == field.name) {
                error = {kindLine, Format(moduletext::kDuplicateField, field.name.c_str())};
                return false;
            }
            if (other.tag == field.tag) {
                error = {kindLine, Format(moduletext::kDuplicateTag, static_cast<unsigned>(field.tag))};
                return false;
            }
        }
        std::optional<FieldKind> builtin = BuiltinKind(kindName);
        field.kind = builtin.value_or(FieldKind::Message);
        if (!builtin) {
            // The size is the position the field takes when it is pushed below. The type may be
            // declared later in the text, or be this very message.
            pending.push_back({messageIndex, message.fields.size(), kindName, kindLine});
        }
        message.fields.push_back(std::move(field));
        return true;
    }

    // Past the end this gives an empty view, which is neither a name, a tag nor a brace, so a text
    // that breaks off in mid-field fails at the next check.
    std::string_view Peek() const {
        return position < tokens.size() ? tokens[position].text : std::string_view{};
    }

    int Line() const {
        if (tokens.empty()) {
            return 1;
        }
        // After the last token, errors are reported on that token's line.
        return tokens[std::min(position, tokens.size() - 1)].line;
    }

    // Takes the line from the current position, so it must be called before moving past the
    // offending token. It returns false for callers to pass straight on.
    bool Fail(std::string message) {
        error = {Line(), std::move(message)};
        return false;
    }

    const std::vector<Token>& tokens;
    SchemaError& error;
    size_t position = 0;
};

} // namespace

// Binary search over the sorted fields: with tags 1, 3 and 7, looking for 5 stops at 7 and gives
// null. The tag stays 64 bits wide, so a huge value is not cut down to one that matches.
const Field* Message::FindByTag(uint64_t tag) const {
    auto it = std::lower_bound(fields.begin(), fields.end(), tag,
                               [](const Field& field, uint64_t value) { return field.tag < value; });
    return it != fields.end() && it->tag == tag ? &*it : nullptr;
}

std::optional<Schema> Schema::Parse(std::string_view source, SchemaError& error) {
    std::vector<Token> tokens;
    if (!Tokenize(source, tokens, error)) {
        return std::nullopt;
    }
    Schema schema;
    std::vector<PendingType> pending;
    if (!Parser(tokens, error).ParseMessages(schema.messages, schema.byName, pending)) {
        return std::nullopt;
    }
    // Runs once all messages are known, which is what makes forward references work.
    for (const PendingType& reference : pending) {
        auto found = schema.byName.find(reference.typeName);
        if (found == schema.byName.end()) {
            error = {reference.line,
                     Format(moduletext::kUndefinedType, std::string(reference.typeName).c_str())};
            return std::nullopt;
        }
        schema.messages[reference.message].fields[reference.field].messageIndex = found->second;
    }
    // Sorting has to wait until here, because the pending entries index the fields in declaration
    // order.
    for (Message& message : schema.messages) {
        std::sort(message.fields.begin(), message.fields.end(),
                  [](const Field& a, const Field& b) { return a.tag < b.tag; });
    }
    return schema;
}

// The map's transparent comparator takes the view directly, without building a std::string. The
// result points into this schema and must not outlive it.
const Message* Schema::Find(std::string_view name) const {
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : &messages[found->second];
}

} // namespace lua::sproto
