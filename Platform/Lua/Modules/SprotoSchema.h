#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The message types of a sproto core schema, parsed from its text form (docs/formats.md):
//   message Person {
//       name   1 string
//       phones 2 Phone[]
//   }
namespace lua::sproto {

enum class FieldKind { Integer, Boolean, String, Message };

inline constexpr uint32_t kMaxTag = 65535;

struct Field {
    std::string name;
    uint32_t tag = 0;
    FieldKind kind = FieldKind::Integer;
    bool isArray = false;
    // For FieldKind::Message: the index of the field's type in the schema.
    size_t messageIndex = 0;
};

struct Message {
    std::string name;
    // Ascending by tag.
    std::vector<Field> fields;

    const Field* FindByTag(uint64_t tag) const;
};

struct SchemaError {
    int line = 0;
    std::string message;
};

class Schema {
public:
    // Empty, with the first error, when the text is not a valid schema.
    static std::optional<Schema> Parse(std::string_view text, SchemaError& error);

    // Does not allocate, so it is safe between Lua API calls.
    const Message* Find(std::string_view name) const;
    const Message& At(size_t index) const { return messages[index]; }

private:
    std::vector<Message> messages;
    std::map<std::string, size_t, std::less<>> byName;
};

} // namespace lua::sproto
