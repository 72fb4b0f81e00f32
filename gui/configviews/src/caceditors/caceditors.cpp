// caceditors.cpp - the output combination editor (its button groups, which buttons a module's
// front ends allow) and the channel configuration editor (one or two front ends)
#include "../schemedialogs/dialogsupport.h"
#include "basetypes/conditionlist.h"
#include "configviews/cacedit.h"
#include "configviews/cacpan.h"
#include "configviews/frontendconnector.h"
#include "oikit/ndwidgets.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"

namespace {

constexpr char kRBut2Off[] = "PanelCh2.RBut2Off";
constexpr char kRBut2D2[] = "PanelCh2.RBut2D2";
constexpr char kRBut2A2[] = "PanelCh2.RBut2A2";
constexpr char kRBut4Off[] = "PanelCh4.RBut4Off";
constexpr char kRBut4D2[] = "PanelCh4.RBut4D2";
constexpr char kRBut4D4[] = "PanelCh4.RBut4D4";
constexpr char kRBut4A2[] = "PanelCh4.RBut4A2";
constexpr char kFrontend2[] = "PanelOperationMode.PanelFrontend2";
constexpr char kDifferential1[] = "PanelOperationMode.PanelFrontend1.RButDifferential1";
constexpr char kSingleEnded1[] = "PanelOperationMode.PanelFrontend1.RButSingleEnded1";
constexpr char kDifferential2[] = "PanelOperationMode.PanelFrontend2.RButDifferential2";
constexpr char kSingleEnded2[] = "PanelOperationMode.PanelFrontend2.RButSingleEnded2";

constexpr unsigned long kChannelConfigurationChanged = 0x1000;

bool CanAdd(const CacRecord& record) {
  return record.frontend == "\"R2393A\"" || record.frontend == "\"R23IO_STIM\"";
}

bool IsAnalyzer(const CacRecord& record) { return record.frontendType == FETypeAnalyzer; }

int Bottom(const NDWgt* wgt) { return wgt != nullptr ? wgt->GetBox().ori.y + wgt->GetBox().ext.y : 0; }

template <class Editor>
unsigned RunEditor(unsigned long clockGroup, unsigned long module) {
  Editor editor(clockGroup, module);
  editor.Init();
  editor.Show();
  editor.Process();
  editor.Terminate();
  return 0;
}

}  // namespace

// The output combination editor

CacEditorCacEdit::CacEditorCacEdit(unsigned long clockGroup, unsigned long module)
    : CacEditorWin("CacEdit", clockGroup, module, port_event::kOutputCoupling) {}

unsigned CacEditorCacEdit::LoadProcess(unsigned long clockGroup, unsigned long module) {
  return RunEditor<CacEditorCacEdit>(clockGroup, module);
}

int CacEditorCacEdit::IconKind(const CacRecord& record) const {
  if (!record.HasFrontend()) return FECNone;
  const bool generator = record.frontendType == FETypeGenerator;
  if (!generator && !IsAnalyzer(record)) return -1;
  switch (record.frontendConns) {
    case FEConnsS1: return generator ? FECGenNorm : FECAnaNorm;
    case FEConnsD1: return generator ? FECGenAux : FECAnaAux;
    case FEConnsD2: return generator ? FECGenMain : FECAnaMain;
    case FEConnsOther: break;
  }
  return -1;
}

void CacEditorCacEdit::DisableButtons() {
  const CacRecords& records = GetPanel()->GetRecords();
  const auto last = [&](unsigned long channel) -> const CacRecord& { return records[records.GetChannConn(channel)]; };
  const auto disable = [&](std::initializer_list<const char*> names) {
    for (const char* name : names)
      if (NDWgt* button = GetNamedWgt(name)) button->Disable();
  };
  for (unsigned long i = 0; i < records.GetNumConns(); ++i) {
    const CacRecord& record = records[i];
    if (record.channel == 1) {
      if (!CanAdd(record)) disable({kRBut2A2});
      if (IsAnalyzer(record) || !record.HasFrontend() || IsAnalyzer(last(0))) disable({kRBut2Off, kRBut2D2, kRBut2A2});
    } else if (record.channel == 3) {
      if (!CanAdd(record)) disable({kRBut4A2});
      if (!record.IsGenerator() || IsAnalyzer(last(2))) disable({kRBut4Off, kRBut4D2, kRBut4A2, kRBut4D4});
      if (IsAnalyzer(last(1)) || IsAnalyzer(last(0))) disable({kRBut4D4});
    }
  }
}

void CacEditorCacEdit::NfyInit() {
  NDWin::NfyInit();
  ConditionList conditions;
  FWBlocker blocker("CacEditorCacEdit::NfyInit", conditions);
  if (blocker.Block() != 0 || !CreatePanel(ChanConfOutputCombination, conditions)) return;
  DisableButtons();
  const CacRecords& records = GetPanel()->GetRecords();
  const unsigned long second = records.GetChannConn(1);
  if (records[second].IsGenerator() && !BindButtons(second, {kRBut2Off, kRBut2D2, kRBut2A2}, conditions)) return;
  int top = Bottom(GetNamedWgt("PanelCh2"));
  if (records.GetNumChannels() > 3) {
    const unsigned long fourth = records.GetChannConn(3);
    if (records[fourth].IsGenerator()) BindButtons(fourth, {kRBut4Off, kRBut4D2, kRBut4A2, kRBut4D4}, conditions);
    top = Bottom(GetNamedWgt("PanelCh4"));
  } else {
    for (const char* name : {"PanelCh4", "TAreaCh4"})
      if (NDWgt* wgt = GetNamedWgt(name)) wgt->Hide();
  }
  LayOut(top);
}

// The channel configuration editor

CacEditorComcEdit::CacEditorComcEdit(unsigned long clockGroup, unsigned long module)
    : CacEditorWin("ComcEdit", clockGroup, module, kChannelConfigurationChanged) {}

int CacEditorComcEdit::IconKind(const CacRecord& record) const { return record.HasFrontend() ? FECGenNorm : FECNone; }

void CacEditorComcEdit::NfyInit() {
  NDWin::NfyInit();
  ConditionList conditions;
  FWBlocker blocker("CacEditorComcEdit::NfyInit", conditions);
  if (blocker.Block() != 0 || !CreatePanel(ChanConfChannel, conditions)) return;
  const CacRecords& records = GetPanel()->GetRecords();
  if (!BindButtons(records.GetChannConn(0), {kDifferential1, kSingleEnded1}, conditions)) return;
  bool bound = true;
  if (records.GetNumConns() > 3) {
    bound = BindButtons(records.GetChannConn(1), {kDifferential2, kSingleEnded2}, conditions);
  } else {
    for (const char* name : {kFrontend2, kDifferential2, kSingleEnded2})
      if (NDWgt* wgt = GetNamedWgt(name)) wgt->Hide();
    NDWgt* mode = GetNamedWgt("PanelOperationMode");
    const NDWgt* frontend2 = GetNamedWgt(kFrontend2);
    if (mode != nullptr && frontend2 != nullptr) {
      NDRect16 box = mode->GetBox();
      box.ext.y = std::int16_t(box.ori.y + frontend2->GetBox().ori.y);
      mode->SetBox(&box);
    }
  }
  if (bound) LayOut(Bottom(GetNamedWgt("PanelOperationMode")));
}

int OpenCombinationEditor(CHANCONFMODE configuration, unsigned long clockGroup, unsigned long module) {
  if (configuration == ChanConfOutputCombination) return int(CacEditorCacEdit::LoadProcess(clockGroup, module));
  return int(RunEditor<CacEditorComcEdit>(clockGroup, module));
}
