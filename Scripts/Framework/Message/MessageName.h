#pragma once

#include "Scripts/Framework/Message/MessageTexts.h"

#include <string_view>

// Message-name constants shared by the scripts.
class MessageName {
public:
    static constexpr std::string_view MN_TEST_MSG = message_texts::kTestMessage;
};
