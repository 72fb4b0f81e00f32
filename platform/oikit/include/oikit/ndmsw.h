// ndmsw.h - end of session, script registration tables and the kit's entry points
#pragma once
#include <functional>
#include <string>

namespace display {
class Backend;
}
struct NDRect16;

typedef void (*NDEOSProc)();

class NDMsw {
public:
  // The procedure called when the session ends (the backend reports it); the flag is kept.
  static void SetEOSProc(NDEOSProc proc, int flag);
  static void EndOfSession();
  // The kit modifier bits held when the program started (SHIFT is 0x01).
  static int GetModifiersAtStart();
  // The text clipboard of the display, and a procedure called whenever its text changes.
  static void SetClipboardText(const std::string& text);
  static std::string GetClipboardText();
  static void OnClipboardChange(std::function<void()> listener);
  static void Beep();
  // The displays: their count and each one's box; ND_NOT_FOUND (-1) for an index out of range.
  static int GetDisplayCount();
  static int GetDisplayExtent(int index, NDRect16* box);
  // Shows the wait cursor (shape 1) over every window while on; off gives each the arrow.
  static void SetWaitCursor(int on);
};

// One entry of a script registration table.
struct NDScrptEntry {
  const char* name;
  long value;
};

// The script library's registration tables: accepted and counted, nothing else.
class NDScrpt {
public:
  static int RegisterConstants(const NDScrptEntry* table, int count);
  static int RegisterEvents(const NDScrptEntry* table, int count);
  static int RegisterVerbs(const NDScrptEntry* table, int count);
  static int Registered();
};

// The kit's entry points in the order a program calls them. CORE_SetNDApp names the program
// and gives the backend; the libraries without a counterpart here only count their install
// and exit.
void CORE_SetNDApp(const char* appName, display::Backend* backend);
void MSWOS_SetInstance(void* instance);
void ARGS_Init(int argc, char** argv);
int ARGS_Count();
const char* ARGS_Get(int index);
void ERR_Master();
void ERR_Init();
void RES_LibInstall();
void RES_LibLoadInit();
void SCRPT_LibInstall();
void SCRPT_LibLoadInit();
void GW_LibInstall();
void GW_LibLoadInit();
void SCVRB_LibInstall();
void SCVRB_LibLoadInit();
void WEB_LibInstall();
void WEB_LibLoadInit();
void IM_Startup();
void DSPLY_UpdateLook();
void EVENT_MainLoop();
void WEB_LibExit();
void SCVRB_LibExit();
void GW_LibExit();
void SCRPT_LibExit();
// Also closes every window and unloads every resource library.
void RES_LibExit();
// Installs minus exits over all libraries: 0 when every install has its exit.
int OIKIT_OpenLibraries();
