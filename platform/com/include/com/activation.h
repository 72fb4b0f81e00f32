// activation.h - apartments, creating registered classes, ProgIDs and running objects
#pragma once

#include "com/unknown.h"

constexpr DWORD COINIT_MULTITHREADED = 0;
constexpr DWORD COINIT_APARTMENTTHREADED = 2;

// Counted per thread: S_OK for the first call of a thread, S_FALSE for the later ones.
HRESULT CoInitializeEx(void* reserved, DWORD flags);
void CoUninitialize();

// Classes are found in the project's registry under HKEY_CLASSES_ROOT, a view of
// HKEY_LOCAL_MACHINE "Software\Classes": "CLSID\{class id}\InprocServer32" names the library,
// loaded once (privately to the process's global names) and asked for the class factory by its
// DllGetClassObject. Contexts naming the in-process server or handler are served in process; the
// local server alone finds no class. REGDB_E_CLASSNOTREG for an unregistered class,
// CO_E_ERRORINDLL for a library that does not load or lacks DllGetClassObject.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* serverInfo, REFIID iid,
                         void** object);
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid,
                         void** object);
// Unloads the libraries whose DllCanUnloadNow answers S_OK.
void CoFreeUnusedLibraries();

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);
// Writes the braced text with its terminator; answers the characters written (0: too small).
int StringFromGUID2(REFGUID guid, LPOLESTR text, int size);
// "CLSID" below the ProgID's key.
HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid);
// The class's "ProgID" key; the text is allocated with CoTaskMemAlloc for the caller.
HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progId);

constexpr DWORD USERCLASSTYPE_FULL = 1;
constexpr DWORD USERCLASSTYPE_SHORT = 2;
constexpr DWORD USERCLASSTYPE_APPNAME = 3;
// The class key's own text; allocated with CoTaskMemAlloc for the caller.
HRESULT OleRegGetUserType(REFCLSID clsid, DWORD form, LPOLESTR* userType);

struct IRunnableObject : IUnknown {
  static constexpr IID Iid() {
    return {0x00000126, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  }
  virtual HRESULT GetRunningClass(CLSID* clsid) = 0;
  virtual HRESULT Run(void* bindContext) = 0;
  virtual BOOL IsRunning() = 0;
  virtual HRESULT LockRunning(BOOL lock, BOOL lastUnlockCloses) = 0;
  virtual HRESULT SetContainedObject(BOOL contained) = 0;
};

// Puts an object into its running state: runs it when it is runnable, else it already runs.
HRESULT OleRun(IUnknown* object);

// The entry points of an in-process server library.
using DllGetClassObjectFunction = HRESULT (*)(REFCLSID clsid, REFIID iid, void** object);
using DllCanUnloadNowFunction = HRESULT (*)();
using DllRegisterServerFunction = HRESULT (*)();
