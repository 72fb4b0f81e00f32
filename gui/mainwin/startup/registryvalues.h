// registryvalues.h - the text values of the GUI's registry keys that the start-up keeps
#pragma once

class ConditionList;
class Dstring;

namespace startupreg {

extern const char kGuiKey[];       // "SOFTWARE\Velmora\Velmora 38655\Gui"
extern const char kOlderGuiKey[];  // the key of an older layout

bool Has(const Dstring& path, const char* name, ConditionList& conditions);
// Reads the value when it is there; 0 with value unchanged when it is not.
int ReadIfThere(const Dstring& path, const char* name, Dstring& value, ConditionList& conditions);
int Write(const Dstring& path, const char* name, const Dstring& value, ConditionList& conditions);
// "open", "new", "use"; the empty text for any other option.
const char* SettingOptionWord(int option);

}  // namespace startupreg
