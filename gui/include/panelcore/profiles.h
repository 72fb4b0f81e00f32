// profiles.h - typed named values in the server's system profile, the setting's profile,
// the registry and memory
#pragma once

#include "basetypes/dstring.h"

class ConditionList;
class DataParcel;
class LispList;
class VyrDs;
namespace registry {
enum class Hive;
}

// Each store keeps a value as the text of one typed item: "(12i)", "(12u)", "(\"text\")",
// "(1.500000f)", "(1.500000d)", or a list's expression; the registry keeps the item without
// the parentheses. Results: 0, a command's or the parser's failure, or 1 with a condition.
//   VYRSystemProfile::SetValue("OPENSETTING_NAME", Dstring("demo"), conditions);

// In the firmware server's profile of the system: outlives settings and GUI sessions.
class VYRSystemProfile {
public:
  static int Exists(const Dstring& key, int& exists, ConditionList& conditions);
  static int GetValue(const Dstring& key, long& value, ConditionList& conditions);
  static int GetValue(const Dstring& key, unsigned long& value, ConditionList& conditions);
  static int GetValue(const Dstring& key, Dstring& value, ConditionList& conditions);
  static int GetValue(const Dstring& key, float& value, ConditionList& conditions);
  static int GetValue(const Dstring& key, double& value, ConditionList& conditions);
  static int GetValue(const Dstring& key, DataParcel& value, ConditionList& conditions);
  static int GetValue(const Dstring& key, LispList& value, ConditionList& conditions);
  static int SetValue(const Dstring& key, long value, ConditionList& conditions);
  static int SetValue(const Dstring& key, unsigned long value, ConditionList& conditions);
  static int SetValue(const Dstring& key, const Dstring& value, ConditionList& conditions);
  static int SetValue(const Dstring& key, float value, ConditionList& conditions);
  static int SetValue(const Dstring& key, double value, ConditionList& conditions);
  static int SetValue(const Dstring& key, const DataParcel& value, ConditionList& conditions);
  static int SetValue(const Dstring& key, const LispList& value, ConditionList& conditions);

private:
  static int Query(const Dstring& key, DataParcel& items, ConditionList& conditions);
  static int Store(const Dstring& key, const Dstring& text, ConditionList& conditions);
};

// In the profile of the current setting, cached in the GUI until Write; read again when the
// dirty flags name the profile or everything.
class VYRSettingProfile {
public:
  static int Read(ConditionList& conditions);
  static int Write(ConditionList& conditions);
  static int Exists(const Dstring& key, int& exists, ConditionList& conditions);
  static int GetValue(const Dstring& key, long& value, ConditionList& conditions);
  static int GetValue(const Dstring& key, unsigned long& value, ConditionList& conditions);
  static int GetValue(const Dstring& key, Dstring& value, ConditionList& conditions);
  static int GetValue(const Dstring& key, float& value, ConditionList& conditions);
  static int GetValue(const Dstring& key, double& value, ConditionList& conditions);
  static int GetValue(const Dstring& key, DataParcel& value, ConditionList& conditions);
  static int GetValue(const Dstring& key, LispList& value, ConditionList& conditions);
  static int SetValue(const Dstring& key, long value, ConditionList& conditions);
  static int SetValue(const Dstring& key, unsigned long value, ConditionList& conditions);
  static int SetValue(const Dstring& key, const Dstring& value, ConditionList& conditions);
  static int SetValue(const Dstring& key, float value, ConditionList& conditions);
  static int SetValue(const Dstring& key, double value, ConditionList& conditions);
  static int SetValue(const Dstring& key, const DataParcel& value, ConditionList& conditions);
  static int SetValue(const Dstring& key, const LispList& value, ConditionList& conditions);
  static int IsDirty() { return isDirty; }
  static void Init();  // registers the re-read with the dirty-flag source
  static void End();
  static const LispList& Cache() { return mNameValues; }

private:
  static int _GetValue(const Dstring& key, Dstring& text, ConditionList& conditions);
  static int _SetValue(const Dstring& key, const Dstring& text, ConditionList& conditions);
  template <class T>
  static int GetScalar(const Dstring& key, T& value, ConditionList& conditions);
  static int NfyViewDataUpdatedDirtyFlag(VyrDs* source, void* client, ConditionList& conditions);
  static int NfyMatchDirtyFlag(VyrDs* source, void* client, const Dstring& header);

  static LispList mNameValues;
  static int isDirty;
};

// Under a registry key of the PC.
class VYRRegistryProfile {
public:
  using Hive = registry::Hive;
  static int Exists(Hive root, const Dstring& path, const Dstring& name, int& exists, ConditionList& conditions);
  static int GetValue(Hive root, const Dstring& path, const Dstring& name, long& value, ConditionList& conditions);
  static int GetValue(Hive root, const Dstring& path, const Dstring& name, unsigned long& value, ConditionList& conditions);
  static int GetValue(Hive root, const Dstring& path, const Dstring& name, Dstring& value, ConditionList& conditions);
  static int GetValue(Hive root, const Dstring& path, const Dstring& name, float& value, ConditionList& conditions);
  static int GetValue(Hive root, const Dstring& path, const Dstring& name, double& value, ConditionList& conditions);
  static int GetValue(Hive root, const Dstring& path, const Dstring& name, DataParcel& value, ConditionList& conditions);
  static int GetValue(Hive root, const Dstring& path, const Dstring& name, LispList& value, ConditionList& conditions);
  static int SetValue(Hive root, const Dstring& path, const Dstring& name, long value, ConditionList& conditions);
  static int SetValue(Hive root, const Dstring& path, const Dstring& name, unsigned long value, ConditionList& conditions);
  static int SetValue(Hive root, const Dstring& path, const Dstring& name, const Dstring& value, ConditionList& conditions);
  static int SetValue(Hive root, const Dstring& path, const Dstring& name, float value, ConditionList& conditions);
  static int SetValue(Hive root, const Dstring& path, const Dstring& name, double value, ConditionList& conditions);
  static int SetValue(Hive root, const Dstring& path, const Dstring& name, const DataParcel& value, ConditionList& conditions);
  static int SetValue(Hive root, const Dstring& path, const Dstring& name, const LispList& value, ConditionList& conditions);
  static int DeleteKey(Hive root, const Dstring& path, ConditionList& conditions);
  static int DeleteValue(Hive root, const Dstring& path, const Dstring& name, ConditionList& conditions);

private:
  template <class T>
  static int Scan(Hive root, const Dstring& path, const Dstring& name, const char* format, T& value,
                  ConditionList& conditions);
};

// In memory, for the GUI session. GetValue: 0, -1 when the text is not exactly one item, 1 when
// the name is unknown or the item of another kind.
class VolatileEnv {
public:
  static int Exists(const Dstring& name);
  static int GetValue(const Dstring& name, long& value);
  static int GetValue(const Dstring& name, unsigned long& value);
  static int GetValue(const Dstring& name, Dstring& value);
  static int GetValue(const Dstring& name, float& value);
  static int GetValue(const Dstring& name, double& value);
  static int GetValue(const Dstring& name, DataParcel& value);
  static int GetValue(const Dstring& name, LispList& value);
  static int SetValue(const Dstring& name, long value);
  static int SetValue(const Dstring& name, unsigned long value);
  static int SetValue(const Dstring& name, const Dstring& value);
  static int SetValue(const Dstring& name, float value);
  static int SetValue(const Dstring& name, double value);
  static int SetValue(const Dstring& name, const DataParcel& value);
  static int SetValue(const Dstring& name, const LispList& value);
  static void Clear();

private:
  static int _GetValue(const Dstring& name, Dstring& text);
  static int _SetValue(const Dstring& name, const Dstring& text);
  template <class T>
  static int GetScalar(const Dstring& name, T& value);
};
