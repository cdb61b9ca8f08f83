#pragma once

#include <string>
#include <string_view>

// The info line of a permission answer: the permission name and a suffix telling the answer.
void LogPermissionAnswer(const std::string& permission, std::string_view suffix);
