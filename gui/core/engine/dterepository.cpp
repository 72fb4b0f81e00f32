// dterepository.cpp - the engine's sources: handing them out, taking them back, refreshing them
#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/lorvodebug.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/errormgr.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparamds.h"
#include "dtestate.h"

RWOrdered& DteRepository() {
  static RWOrdered repository;
  return repository;
}

DteState& TheDteState() {
  static DteState state;
  return state;
}

std::vector<VyrParamDs*> RepositorySources() {
  std::vector<VyrParamDs*> sources;
  for (std::size_t i = 0; i < DteRepository().entries(); ++i)
    sources.push_back(static_cast<VyrParamDs*>(DteRepository()[i]));
  return sources;
}

namespace {

void ClearErrorManager() {
  if (CoreSources::mErrorMgr != nullptr) CoreSources::mErrorMgr->clear();
}

VyrParamDs* SourceAt(std::size_t i) { return static_cast<VyrParamDs*>(DteRepository()[i]); }

bool InRepository(const VyrParamDs* source) {
  for (std::size_t i = 0; i < DteRepository().entries(); ++i)
    if (SourceAt(i) == source) return true;
  return false;
}

int ViewNotRegistered(ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("GUI_VYRDS_VIEWNOTREGISTERED");
  loader.ConditionDone();
  return 1;
}

}  // namespace

const RWOrdered& Dte::Repository() { return DteRepository(); }

void Dte::Enter(VyrParamDs* source) { DteRepository().append(source); }

void Dte::Leave(VyrParamDs* source) {
  for (std::size_t i = 0; i < DteRepository().entries(); ++i)
    if (SourceAt(i) == source) {
      DteRepository().removeAt(i);
      return;
    }
}

void Dte::Init() {
  DteRepository().clear();
  TheDteState().inTransaction = 0;
}

void Dte::End() {
  ReleaseAllFailed();
  DteRepository().clear();
}

VyrParamDs* Dte::GetDsByName(const Dstring& header) {
  for (std::size_t i = 0; i < DteRepository().entries(); ++i)
    if (SourceAt(i)->GetProgramHeader() == header) return SourceAt(i);
  return nullptr;
}

VyrParamDs* Dte::AllocDsByName(const Dstring& header, unsigned subCmd) {
  LorvoDebug trace("Dte::AllocDsByName ", "ur,dte,dte_registration");
  if (trace.Active()) trace.o("(%s\n", header.c_str());
  const Dstring name = header[0] == ':' ? header : ":" + header;
  if (VyrParamDs* source = GetDsByName(name)) {
    source->Use();
    return source;
  }
  auto* source = new VyrParamDs;
  source->SetProgramHeader(name);
  source->SetSubCmdEnabled(subCmd);
  return source;
}

void Dte::FreeDs(VyrParamDs* source) {
  LorvoDebug trace("Dte::FreeDs ", "ur,dte,dte_registration");
  if (trace.Active()) trace.o("(%s\n", source->GetProgramHeader().c_str());
  if (source->IsFailed() != 0 && source->NumRefs() == 1 && source->GetReleasePending() == 0) {
    source->SetReleasePending();
    return;
  }
  source->Release();
}

int Dte::RegisterView(const Dstring& header, VyrDsView* view, ConditionList& conditions, unsigned subCmd) {
  LorvoDebug trace("Dte::RegisterView ", "ur,dte,dte_registration");
  if (trace.Active()) trace.o("(%s, %p)\n", header.c_str(), static_cast<void*>(view));
  return AllocDsByName(header, subCmd)->RegisterView(view, conditions);
}

int Dte::RegisterView(VyrParamDs* source, VyrDsView* view, ConditionList& conditions, unsigned) {
  source->Use();
  return source->RegisterView(view, conditions);
}

int Dte::UnregisterView(const Dstring& header, VyrDsView* view, ConditionList& conditions) {
  LorvoDebug trace("Dte::UnregisterView ", "ur,dte,dte_registration");
  if (trace.Active()) trace.o("(%s, %p)\n", header.c_str(), static_cast<void*>(view));
  VyrParamDs* source = GetDsByName(header);
  if (source == nullptr) return ViewNotRegistered(conditions);
  return UnregisterView(source, view, conditions);
}

int Dte::UnregisterView(VyrParamDs* source, VyrDsView* view, ConditionList& conditions) {
  const unsigned long views = source->NumViews();
  const int result = source->UnregisterView(view, conditions);
  // A view that was not registered holds no use of the source.
  if (source->NumViews() == views) return result;
  FreeDs(source);
  if (IsFailed() == 0) ClearErrorManager();
  return result;
}

void Dte::RegisterProc(const Dstring& header, DsNfyProc proc, void* client, unsigned subCmd) {
  LorvoDebug trace("Dte::RegisterProc ", "ur,dte,dte_registration");
  if (trace.Active()) trace.o("(%s, %p, %p)\n", header.c_str(), reinterpret_cast<void*>(proc), client);
  AllocDsByName(header, subCmd)->VyrDs::RegisterProc(proc, client);
}

void Dte::RegisterProc(VyrParamDs* source, DsNfyProc proc, void* client, unsigned) {
  source->Use();
  source->VyrDs::RegisterProc(proc, client);
}

void Dte::UnregisterProc(const Dstring& header, DsNfyProc proc, void* client) {
  LorvoDebug trace("Dte::UnregisterProc ", "ur,dte,dte_registration");
  if (trace.Active()) trace.o("(%s, %p, %p)\n", header.c_str(), reinterpret_cast<void*>(proc), client);
  if (VyrParamDs* source = GetDsByName(header)) UnregisterProc(source, proc, client);
}

void Dte::UnregisterProc(VyrParamDs* source, DsNfyProc proc, void* client) {
  const unsigned long views = source->NumViews();
  source->VyrDs::UnregisterProc(proc, client);
  if (source->NumViews() == views) return;
  FreeDs(source);
  if (IsFailed() == 0) ClearErrorManager();
}

int Dte::UpdateDsByName(const Dstring& header, ConditionList& conditions) {
  VyrParamDs* source = GetDsByName(header);
  return source == nullptr ? 0 : source->Update(conditions, 1);
}

int Dte::Update(ConditionList& conditions) {
  FWBlocker blocker("Dte::Update", conditions);
  if (int result = blocker.Block()) return result;
  for (VyrParamDs* source : RepositorySources())
    if (InRepository(source)) source->Update(conditions, 1);
  return 0;
}

int Dte::ResetEngine(ConditionList& conditions) {
  FWBlocker blocker("Dte::ResetEngine", conditions);
  int result = blocker.Block();
  if (result == 0) {
    for (VyrParamDs* source : RepositorySources()) {
      if (!InRepository(source)) continue;
      source->SetFailed(0);
      result = source->Update(conditions, 1);
      if (result != 0) break;
    }
  }
  ClearErrorManager();
  TheDteState().cmds = "";
  return result;
}

void Dte::ReleaseAllFailed() {
  bool again = true;
  while (again) {
    again = false;
    for (std::size_t i = 0; i < DteRepository().entries(); ++i) {
      VyrParamDs* source = SourceAt(i);
      source->SetFailed(0);
      if (source->GetReleasePending() != 0) {
        // Only the use that FreeDs kept goes: a user who took the source again keeps it.
        source->ClearReleasePending();
        source->Release();
        again = true;
        break;
      }
    }
  }
}

unsigned Dte::IsFailed() {
  for (std::size_t i = 0; i < DteRepository().entries(); ++i)
    if (SourceAt(i)->IsFailed() != 0) return 1;
  return 0;
}

void Dte::StartTransaction() { TheDteState().inTransaction = 1; }

int Dte::EndTransaction(ConditionList& conditions) {
  TheDteState().inTransaction = 0;
  return Write(nullptr, conditions);
}

int Dte::SendCmd(const Dstring& command, ConditionList& conditions) {
  Dstring& cmds = TheDteState().cmds;
  if (cmds.length() != 0) cmds += ";";
  cmds += command;
  if (TheDteState().inTransaction != 0) return 0;
  return Write(nullptr, conditions);
}
