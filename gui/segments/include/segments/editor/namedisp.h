// namedisp.h - the name label of a grid: shows the segment's name (set by the grid) and selects
// the whole segment when clicked, on the label or on its tip
#pragma once

#include "containers/rwcollectable.h"
#include "panelcore/vyrtextlabel.h"

class ConditionList;
class GridManager;

class NameDisp : public VyrKitClass<NameDisp, VyrTextLabel>, public RWCollectable {
  friend class VyrKitClass<NameDisp, VyrTextLabel>;

public:
  NameDisp();
  static void CppRegister();
  static NDPFld OiFields[];

  GridManager* GetManager() const;
  int HookOn(long block, long port, ConditionList& conditions);
  long GetBlock() const { return mBlock; }
  long GetPort() const { return mPort; }

  void NfyMouseClick(NDEventRec* event) override;
  void NfyTipMouseClick() override;

protected:
  NameDisp(NDRClas* klass, const NDResConstruct* construct);

private:
  void SelectSegment();

  long mBlock = 0;
  long mPort = 0;
};
