#pragma once

#include <string_view>

namespace config_texts {

inline constexpr std::string_view kDefaultPackage = "DefaultPackage";
inline constexpr std::string_view kInitialPackageTag = "initial";
inline constexpr std::string_view kDefaultIdleName = "idle";
inline constexpr std::string_view kDefaultWalkName = "walk";
inline constexpr std::string_view kDefaultRunName = "run";

// The platform's folder under the resource and patch hosts.
inline constexpr std::string_view kPlatformFolderIos = "iOS";
inline constexpr std::string_view kPlatformFolderOther = "Android";

// Empty: no host name is built into the program.
inline constexpr std::string_view kStartUpUrl = "";

// Members of the server list asset.
inline constexpr std::string_view kGroups = "groups";
inline constexpr std::string_view kGroupName = "name";
inline constexpr std::string_view kGroupHttps = "https";
inline constexpr std::string_view kGroupList = "list";
inline constexpr std::string_view kServerUrl = "url";
inline constexpr std::string_view kServerLoginUrl = "loginUrl";
inline constexpr std::string_view kServerHttps = "https";
inline constexpr std::string_view kServerGroupName = "groupName";
inline constexpr std::string_view kServerId = "serverId";
inline constexpr std::string_view kServerOwner = "owner";

// Reasons a configuration document is refused; placeholder: the member's path.
inline constexpr std::string_view kNotAnObject = "{0}: expected an object";
inline constexpr std::string_view kNotAList = "{0}: expected a list";
inline constexpr std::string_view kNotAText = "{0}: expected a text";
inline constexpr std::string_view kNotABool = "{0}: expected true or false";
inline constexpr std::string_view kNotAnInt = "{0}: expected a 32-bit integer";
inline constexpr std::string_view kUnknownName = "{0}: unknown name";
inline constexpr std::string_view kWrongCount = "{0}: expected {1} entries";
inline constexpr std::string_view kRoot = "$";
inline constexpr std::string_view kMemberPath = "{0}.{1}";
inline constexpr std::string_view kIndexPath = "{0}[{1}]";

} // namespace config_texts
