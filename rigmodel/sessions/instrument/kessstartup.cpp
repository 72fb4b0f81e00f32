// kessstartup.cpp - the instrument application's start-up, in its fixed order
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "kess_language.h"
#include "rigmodel/dirtyflaglist.h"
#include "rigmodel/kessadmstorcl.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/vyrinstkess.h"
#include "sessions/settings/storerecallcodes.h"
#include "settingsdb/kessdbinterface.h"

// The first step that gives 2 or more ends the start-up with its result; the meta application
// then destroys the application, which gives the system back. A settings database that cannot
// serve the system fails the start-up before anything is allocated.
ExState VyrInstKess::Startup(int client, const Dstring& handle, const Dstring&,
                             const Dstring& systemName, int* stateWord,
                             ConditionList& conditions) {
  *stateWord = 0;
  ExState worst = database_->InitDsrIntf(systemName, conditions);
  if (worst >= 2) return worst;
  worst = std::max(worst, AllocateSystem(systemName, database_.get(), conditions));
  if (worst >= 2) return worst;
  worst = std::max(worst, RegisterHandleAndTree(client, handle, kess_language, conditions));
  if (worst >= 2) return worst;
  InitCommandContext();
  KessAdmTransActionHdlg::SetSettingName(kUntitledSetting);
  worst = std::max(worst, StartHandlers(client, handle, conditions));
  if (worst < 2) {
    worst = std::max(worst, SetUpDefaultMuxPort(handle, conditions));
    if (worst < 2) worst = std::max(worst, SetUpDefaultDemuxPort(handle, conditions));
  }
  if (worst < 2) {
    worst = std::max(worst, CollectR2338Connectors(handle, conditions));
    if (worst < 2) worst = std::max(worst, CollectR2336Connectors(handle, conditions));
  }
  return worst;
}

// The configuration, the sequence parser and the deskew handler must start; the diagnosis's
// result is kept, but the untitled folder, the dirty-flag list and the hooks follow anyway.
ExState VyrInstKess::StartHandlers(int client, const Dstring& handle, ConditionList& conditions) {
  using G = KessHandlerGroup;
  ExState worst = 0;
  for (G group : {G::Configuration, G::Sequences, G::Deskew, G::Diagnostics}) {
    if (Attached(group) == nullptr) continue;
    worst = std::max(worst, Attached(group)->StartUp(handle, conditions));
    if (worst >= 2 && group != G::Diagnostics) return worst;
  }
  // The scheme starts empty, with every pin free of a terminal.
  if (Attached(G::Scheme) != nullptr)
    worst = std::max(worst, Attached(G::Scheme)->RegisterScpiStrings(handle, conditions));
  storeRecall_->RemoveAllObjects(kUntitledSetting);
  if (dirtyFlags_ != nullptr) {
    KessCommandContext& context = *KessAdmTransActionHdlg::Current();
    dirtyFlags_->Init(client, handle, context.configuration, context.schemeHandler, GetParser(),
                      context.sequenceParser);
    for (G group : {G::Sequences, G::Configuration})
      if (Attached(group) != nullptr) Attached(group)->SetDirtyFlagList(dirtyFlags_);
  }
  RegisterStoreRecallHandlers();
  return worst;
}

void VyrInstKess::RegisterStoreRecallHandlers() {
  using G = KessHandlerGroup;
  for (G group : {G::Configuration, G::SegmentEditor, G::Scheme, G::Firmware, G::Sequences,
                  G::Deskew, G::Diagnostics})
    storeRecall_->RegisterHandler(Attached(group));
}
