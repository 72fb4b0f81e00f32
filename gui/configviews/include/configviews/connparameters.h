// connparameters.h - the parameter areas of a module picture: the text of one connector, and the
// buttons of a clock group's system settings; the menu command 299 opens the parameter editor
#pragma once

#include "panelcore/vyrwgt.h"

class Dstring;
class NDWgt;

// The menu command that opens the editor of the focused element.
constexpr unsigned short kParameterItem = 299;

// Which open parameter editor a request brings up instead of opening one.
enum class EditorReuse {
  SameResource,  // the one with equal instance information
  SameType,      // the last one of the resource type, whatever it shows, turned to the start page
};
// Opens (or brings up) the parameter editor on a command path, resource type and start page;
// the GUI's window manager sets it.
using ParameterEditorOpener = int (*)(const char* commandPath, int resourceType, int startPage, EditorReuse reuse);
void SetParameterEditorOpener(ParameterEditorOpener opener);
// Opens the parameter editor (with the wait cursor); the caller holds the firmware block.
void OpenParameterEditor(const char* commandPath, int resourceType, int startPage,
                         EditorReuse reuse = EditorReuse::SameResource);
// Opens the editor under the block of the caller's scope; the command counts as handled (1) also
// when the block fails.
unsigned int OpenEditor(const char* scope, const Dstring& path, int resourceType, int startPage,
                        EditorReuse reuse = EditorReuse::SameResource);

class VyrConnParameters : public VyrKitClass<VyrConnParameters, VyrTArea> {
  friend class VyrKitClass<VyrConnParameters, VyrTArea>;

public:
  VyrConnParameters();
  ~VyrConnParameters() override;
  static void CppRegister();
  static NDPFld OiFields[];

  void SetClockGroup(int group) { mClockGroup = short(group); }
  int GetClockGroup() const { return mClockGroup; }
  void SetModule(int module) { mModule = short(module); }
  int GetModule() const { return mModule; }
  void SetConn(int connector) { mConn = short(connector); }
  int GetConn() const { return mConn; }

  // Lays the marker "ModuleArea"."ShowConnectWgt" over the area (show 1) or takes it away.
  void ShowConnection(unsigned int show);
  NDWgt* GetConnectionMarker() const { return mMarker; }

  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;
  void NfyInit() override;
  void NfyEnd() override;

protected:
  VyrConnParameters(NDRClas* klass, const NDResConstruct* construct);

private:
  short mClockGroup = 0;
  short mModule = 0;
  short mConn = 0;
  NDWgt* mMarker = nullptr;
  bool mOwnMenu = false;
};

class VyrSystemParameters : public VyrKitClass<VyrSystemParameters, VyrTArea> {
  friend class VyrKitClass<VyrSystemParameters, VyrTArea>;

public:
  VyrSystemParameters();
  static void CppRegister();
  static NDPFld OiFields[];

  void SetClockGroup(int group) { mClockGroup = short(group); }
  int GetClockGroup() const { return mClockGroup; }
  void SetStartPage(int page) { mStartPage = short(page); }
  int GetStartPage() const { return mStartPage; }

  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;

protected:
  VyrSystemParameters(NDRClas* klass, const NDResConstruct* construct);

private:
  short mClockGroup = 0;
  short mStartPage = 0;
};

// The state of the parameter command 299 on every parameter area: enabled; 0 for other items.
unsigned long ParameterItemState(unsigned short item);
