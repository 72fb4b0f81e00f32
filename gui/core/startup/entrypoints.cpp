// entrypoints.cpp - the GUI library's start and end as the GUI program calls them
#include "panelcore/entrypoints.h"

#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "panelcore/apphandles.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/neighbours.h"
#include "panelcore/polling.h"
#include "panelcore/portinfo.h"
#include "panelcore/profiles.h"
#include "panelcore/startupchoice.h"
#include "segments/vyrsegmentpool.h"

namespace panelcore {

namespace {

unsigned long configParamSet = 1;
// The kit's script tables: one empty entry each.
const NDScrptEntry kEmptyTable[1] = {{nullptr, 0}};

}  // namespace

int Init(ConditionList&) {
  static const bool errorModuleReady = [] {
    ERR_Master();
    ERR_Init();
    return true;
  }();
  (void)errorModuleReady;
  const Dstring& set = VYREnvironment::GetEnv(VYRKESSSPS);
  char* end = nullptr;
  const unsigned long number = std::strtoul(set.c_str(), &end, 10);
  if (set.length() != 0 && end != nullptr && *end == '\0') configParamSet = number;
  const int registered = CoreSources::Create();
  FrontdeskInst::Init();
  CPortInfo::Init();
  Dte::Init();
  VyrSegmentPool::Init();
  VYRSettingProfile::Init();
  NDEvent::SetMainLoopProc(MainLoop);
  NDEvent::SetMainLoopExitProc(MainLoopExit);
  return registered;
}

void RegisterConstants() { NDScrpt::RegisterConstants(kEmptyTable, 1); }
void RegisterEvents() { NDScrpt::RegisterEvents(kEmptyTable, 1); }
void RegisterVerbs() { NDScrpt::RegisterVerbs(kEmptyTable, 1); }
void LoadDatLib() { NDRLib::LoadLibFile("panelcore", "panelcore.dat"); }

int End(ConditionList& conditions) {
  int last = 0;
  const Neighbours& neighbours = GetNeighbours();
  const Dstring handle = FrontdeskInst::GetAppHandle();
  if (handle.length() != 0) {
    EndPolling();
    if (neighbours.berSvrIsInitialized != nullptr && neighbours.berSvrIsInitialized() != 0 &&
        neighbours.berSvrEnd != nullptr)
      neighbours.berSvrEnd();
    if (int result = DestroyAppHandle(handle, conditions)) last = result;
    // Nothing further may address the handle that has gone.
    FrontdeskInst::SetAppHandle("");
  }
  CPortInfo::End();
  VyrSegmentPool::End();
  Dte::End();
  VYRSettingProfile::End();
  if (FrontdeskInst::IsConnectedToServer() != 0)
    if (int result = FrontdeskInst::DisconnectFromServer(conditions)) last = result;
  FrontdeskInst::End();
  NDEvent::DefMainLoop();
  NDEvent::DefMainLoopExit();
  CoreSources::Release();
  return last;
}

void ShowFailure(ConditionList& conditions, int result) {
  if (result != 0 && result != kLockedByOtherClient) FrontdeskInst::ShowErrorDlg(conditions, 1);
  conditions.length(0);
}

unsigned long GetConfigParamSet() { return configParamSet; }
void SetConfigParamSet(unsigned long set) { configParamSet = set; }

}  // namespace panelcore
