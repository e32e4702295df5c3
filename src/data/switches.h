// The few switches that live directly in the settings store, outside any model, so that start-up can read them
// before the models exist. Setting one schedules no commit.
#pragma once

#include <string>

namespace game::DB {

// The code of the selected locale, such as "zh-CN". Setting it saves nothing.
const std::string& SelectLanguage();
void setSelectLanguage(std::string code);

// The version of the remote content; -1 for none.
int RemoteFix();
void setRemoteFix(int version);
// The same as it stands in content addresses: never below 0.
int RemoteFixToVersion();

// For developers ("GM" is game master): when not 0, checks for remote content whatever the server says.
int GMRemoteFix();
void setGMRemoteFix(int value);

// For developers: when not 0, the game clock follows the device and not the server.
int isUseLocalTime();
void setIsUseLocalTime(int value);

}  // namespace game::DB
