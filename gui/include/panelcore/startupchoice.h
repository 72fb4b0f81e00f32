// startupchoice.h - what the start-up parameter set hands to the GUI library
#pragma once

#include "basetypes/dstring.h"

namespace riglink {
class VyrInstrument;
}

namespace panelcore {

constexpr int kLockedByOtherClient = -19;  // another client holds the instrument
constexpr int kCancelledByUser = -20;      // the user cancelled a question or dialog
constexpr char kLocalServerIP[] = "127.0.0.1";

// Setting options of a start-up: none chosen yet, open a stored setting, make a new one, use
// the setting in force.
enum SettingOption : int { kSettingNone = 1, kSettingOpen = 2, kSettingNew = 3, kSettingUse = 4 };

struct StartUpChoice {
  riglink::VyrInstrument* instrument = nullptr;  // becomes the GUI's own connection
  Dstring handle;                                 // becomes the GUI's application handle
  int option = kSettingNone;
  Dstring setting{"UNTITLED"};
  Dstring cableDelay{"YDEL"};  // "YDEL", "NDEL" or "ODEL"
};

}  // namespace panelcore
