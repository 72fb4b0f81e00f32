// entrypoints.cpp - the kit's entry points, end of session and script registration
#include <map>
#include <string>
#include <vector>

#include "../kitstate.h"
#include "../services/tooltip.h"
#include "display/backend.h"
#include "display/services.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"

using namespace oikit_detail;

namespace {

struct EntryState {
  std::string appName;
  std::vector<std::string> args;
  NDEOSProc eos = nullptr;
  int eosFlag = 0;
  int scripts = 0;
  std::map<std::string, int> open;  // installs minus exits per library
};

EntryState& Entries() {
  static EntryState state;
  return state;
}

void Installed(const char* lib) { ++Entries().open[lib]; }
void Exited(const char* lib) { --Entries().open[lib]; }

}  // namespace

void CORE_SetNDApp(const char* appName, display::Backend* backend) {
  Entries().appName = appName ? appName : "";
  if (backend) {
    Kit().ownBackend.reset();
    Kit().backend = backend;
  }
}

void MSWOS_SetInstance(void*) {}

void ARGS_Init(int argc, char** argv) {
  Entries().args.clear();
  for (int i = 0; i < argc && argv && argv[i]; ++i) Entries().args.push_back(argv[i]);
}

int ARGS_Count() { return int(Entries().args.size()); }

const char* ARGS_Get(int index) {
  return index >= 0 && index < ARGS_Count() ? Entries().args[size_t(index)].c_str() : nullptr;
}

void ERR_Master() {}
void ERR_Init() {}

void RES_LibInstall() {
  Installed("RES");
  NDRLib::AddSearchDir(OIKIT_DATA_DIR);
  if (!NDRLib::HasModule("oikit")) NDRLib::LoadLibFile("oikit", "oikit.dat");
}

void RES_LibLoadInit() {}
void SCRPT_LibInstall() { Installed("SCRPT"); }
void SCRPT_LibLoadInit() {}
void GW_LibInstall() { Installed("GW"); }
void GW_LibLoadInit() {}
void SCVRB_LibInstall() { Installed("SCVRB"); }
void SCVRB_LibLoadInit() {}
void WEB_LibInstall() { Installed("WEB"); }
void WEB_LibLoadInit() {}
void IM_Startup() {}
void DSPLY_UpdateLook() { NDEvent::Update(); }
void EVENT_MainLoop() { NDEvent::MainLoop(); }
void WEB_LibExit() { Exited("WEB"); }
void SCVRB_LibExit() { Exited("SCVRB"); }
void GW_LibExit() { Exited("GW"); }
void SCRPT_LibExit() { Exited("SCRPT"); }

void RES_LibExit() {
  Exited("RES");
  oikit_detail::TipHide();
  const std::vector<NDWin*> windows = Kit().windows;
  for (NDWin* win : windows) win->Terminate();
  NDEvent::StopCBackAlarm(nullptr);
  NDRLib::UnloadAll();
  // A handler called outside the dispatcher leaves its marks; the next session starts without.
  Kit().handled = 0;
}

int OIKIT_OpenLibraries() {
  int open = 0;
  for (const auto& [lib, count] : Entries().open) open += count < 0 ? -count : count;
  return open;
}

void NDMsw::SetEOSProc(NDEOSProc proc, int flag) {
  Entries().eos = proc;
  Entries().eosFlag = flag;
}

void NDMsw::EndOfSession() {
  if (Entries().eos) Entries().eos();
}

int NDMsw::GetModifiersAtStart() { return Backend().ModifiersAtStart(); }

void NDMsw::SetClipboardText(const std::string& text) { Backend().GetClipboard().SetText(text); }

std::string NDMsw::GetClipboardText() { return Backend().GetClipboard().Text(); }

void NDMsw::OnClipboardChange(std::function<void()> listener) {
  Backend().GetClipboard().OnChange(std::move(listener));
}

void NDMsw::Beep() { Backend().Beep(); }

int NDMsw::GetDisplayCount() { return Backend().GetScreens().Count(); }

int NDMsw::GetDisplayExtent(int index, NDRect16* box) {
  if (index < 0 || index >= GetDisplayCount() || !box) return ND_NOT_FOUND;
  const display::Rect r = Backend().GetScreens().Extent(index);
  *box = {{std::int16_t(r.x), std::int16_t(r.y)}, {std::int16_t(r.w), std::int16_t(r.h)}};
  return 1;
}

void NDMsw::SetWaitCursor(int on) {
  for (NDWin* win : Kit().windows)
    if (win->GetSurface()) win->GetSurface()->SetCursorShape(on ? 1 : 0);
}

int NDScrpt::RegisterConstants(const NDScrptEntry*, int count) { return Entries().scripts += count, 1; }
int NDScrpt::RegisterEvents(const NDScrptEntry*, int count) { return Entries().scripts += count, 1; }
int NDScrpt::RegisterVerbs(const NDScrptEntry*, int count) { return Entries().scripts += count, 1; }
int NDScrpt::Registered() { return Entries().scripts; }
