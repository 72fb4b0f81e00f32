// opticlevels.cpp - the parameter editor's optical input: the pages of the front end's species,
// the power measurement and the dark-level calibration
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
