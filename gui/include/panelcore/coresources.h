// coresources.h - the GUI library's global data sources, created and released in one order
#pragma once

class BerSvr;
class ConnectDs;
class DataPortOneLockDs;
class DirtyFlagDs;
class ErrorMgr;
class GuiLockDs;
class PLLStateDs;
class RunStopDs;
class SystemStateDs;
enum SysStateEnum : int;
enum PLLStateEnum : int;
enum DataPortOneLockEnum : int;

// Create makes the error manager and the seven state sources in their order and registers
// the views of the five state sources with the dirty-flag source (the result is the connection
// source's registration); Release undoes it.
struct CoreSources {
  static int Create();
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

// The module's data sources and the states they last read, for the windows.
namespace panelcore {

ErrorMgr* GetErrorMgr();
DirtyFlagDs* GetDirtyFlagDs();
RunStopDs* GetRunStopDs();
SystemStateDs* GetSystemStateDs();
PLLStateDs* GetPLLStateDs();
DataPortOneLockDs* GetDataPortOneLockStateDs();
ConnectDs* GetConnectDs();
GuiLockDs* GetGuiLockDs();
// The bit-error-count server of the result views; none while that library is not loaded.
BerSvr* GetBerSvr();
SysStateEnum GetSystemState();
PLLStateEnum GetPLLState();
DataPortOneLockEnum GetDataPortOneLockState();

}  // namespace panelcore
