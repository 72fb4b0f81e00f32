// propertytexts.cpp - state names and category-flag texts of properties
#include "hwengine/objectmodel/propertytexts.h"

#include "hwengine/objectmodel/property.h"

namespace {

struct FlagName {
  unsigned short flag;
  const char* name;
};

const FlagName kSignalFlags[] = {
    {kCatSignalConfig, "SignalConfig"}, {kCatGroupConfig, "GroupConfig"}, {kCatSystemEnv, "SystemEnv"}};
const FlagName kStorageFlags[] = {{kCatTiming, "Timing"},
                                  {kCatLevels, "Levels"},
                                  {kCatPattern, "Pattern"},
                                  {kCatMode, "Mode"},
                                  {kCatMisc, "Misc"}};
const FlagName kHandlingFlags[] = {
    {kCatNoStoreRecall, "NoStoreRecall"}, {kCatResetOnRecall, "ResetOnRecall"}, {kCatAllSignals, "AllSignals"}};

template <std::size_t N>
void AppendNames(Dstring& text, unsigned short flags, const FlagName (&names)[N]) {
  for (const FlagName& name : names) {
    if ((flags & name.flag) == 0) continue;
    text += name.name;
    text += " ";
  }
}

}  // namespace

const char* PropertyStateName(int state) {
  switch (state) {
    case kStateUndefined: return "Undefined";
    case kStateReset: return "Reset";
    case kStateChanged: return "Changed";
    case kStateUnchanged: return "Unchanged";
    case kStateReadOnly: return "ReadOnly";
    default: return "<unknown property value state>";
  }
}

Dstring CategoryFlagsText(unsigned short flags) {
  Dstring text;
  text.sprintf("0x%X = ", static_cast<unsigned>(flags));
  AppendNames(text, flags, kSignalFlags);
  text += ": ";
  AppendNames(text, flags, kStorageFlags);
  text += ": ";
  AppendNames(text, flags, kHandlingFlags);
  return text;
}
