// startupconfig.h - one start-up parameter set: server, system and setting, with the live
// connection and application handle it implies
#pragma once

#include "basetypes/dstring.h"

class ConditionList;
class DataParcel;
namespace riglink {
class VyrInstrument;
}

// Kept in the registry under "SOFTWARE\Velmora\Velmora 38655\Gui\StartUpParameterSet<n>".
// The connection is either the GUI's own (used, never closed) or one opened here; the handle
// and the connection are given up only by CloseSystem, Disconnect and Release, or handed to the
// GUI. Results: 0, -19 (another client holds the instrument) or a failure with conditions.
class StartUpConfig {
public:
  int ReadFromRegistry(unsigned long set, ConditionList& conditions);
  int WriteToRegistry(unsigned long set, ConditionList& conditions);
  // A connected connection, a handle, an option chosen, and a setting named when one is opened.
  unsigned IsComplete() const;
  // 1 a server answered, 0 none did, negative a socket failure.
  static int PingServer(const Dstring& host, unsigned short port, unsigned long timeoutMs);
  int Connect(const Dstring& host, const Dstring& port, ConditionList& conditions);
  int Disconnect(ConditionList& conditions);
  int OpenSystem(const Dstring& system, ConditionList& conditions, unsigned forceNew);
  int CloseSystem(ConditionList& conditions, unsigned force);
  int Release(ConditionList& conditions);
  // Forgets the connection and the handle without giving them up: for a copy that shared them
  // with a set that has given them up.
  void Forget();
  int GetCurrentResource(Dstring& resource, ConditionList& conditions);
  // One text item per stored setting of the system.
  int ListSettings(DataParcel& names, ConditionList& conditions);

  riglink::VyrInstrument* GetInstrument() const { return mInstrument; }
  void SetInstrument(riglink::VyrInstrument* instrument) { mInstrument = instrument; }
  unsigned IsConnected() const;
  const Dstring& GetHandle() const { return mHandle; }
  int GetSettingOption() const { return mSettingOption; }
  void SetSettingOption(int option) { mSettingOption = option; }
  const Dstring& GetSetting() const { return mSetting; }
  void SetSetting(const Dstring& name);  // stored in upper case
  const Dstring& GetCableDelay() const { return mCableDelay; }
  void SetCableDelay(const Dstring& option) { mCableDelay = option; }
  int GetShowDialog() const { return mShowDialog; }
  void SetShowDialog(int show) { mShowDialog = show; }

private:
  // The setting name the handle holds.
  int ReadSettingName(ConditionList& conditions);
  int Call(const Dstring& command, Dstring& answer, ConditionList& conditions);
  // The registry part of a read once the server is connected; 0 also when it stops early.
  int ReadSystemAndSetting(const Dstring& path, const Dstring& lastSystem, ConditionList& conditions);

  riglink::VyrInstrument* mInstrument = nullptr;
  Dstring mHandle;
  int mSettingOption = 1;
  Dstring mSetting{"UNTITLED"};
  Dstring mCableDelay{"YDEL"};
  int mShowDialog = 1;
};

// The registry key of start-up parameter set n.
Dstring StartUpSetKey(unsigned long set);
