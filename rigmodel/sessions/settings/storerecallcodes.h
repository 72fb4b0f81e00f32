// storerecallcodes.h - sub codes, category masks and the reserved name of the setting commands
#pragma once

// Sub codes of op code 7.
enum SettingSubCode : int { kSettingLoad = 1, kSettingSave = 2, kSettingNew = 3,
                            kSettingDelete = 4, kSettingRename = 5 };

// Categories of the firmware properties that a save and the load options take.
constexpr unsigned short kAllCategories = 0x7F0;
constexpr unsigned short kAllButDelays = 0x5F0;
constexpr unsigned short kDelaysAlone = 0x200;

// The unsaved setting after start-up, a new setting and a failed load.
constexpr const char* kUntitledSetting = "UNTITLED";
