#include "Scripts/Config/GameDefine.h"

const Utf8Encoding GameDefine::UTF8_NO_BOM{false};
