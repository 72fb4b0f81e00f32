// mdichild.h - the base of the GUI's tool windows: a child window of the frame's MDI area that
// carries the descriptor under which the window registry finds and restores it
#pragma once

#include <memory>

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"
#include "panelcore/toolwindow.h"

class InstanceInfo;
class MDIParent;

// Menu item state bits a tool window or the frame answers: 1 disable, 2 enable, 4 check,
// 8 uncheck; 0 no opinion.
namespace menustate {
constexpr int kDisable = 1;
constexpr int kEnable = 2;
constexpr int kCheck = 4;
constexpr int kUncheck = 8;
}  // namespace menustate

class MDIChild : public NDWin, public ToolWindow {
public:
  // The window's signature "<module>.<window>" is its descriptor's key.
  MDIChild(const char* module, const char* name);
  ~MDIChild() override;

  virtual int NfyGetMenuItemState(unsigned short id);
  // Nonzero when the command was handled.
  virtual int NfyItemHit(unsigned short id);
  // Nonzero when the window is listed (window menu, selector, cycling).
  virtual int NfyGetWinListLabel(Dstring& label);
  virtual void NfyGetWinSignature(Dstring& signature);
  // Takes a copy of the descriptor; its box places a window that is not yet initialised.
  void SetInstanceInfo(InstanceInfo* info) override;
  InstanceInfo* GetInstanceInfo() override;
  // The user moves or sizes the window: the proposed box is kept inside sensible bounds (its
  // top edge at 4 or lower unless maximised, its size between the window's limits).
  void NfyConfiguring(NDRect16& proposed) override;
  void UpdateTBar();
  int StoreToProfile() { return 0; }
  int RestoreFromProfile() { return 0; }

  // The size limits that NfyConfiguring keeps; an axis of 0 in the maximum has no limit.
  void SetExtentLimits(NDPoint16 minimum, NDPoint16 maximum);
  const NDRect16& GetSavedBox() const { return mSavedBox; }
  void SetSavedBox(const NDRect16& box) { mSavedBox = box; }

  // The window's place in the order in which the tool windows opened (the window menu's order).
  unsigned long GetOpeningNumber() const { return mOpeningNumber; }

  static MDIParent* GetMDIParent() { return mMDIParent; }
  static void SetMDIParent(MDIParent* parent) { mMDIParent = parent; }

  // A tool window is a child of the frame's MDI area, never a window of its own: it joins the
  // area before it initialises.
  void Init() override;
  void NfyInit() override;

private:
  static MDIParent* mMDIParent;
  std::unique_ptr<InstanceInfo> mInfo;
  NDRect16 mSavedBox;
  NDPoint16 mMinExtent;
  NDPoint16 mMaxExtent;
  unsigned long mOpeningNumber = 0;
  NDPoint16 mLayoutOrigin;
};
