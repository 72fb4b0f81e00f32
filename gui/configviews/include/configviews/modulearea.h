// modulearea.h - the module area of the connection window: one picture per module of the
// instrument, stacked in one column, rebuilt on every change of the connection scheme
#pragma once

#include "oikit/ndspanl.h"
#include "panelcore/vyrkitclass.h"

class ConditionList;
class Dstring;
class VyrModule;

class ModuleArea : public VyrKitClass<ModuleArea, NDSPanl> {
  friend class VyrKitClass<ModuleArea, NDSPanl>;

public:
  ModuleArea();
  ~ModuleArea() override;
  static void CppRegister();
  static NDPFld OiFields[];

  // Asks the instrument for its modules and builds their pictures; 0 or the first failure.
  int GetModules(ConditionList& conditions);
  VyrModule** GetModules(unsigned long& count) const {
    count = mModuleCount;
    return mModules;
  }
  // Stacks the pictures at x 5, 5 apart, and sets the scroll height (the kit's, over which
  // the area scrolls and a press on its background drags it).
  void PositionModules();
  void ShowConnection(unsigned long clockGroup, unsigned long module, unsigned long connector, unsigned int show);

  virtual unsigned long NfyGetMenuItemState(unsigned short item);
  virtual unsigned NfyItemHit(unsigned short item);
  virtual int NfyPortInfo(unsigned long kinds, ConditionList& conditions);
  static int _NfyPortInfo(void* area, unsigned long kinds, ConditionList& conditions);

  void NfyInit() override;
  void NfyEnd() override;
  void NfyReset() override;

protected:
  ModuleArea(NDRClas* klass, const NDResConstruct* construct);

private:
  void RemovePictures();

  VyrModule** mModules = nullptr;
  unsigned long mModuleCount = 0;
};

// The picture class of a module by its TYPE? answer, compared whole (quotes included);
// "ModuleUnknown" for any other answer.
const char* ModulePictureClass(const Dstring& typeAnswer);

// The port notices that rebuild the module area.
constexpr unsigned long kModuleAreaPortEvents = 0x399F;
