// infofile.cpp - :SYSTem:CINFormation: the system's information text written to a log file
#include <cstdio>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/confinedfile.h"
#include "basetypes/dataparcel.h"
#include "basetypes/vyrenvironment.h"
#include "hwengine/moduleio/confinedfile.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/propertyvalues.h"

// The file name comes from a client: it is opened beneath the log directory before anything is
// built, and the text appears under the name only once it is whole.
ExState KessConfiguration::WriteInfoFile(DataParcel& side, ConditionList& conditions) {
  unsigned long flag = 1;
  Dstring name;
  if (side.length() > 0) side[0].GetValue(flag);
  if (side.length() > 1) side[1].GetValue(name);
  const Dstring& directory = VYREnvironment::GetEnv(VYRKESSLOGDIR);
  ConfinedWrite file;
  const Confined opened = file.Open(directory.c_str(), name.c_str());
  if (opened == Confined::kRefused) return RefuseOutsideDirectory(directory, name, conditions);
  Dstring text;
  ExState state = SystemInfoText(flag == 0 ? 0 : 1, text, conditions);
  if (state >= 2) return state;
  bool written = false;
  if (opened == Confined::kOpened) {
    written = std::fwrite(text.c_str(), 1, text.length(), file.Stream()) == text.length();
    written = file.Close() && written && file.Commit();
  }
  if (!written) {
    Dstring reason;
    reason.sprintf("Can't open file:<%s>", name.c_str());
    return Refuse(conditions, "FW_FILE_IO", reason);
  }
  return state;
}
