// storedsetting.h - a value of the gateway's settings key as the registry holds it
#pragma once

#include <string>

// The text of the value, "<missing>" when the key or the value is not there.
std::string StoredSetting(const char* name);
