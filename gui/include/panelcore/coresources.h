// coresources.h - the GUI library's global data sources, created and released in one order
#pragma once

class ConnectDs;
class DataPortOneLockDs;
class DirtyFlagDs;
class ErrorMgr;
class GuiLockDs;
class PLLStateDs;
class RunStopDs;
class SystemStateDs;

// Create makes the error manager and the seven state sources in their order and registers
// the views of the five state sources with the dirty-flag source; Release undoes it.
struct CoreSources {
  static void Create();
  static void Release();

  static ErrorMgr* mErrorMgr;
  static DirtyFlagDs* mDirtyFlagDs;
  static RunStopDs* mRunStopDs;
  static SystemStateDs* mSystemStateDs;
  static PLLStateDs* mPLLStateDs;
  static DataPortOneLockDs* mDataPortOneLockDs;
  static ConnectDs* mConnectDs;
  static GuiLockDs* mGuiLockDs;
};
