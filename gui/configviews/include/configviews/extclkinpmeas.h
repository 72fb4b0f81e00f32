// extclkinpmeas.h - the button that follows the external clock inputs of the system's modules
// and enables the reference-input page's measure button ("RefInp.PanelSource.PButMeasure" of its
// owner window, wherever the layout nests "RefInp") only while the instrument does not check
// parameters or the inputs take an external clock. Named "ExtClkInpMeas" in window layouts.
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "oikit/ndwidgets.h"
#include "panelcore/vyrds.h"
#include "panelcore/vyrkitclass.h"

class ConditionList;
class NDWin;

class ExtClkInpMeas : public VyrKitClass<ExtClkInpMeas, NDPBut>, public VyrDsView {
  friend class VyrKitClass<ExtClkInpMeas, NDPBut>;

public:
  ExtClkInpMeas();
  static void CppRegister();
  static NDPFld OiFields[];

  // Finds the modules with an external clock input below the prefix (":" and the handle) and
  // follows their inputs; the last registration's result.
  int SetDsBaseName(const char* prefix, ConditionList& conditions);
  void SetOwner(NDWin* owner) { mOwner = owner; }
  // Enables or disables the owner's measure button; the last read's result.
  int Refresh(ConditionList& conditions);
  const std::vector<Dstring>& GetBaseNames() const { return mBases; }

  int NfyViewRegistered(VyrDs* source, ConditionList& conditions) override;
  int NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) override;
  void NfyEnd() override;

protected:
  ExtClkInpMeas(NDRClas* klass, const NDResConstruct* construct);

private:
  int UnregisterAll(ConditionList& conditions);

  std::vector<Dstring> mBases;
  NDWin* mOwner = nullptr;
};
