#pragma once

// Fixed texts of the Lua binding, in one place.
namespace lua::names {

// The one global table through which scripts reach native classes.
inline constexpr const char* kNamespace = "Native";
// Table of runtime type objects inside the namespace, and the lookup of a class's type object.
inline constexpr const char* kTypes = "Types";
inline constexpr const char* kTypeOf = "typeof";
inline constexpr const char* kCallbackType = "Callback";
inline constexpr const char* kActionType = "Action";
inline constexpr const char* kListType = "List";
inline constexpr const char* kDictionaryType = "Dictionary";
inline constexpr const char* kArraySuffix = "[]";
inline constexpr const char* kTypeClass = "Type";
inline constexpr const char* kCallbackClass = "CallbackObject";
inline constexpr const char* kObjectType = "Object";

// Standard functions that run files or native libraries, withdrawn with the file searchers.
inline constexpr const char* kLoadLib = "loadlib";
inline constexpr const char* kLoadFile = "loadfile";
inline constexpr const char* kDoFile = "dofile";

inline constexpr const char* kLpeg = "lpeg";
inline constexpr const char* kCjson = "cjson";

inline constexpr const char* kDisposedEnvironment = "the Lua environment is disposed";
inline constexpr const char* kStackExhausted = "Lua stack overflow";
inline constexpr const char* kDeadReference = "the Lua reference is empty";
inline constexpr const char* kDestroyedObject = "attempt to use a destroyed %s";
inline constexpr const char* kDestroyedMember = "attempt to access '%s' of a destroyed %s";
inline constexpr const char* kNoSetter = "'%s' of %s cannot be assigned";
inline constexpr const char* kWrongCount = "wrong number of arguments (%d given, %d expected)";
inline constexpr const char* kNoOverload = "no overload of %s takes these arguments";
inline constexpr const char* kArgument = "bad argument #%d (%s expected, got %s)";
inline constexpr const char* kNoInteger = "bad argument #%d (number has no integer representation)";
inline constexpr const char* kNotShared = "bad argument #%d (the object is not in shared ownership)";
inline constexpr const char* kOutOfRange = "bad argument #%d (value out of range for %s)";
inline constexpr const char* kUnknownException = "unknown native exception";
inline constexpr const char* kResultMismatch = "Lua result is not a %s";
inline constexpr const char* kCallbackArity = "callback %s takes %d arguments, %d given";
inline constexpr const char* kCallbackArgument = "callback %s: argument %d is not a %s";
inline constexpr const char* kNoBindableMethod = "%s has no bindable method %s";
inline constexpr const char* kNoBindableOverload = "%s has no bindable method %s(%s)";
inline constexpr const char* kAmbiguousMethod = "%s.%s has %d overloads; give the parameter types";
inline constexpr const char* kMethodDoesNotFit = "%s.%s does not fit %s";
inline constexpr const char* kNotAClassType = "%s is not a class";
inline constexpr const char* kNotATarget = "a %s is not a native object";
inline constexpr const char* kIndexOutOfRange = "index %lld out of range (count %zu)";
inline constexpr const char* kItemType = "a %s value is not a %s";
inline constexpr const char* kNilKey = "a dictionary key cannot be nil";
inline constexpr const char* kNanKey = "a dictionary key cannot be NaN";
inline constexpr const char* kListClass = "ListObject";
inline constexpr const char* kDictionaryClass = "DictionaryObject";
inline constexpr const char* kArrayClass = "ArrayObject";
inline constexpr const char* kDuplicateKey = "the dictionary has the key %s already";
inline constexpr const char* kMissingKey = "the dictionary has no key %s";
inline constexpr const char* kLoaderChunk = "@%s";
inline constexpr const char* kLoaderFailed = "error loading module '%s': %s";
inline constexpr const char* kLoaderNone = "no custom loader has module '%s'";
inline constexpr const char* kDestroyedText = "%s (destroyed)";
inline constexpr const char* kObjectText = "%s: %p";
inline constexpr const char* kErrorObject = "(error object is a %s value)";
inline constexpr const char* kOutOfMemory = "Lua: out of memory";
inline constexpr const char* kPanic = "Lua panic: ";
inline constexpr const char* kClassTableExpected = "class table expected";
inline constexpr const char* kPlainValues = "table of plain values";
inline constexpr const char* kShallowerTable = "shallower table";
inline constexpr const char* kTextKeys = "table with text keys";
inline constexpr const char* kUnknownKey = "?";
// Metamethods of native objects; scripts can reach them through the debug library with any self.
inline constexpr const char* kIndexMeta = "__index";
inline constexpr const char* kNewIndexMeta = "__newindex";
inline constexpr const char* kGcMeta = "__gc";
inline constexpr const char* kToStringMeta = "__tostring";
inline constexpr const char* kNotAnObject = "%s expects a live native object (got %s)";

// LuaLS type names; a class type is recorded as the marker and its type name until written.
inline constexpr char kDocClassMarker = '\x01';
inline constexpr const char* kDocAny = "any";
inline constexpr const char* kDocInteger = "integer";
inline constexpr const char* kDocStrings = "string[]";

// Annotation texts.
inline constexpr const char* kDocParam = "arg";
inline constexpr const char* kDocDefault = "Default: %s.";
inline constexpr const char* kDocBindable = "--- Bindable to delegates by name";
inline constexpr const char* kDocStatic = " (static)";
inline constexpr const char* kDocTypesClass = "Native.Types";
inline constexpr const char* kDocTypes = "The type objects of the primitive types, for Type.Callback.";
inline constexpr const char* kDocTypeOf = "fun(class: table): Type";
inline constexpr const char* kDocTypeOfText = "The type object of a registered class table.";
inline constexpr const char* kDocNamesMismatch = "%s: %d parameter names given for %d parameters";
inline constexpr const char* kDocNotOneLine = "%s: a description is one line";
inline constexpr const char* kDocNothingToDescribe = "a description given before any member";

// Annotation files.
inline constexpr const char* kAnnotationExtension = ".lua";
inline constexpr const char* kAnnotationHeader =
    "---@meta\n-- Generated from the native registrations; do not edit.\n";

} // namespace lua::names
