// muxparameters.h - the parameter areas of a multiplexer or demultiplexer module: the menu
// command 299 opens the parameter editor on the module's page
#pragma once

#include "panelcore/vyrwgt.h"

// What tells the two kinds apart: the kit class name, the block scope and the editor's resource type.
struct ModuleSettingsKind {
  const char* className;
  const char* scope;
  int resourceType;
};

inline constexpr ModuleSettingsKind kMuxSettings{"VyrMuxParameters", "VyrMuxParameters::NfyItemHit", 2};
inline constexpr ModuleSettingsKind kDeMuxSettings{"VyrDeMuxParameters", "VyrDeMuxParameters::NfyItemHit", 3};

template <const ModuleSettingsKind& K>
class VyrModuleSettings : public VyrKitClass<VyrModuleSettings<K>, VyrTArea> {
  friend class VyrKitClass<VyrModuleSettings<K>, VyrTArea>;
  using Kit = VyrKitClass<VyrModuleSettings<K>, VyrTArea>;

public:
  VyrModuleSettings() : VyrModuleSettings(Kit::Class(), nullptr) {}
  static void CppRegister();
  static NDPFld OiFields[];

  void SetClockGroup(int group) { mClockGroup = short(group); }
  int GetClockGroup() const { return mClockGroup; }
  void SetModule(int module) { mModule = short(module); }
  int GetModule() const { return mModule; }
  void SetStartPage(int page) { mStartPage = short(page); }
  int GetStartPage() const { return mStartPage; }

  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;

protected:
  VyrModuleSettings(NDRClas* klass, const NDResConstruct* construct) : Kit(klass, construct) {}

private:
  short mClockGroup = 0;
  short mModule = 0;
  short mStartPage = 0;
};

using VyrMuxParameters = VyrModuleSettings<kMuxSettings>;
using VyrDeMuxParameters = VyrModuleSettings<kDeMuxSettings>;

extern template class VyrModuleSettings<kMuxSettings>;
extern template class VyrModuleSettings<kDeMuxSettings>;
