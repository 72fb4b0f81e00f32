// opticlevels.cpp - the parameter editor's optical input: the pages of the front end's species,
// the power measurement and the dark-level calibration; the optical output's measurement method
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndnbook.h"
#include "oikit/ndresources.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/dte.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrparamds.h"
#include "panelcore/vyrparfield.h"

namespace {

bool IsElectricalPage(const NDPanel& page) {
  const Dstring label = page.GetLabel();
  return label == "Levels" || label == "Extras";
}

// The page panels of the notebook in their order: its pages once it has made them, else the
// panels the layout gave it.
std::vector<NDPanel*> PagePanels(const NDNBook& book) {
  std::vector<NDPanel*> panels;
  if (book.GetPageCount() > 0) {
    for (int p = 0; p < book.GetPageCount(); ++p) panels.push_back(book.GetPage(p));
  } else {
    for (int w = 0; w < book.GetWgtCount(); ++w)
      if (book.GetWgt(w)->IsPanel()) panels.push_back(static_cast<NDPanel*>(book.GetWgt(w)));
  }
  return panels;
}

// A program header without its last component (":OUTP:OPT:POW:AVER" gives ":OUTP:OPT:POW").
std::string WithoutLast(const std::string& header) {
  const std::string::size_type colon = header.rfind(':');
  return colon == std::string::npos ? std::string() : header.substr(0, colon);
}

// The command names of the two power editors and their labels for a measurement method; the
// second editor's old name tells whether it sits one level up, on the extinction ratio.
struct OpticBinding {
  std::string value1, value2;
  const char* label1;
  const char* label2;
};

OpticBinding OpticBindingFor(const Dstring& method, const std::string& old1, const std::string& old2) {
  const bool ratio = old2.size() >= 5 && old2.compare(old2.size() - 5, 5, ":ERAT") == 0;
  const std::string base2 = WithoutLast(old2);
  if (method == "AVER_ERAT")
    return {WithoutLast(old1) + ":AVER", (ratio ? base2 : WithoutLast(base2)) + ":ERAT", "StrRAveragePower",
            "StrRExtinctionRatio"};
  const std::string power2 = base2 + (ratio ? ":POW" : "");
  if (method == "AVER_MAMP")
    return {WithoutLast(old1) + ":AVER", power2 + ":MAMP", "StrRAveragePower", "StrRModulationAmplitude"};
  return {WithoutLast(old1) + ":HIGH", power2 + ":LOW", "StrRHighPower", "StrRLowPower"};
}

}  // namespace

void ParameditParamEdWin::RemoveNBookPanel(NDPanel* panel) {
  for (int p = 0; p < mNBook->GetPageCount(); ++p)
    if (mNBook->GetPage(p) == panel) {
      mNBook->RemovePage(p);
      delete panel;
      return;
    }
  mNBook->RemoveWgt(panel);
  delete panel;
}

int ParameditParamEdWin::ArrangeSpeciesPages(ConditionList& conditions) {
  NDWgt* title = FindWgt("TAreaOpticLevels");
  if (title == nullptr || mNBook == nullptr) return 0;
  title->SetLabel(mRecord->GetPageLabel().c_str());
  const std::vector<NDPanel*> panels = PagePanels(*mNBook);
  if (mRecord->GetSpecies() == CONN_OPTICAL) {
    for (NDPanel* panel : panels)
      if (IsElectricalPage(*panel)) RemoveNBookPanel(panel);
    return 0;
  }
  if (mRecord->GetSpecies() == CONN_ELECTRICAL) {
    if (panels.size() > 2) RemoveNBookPanel(panels[2]);
    return 0;
  }
  Dstring state;
  if (int result = FrontdeskInst::Call(Dstring(mInfo->GetCmdPath().data()) + ":SPEC:STAT?", state, conditions))
    return result;
  const bool electrical = state == "ELEC";
  for (int p = mNBook->GetPageCount() - 1; p >= 0; --p) {
    const Dstring label = mNBook->GetPage(p)->GetLabel();
    if (IsElectricalPage(*mNBook->GetPage(p))) mNBook->EnablePage(p, electrical ? 1 : 0);
    if (label == "Optic Levels") mNBook->EnablePage(p, electrical ? 0 : 1);
  }
  return 0;
}

void ParameditParamEdWin::HitPButOpticMeasure() {
  NDWaitCursor wait;
  ConditionList conditions;
  const int result = Dte::SendCmd(Dstring(mInfo->GetCmdPath().data()) + ":INP:OPT:MEAS", conditions);
  panelcore::ShowFailure(conditions, result);
}

void ParameditParamEdWin::HitPButOpticDLCalibrate() {
  if (NDAlrtW::ShowWarning(NDStrR::Load("paramedit", "StrRDarkLevelCalMsg").c_str()) != nd_answer::kOK) return;
  NDWaitCursor wait;
  ConditionList conditions;
  Dstring answer;
  const int result = FrontdeskInst::Call(Dstring(mInfo->GetCmdPath().data()) + ":INP:OPT:DLC", answer, conditions);
  panelcore::ShowFailure(conditions, result);
}

int ParameditParamEdWin::NfyOpticMethodUpdated(ConditionList& conditions) {
  VyrParamDs* source = Dte::GetDsByName(BoundHeader(FindWgt("VyrDsCBoxOpticMethod")));
  if (source == nullptr) return 0;
  Dstring method;
  const int result = source->QueryStrValue(method, conditions);
  if (result != 0) return result;
  auto* value1 = dynamic_cast<VyrParEd*>(FindWgt("VyrParEdOpticValue1"));
  auto* value2 = dynamic_cast<VyrParEd*>(FindWgt("VyrParEdOpticValue2"));
  const OpticBinding binding = OpticBindingFor(method, value1 ? value1->GetDsCmdName() : "",
                                               value2 ? value2->GetDsCmdName() : "");
  if (NDWgt* label = FindWgt("TAreaOpticValue1")) label->SetLabel(NDStrR::Load("paramedit", binding.label1).c_str());
  if (NDWgt* label = FindWgt("TAreaOpticValue2")) label->SetLabel(NDStrR::Load("paramedit", binding.label2).c_str());
  // A re-binding the instrument refuses leaves its conditions; the method read stands.
  if (value1 != nullptr) value1->SetDsCmdName(binding.value1.c_str(), conditions);
  if (value2 != nullptr) value2->SetDsCmdName(binding.value2.c_str(), conditions);
  ShowWgt("VyrDsCBoxOpticExtRatioUnit", method == "AVER_ERAT");
  return result;
}

int ParameditParamEdWin::_NfyOpticMethodUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->NfyOpticMethodUpdated(conditions);
}
