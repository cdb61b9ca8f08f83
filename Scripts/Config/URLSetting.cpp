#include "Scripts/Config/URLSetting.h"

std::string URLSetting::SERVER_RESOURCE_URL;
std::string URLSetting::APP_DOWNLOAD_URL;
std::string URLSetting::LOGIN_URL;
std::string URLSetting::REPORT_ERROR_URL;
std::string URLSetting::SERVER_LIST_URL;
std::string URLSetting::NOTICE_URL;
