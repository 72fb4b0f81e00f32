// muxmodule.h - the pictures of multiplexer and demultiplexer modules: the title, two parameter
// areas, a symbol icon and a label with the clock group and module numbers
#pragma once

#include "configviews/vyrmodule.h"
#include "oikit/ndwidgets.h"

// The symbol of a multiplexer or demultiplexer: an icon area with one icon per kind.
class VyrPseudofrontendConnector : public VyrKitClass<VyrPseudofrontendConnector, NDIArea> {
  friend class VyrKitClass<VyrPseudofrontendConnector, NDIArea>;

public:
  VyrPseudofrontendConnector();
  static void CppRegister();
  static NDPFld OiFields[];

  // The icon of the field named ("mIconMux" or "mIconDeMux"); null when the field is unknown.
  NDRes* GetIconField(const char* field) const;

protected:
  VyrPseudofrontendConnector(NDRClas* klass, const NDResConstruct* construct);

private:
  NDRes* mIcons[2] = {};
};

// What differs between the two kinds: the resource names and how a parameter area is bound.
struct MuxModel {
  const char* className;
  const char* firstArea;
  const char* secondArea;
  const char* iconField;
  void (*bindArea)(NDWgt* area, int clockGroup, int module, int startPage);
};

class VyrMuxModule : public VyrModule {
public:
  // Takes the two parameter areas, adds the symbol and the numbers label; asks the instrument nothing.
  int GetConns(ConditionList& conditions) override;
  void NfyInit() override;
  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;

  VyrTArea* GetArea(int index) const { return mAreas[index]; }
  VyrPseudofrontendConnector* GetSymbol() const { return mSymbol; }
  VyrTArea* GetNumbersLabel() const { return mNumbers; }
  virtual const MuxModel& Model() const = 0;

protected:
  using VyrModule::VyrModule;

private:
  VyrTArea* mAreas[2] = {};
  VyrPseudofrontendConnector* mSymbol = nullptr;
  VyrTArea* mNumbers = nullptr;
};

// Registers the multiplexer and demultiplexer pictures and their widget classes.
void RegisterMuxPictures();
