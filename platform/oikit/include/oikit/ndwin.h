// ndwin.h - the kit's top-level window: surface, modal processing, handlers by widget name
#pragma once
#include <memory>
#include <set>
#include <string>

#include "oikit/ndwgt.h"

namespace display {
class Surface;
enum class SurfaceRole;
}  // namespace display

// Decoration bits of a window.
namespace nd_decor {
constexpr int kTitle = 0x01;
constexpr int kClose = 0x02;
constexpr int kMinimize = 0x04;
constexpr int kResize = 0x08;
constexpr int kMaximize = 0x10;
}  // namespace nd_decor

// Window states.
namespace nd_winstate {
constexpr int kNormal = 0;
constexpr int kMaximized = 2;
constexpr int kIconified = 3;
}  // namespace nd_winstate

// A top-level window, or a child window of an MDI area (oikit/ndmdi.h) that draws inside
// it without a surface of its own. A top-level window's box origin is its place on the screen;
// its components use window coordinates. Init opens the surface of the backend in the window's
// role (display::SurfaceRole): a window with a parent is a child and has none; one given a role
// (SetRole) has that; otherwise a window run modally, or opened while a main frame shows, is a
// dialog over its owner, and the first other one a frame. Process runs it modally until
// Terminate or EndModal, Terminate closes it.
//   NDWin win("demo", "MainWin");
//   win.SetWgtNfyHandler("PButGo", 150, HitPButGo, &state);
//   win.Init();
//   win.Show();
class NDWin : public NDPanel {
public:
  NDWin();
  NDWin(const char* module, const char* name);
  ~NDWin() override;
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  static NDPFld OiFields[];

  void Init() override;
  // Also moves and sizes the window's surface.
  void SetBox(const NDRect16* box) override;
  void Show();
  void SetLabel(const char* label);
  int GetDecorations() const { return mDecor; }
  void SetDecorations(int decor) { mDecor = short(decor); }
  int GetState() const { return mState; }
  void SetState(int state) { mState = state; }
  // The box a maximised or iconified child window goes back to.
  const NDRect16& GetRestoreBox() const { return mRestoreBox; }
  void SetRestoreBox(const NDRect16& box) { mRestoreBox = box; }
  int GetId() const { return mId; }
  display::Surface* GetSurface() const { return mSurface.get(); }
  // Gives the window its desktop role and owner before Init (a null owner: the kit's choice).
  void SetRole(display::SurfaceRole role, NDWin* owner = nullptr);
  display::SurfaceRole GetRole() const;
  // The desktop moved or sized the window: the kit lays it out at the box without moving the
  // surface back.
  void FollowDesktop(const NDRect16& box);

  // Binds proc with client data to notification nfy of the widget at a dotted path; 0
  // (and a kit error report naming the window and widget) when there is no such widget.
  int SetWgtNfyHandler(const char* wgtPath, int nfy, NDNfyProc proc, void* clientData);

  // Runs the window modally; returns the result given to EndModal, null after Terminate.
  void* Process();
  void EndModal(void* result);
  int IsProcessing() const { return mModal; }
  // Closes the window: its surface goes, a modal run ends with null.
  void Terminate();
  int IsTerminated() const { return mTerminated; }
  // Request 2 is the close request: while registered, a close request sends NfyRequest(2)
  // instead of closing; each registration serves one request.
  void RegisterForRequest(int request);
  int IsRegisteredForRequest(int request) const { return mRequests.count(request) ? 1 : 0; }
  virtual void NfyRequest(int) {}
  virtual void NfyTerminate() {}
  // The user moves or sizes the window to the proposed box; a child of an MDI area is placed
  // there with its title inside the area.
  virtual void NfyConfiguring(NDRect16& proposed);

  // Per-window alarms: NfyAlarm(id) after ms milliseconds, once.
  void StartAlarm(int id, long ms);
  void StopAlarm(int id);
  virtual void NfyAlarm(int) {}

  void NfyRedraw(display::Canvas& canvas) override;
  // Redraws the window on its surface now.
  void Redraw();
  void SetFocusWgt(NDWgt* wgt);
  NDWgt* GetWinFocus() const { return mFocus; }
  // The kit calls these when a widget (with the widgets it holds) goes away or the window
  // needs painting.
  void ForgetWgt(NDWgt* wgt);
  void MarkDirty() { mDirty = 1; }
  int IsDirty() const { return mDirty; }
  void Close();

protected:
  NDWin(NDRClas* klass, const NDResConstruct* construct);

private:
  void Register();
  void OpenSurface();
  short mDecor = nd_decor::kTitle | nd_decor::kClose;
  int mState = nd_winstate::kNormal;
  NDRect16 mRestoreBox;
  int mId = 0;
  int mModal = 0;
  int mEndModal = 0;
  void* mModalResult = nullptr;
  int mTerminated = 0;
  int mDirty = 1;
  NDWgt* mFocus = nullptr;
  std::set<int> mRequests;
  int mRole = -1;  // a display::SurfaceRole once given or chosen
  NDWin* mOwner = nullptr;
  std::unique_ptr<display::Surface> mSurface;
};
