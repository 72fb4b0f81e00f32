// schemearea.h - the connection scheme area of the connection window: one panel per scheme of
// the device under test, rebuilt from the instrument on every change of ports or terminals
#pragma once

#include <vector>

#include "oikit/ndspanl.h"
#include "panelcore/vyrwgt.h"

class ConditionList;
class ModuleArea;
class PortArea;
class Scheme;

// Menu commands of the scheme's popup menus and of the connection window.
namespace scheme_item {
constexpr unsigned short kAdd = 220;
constexpr unsigned short kDelete = 221;
constexpr unsigned short kConnect = 230;
constexpr unsigned short kDisconnect = 231;
constexpr unsigned short kMove = 232;
constexpr unsigned short kRename = 233;
constexpr unsigned short kParameters = 299;
constexpr unsigned short kAddInputPort = 2201;
constexpr unsigned short kAddOutputPort = 2202;
}  // namespace scheme_item

// Item states of the popup menus: shown greyed, shown enabled, hidden.
namespace scheme_state {
constexpr unsigned long kGrey = 17;
constexpr unsigned long kEnabled = 18;
constexpr unsigned long kHidden = 33;
}  // namespace scheme_state

// The port notices that rebuild the scheme.
constexpr unsigned long kSchemeAreaPortEvents = 2559;

class SchemeArea : public VyrKitClass<SchemeArea, NDSPanl> {
  friend class VyrKitClass<SchemeArea, NDSPanl>;

public:
  SchemeArea();
  ~SchemeArea() override;
  // Registers the scheme editor's seventeen classes.
  static void CppRegister();
  static NDPFld OiFields[];

  int GetSchemes(ConditionList& conditions);
  const std::vector<Scheme*>& GetSchemeList() const { return mSchemes; }
  // The module area beside this area in its window; null when there is none.
  ModuleArea* GetModuleArea() const;
  // The content's extent in the area (origin x and the width and height from the origin).
  short GetContentOriX() const { return mContentOriX; }
  short GetContentWidth() const { return mContentWidth; }
  short GetContentHeight() const { return mContentHeight; }
  short GetScrollX() const { return mScrollX; }
  short GetScrollY() const { return mScrollY; }
  void ScrollTo(short x, short y);
  // Keeps the content's right end at the right edge of the view.
  void AdjustScheme();

  short mSchemeOriX = 5, mSchemeOriY = 5, mSchemeDeltaY = 10;
  short mPortAreaOriX = 5, mPortAreaOriY = 20, mPortAreaDeltaY = 5;
  short mPortOriX = 5, mPortOriY = 20, mPortDeltaY = 5;
  short mTermOriX = 10, mTermOriY = 20, mTermDeltaY = 2;
  short mConnTermDeltaX = 40;

  virtual unsigned long NfyGetMenuItemState(unsigned short item);
  virtual unsigned NfyItemHit(unsigned short item);
  virtual int NfyPortInfo(unsigned long kinds, ConditionList& conditions);
  static int _NfyPortInfo(void* area, unsigned long kinds, ConditionList& conditions);

  void NfyInit() override;
  void NfyEnd() override;
  void NfyReset() override;
  void NfyResize() override;
  // A left press that no part of the scheme took drags the view: the content follows the mouse.
  void NfyMouseClick(NDEventRec* event) override;

protected:
  SchemeArea(NDRClas* klass, const NDResConstruct* construct);

private:
  void RemoveSchemes();
  std::vector<Scheme*> mSchemes;
  short mContentOriX = 0;
  short mContentWidth = 0;
  short mContentHeight = 0;
  short mScrollX = 0;
  short mScrollY = 0;
};

// The scheme area above a widget of the scheme; null outside one.
SchemeArea* SchemeAreaOf(const NDWgt* wgt);
// Whether the instrument is stopped in its programming state, where the scheme may be edited.
bool SchemeEditable();
// Shows a failure of a user action unless another client holds the instrument (-19).
void ShowSchemeError(ConditionList& conditions, int result);

class Scheme : public VyrKitClass<Scheme, VyrPanel> {
  friend class VyrKitClass<Scheme, VyrPanel>;

public:
  Scheme();
  static void CppRegister();
  static NDPFld OiFields[];
  virtual int GetInfo(ConditionList&) { return 0; }
  virtual int GetConnection(ConditionList&) { return 0; }

protected:
  Scheme(NDRClas* klass, const NDResConstruct* construct);
};

class GeneralScheme : public VyrKitClass<GeneralScheme, Scheme> {
  friend class VyrKitClass<GeneralScheme, Scheme>;

public:
  GeneralScheme();
  static void CppRegister();
  static NDPFld OiFields[];
  int GetInfo(ConditionList& conditions) override;
  int GetConnection(ConditionList& conditions) override;
  const std::vector<PortArea*>& GetPortAreas() const { return mPortAreas; }
  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;

protected:
  GeneralScheme(NDRClas* klass, const NDResConstruct* construct);

private:
  std::vector<PortArea*> mPortAreas;
};

class UnknownScheme : public VyrKitClass<UnknownScheme, Scheme> {
  friend class VyrKitClass<UnknownScheme, Scheme>;

public:
  UnknownScheme();
  static void CppRegister();
  static NDPFld OiFields[];

protected:
  UnknownScheme(NDRClas* klass, const NDResConstruct* construct);
};

// A new object of the scheme class named, with the class defaults of its layout in the resource
// module "SchemeArea" (size, colours, popup menu, children).
template <class T>
T* NewSchemePart(const char* className);
NDRes* LoadSchemeDefaults(const char* className);
template <class T>
T* NewSchemePart(const char* className) {
  NDRes* made = LoadSchemeDefaults(className);
  if (auto* part = dynamic_cast<T*>(made)) return part;
  NDResDelete(made);
  return new T;
}
