// clockmodule.h - the pictures of clock modules: the title and four system parameter buttons
#pragma once

#include "configviews/vyrmodule.h"

struct ConnectorModel;
class VyrSystemParameters;

class VyrClockModule : public VyrModule {
public:
  // The buttons of the picture's layout, in the order of the parameter editor's start pages.
  static constexpr const char* kButtons[4] = {"PButCentralRes", "PButClockRef", "PButExternIn", "PButTrigOut"};

  void NfyInit() override;
  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;
  VyrSystemParameters* GetButton(int index) const { return mButtons[index]; }
  virtual const ConnectorModel& Model() const = 0;

protected:
  using VyrModule::VyrModule;

private:
  VyrSystemParameters* mButtons[4] = {};
};
