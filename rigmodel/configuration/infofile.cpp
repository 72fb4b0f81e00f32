// infofile.cpp - :SYSTem:CINFormation: the system's information text written to a log file
#include <cstdio>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/vyrenvironment.h"
#include "hwengine/moduleio/confinedfile.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/propertyvalues.h"

// The file name comes from a client: it is confined to the log directory before anything is
// built or written.
ExState KessConfiguration::WriteInfoFile(DataParcel& side, ConditionList& conditions) {
  unsigned long flag = 1;
  Dstring name;
  if (side.length() > 0) side[0].GetValue(flag);
  if (side.length() > 1) side[1].GetValue(name);
  std::string path;
  ExState state =
      ConfineMemoryFile(VYREnvironment::GetEnv(VYRKESSLOGDIR), name, path, conditions);
  if (state >= 2) return state;
  Dstring text;
  state = SystemInfoText(flag == 0 ? 0 : 1, text, conditions);
  if (state >= 2) return state;
  std::FILE* file = std::fopen(path.c_str(), "w");
  bool written = false;
  if (file != nullptr) {
    written = std::fwrite(text.c_str(), 1, text.length(), file) == text.length();
    written = std::fclose(file) == 0 && written;
  }
  if (!written) {
    Dstring reason;
    reason.sprintf("Can't open file:<%s>", name.c_str());
    return Refuse(conditions, "FW_FILE_IO", reason);
  }
  return state;
}
