// qzGLDrawWindow.h - the graph area of a measurement control: an owner-drawn button taken over
// by the window, which renders the component's graph off screen and copies each frame to the
// button, draws into foreign contexts (printers, metafiles), feeds mouse, menu and tip requests
// to the graph's event context and persists the graph
#pragma once

#include <memory>
#include <string>

#include "qzModelLinkage.h"
#include "qzframework/grid/qzMsgHook.h"
#include "qzframework/persist/qzMeasurePersist.h"
#include "winlite/types.h"

class CqzGLDrawWindow;
class CqzGLDrawWindowBaseImpl;
class CqzLogger;
class CqzMeasModelBase;
namespace NqzTools {
class CqzGLDIBDeviceContext;
}
namespace winlite {
struct DRAWITEMSTRUCT;
}

// An owner-drawn child window: the reflected owner-draw request draws, the background is never
// erased (every frame paints the whole area).
class CqzOwnerDrawWindow : public CqzMsgHook {
 public:
  // The reflected WM_DRAWITEM a parent sends back to its owner-drawn child.
  static constexpr winlite::UINT kReflectedDrawItem = winlite::WM_USER + 0x1C00 + 0x002B;

  virtual bool Initialize() { return true; }
  virtual void Finalize() {}
  virtual void DrawItem(const winlite::DRAWITEMSTRUCT* item);
  // Takes over the dialog's item; false when it is missing.
  bool SubclassDlgItem(int id, winlite::HWND parent);
  winlite::HWND Handle() const { return GetHookedWindow(); }

  winlite::LRESULT WindowProc(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) override;
};

class CqzGLDrawWindow : public CqzOwnerDrawWindow,
                        public IqzMeasurePersist,
                        public NqzTools::CqzModelLinkageImpl<CqzMeasModelBase> {
 public:
  CqzGLDrawWindow();
  ~CqzGLDrawWindow() override;
  CqzGLDrawWindow(const CqzGLDrawWindow&) = delete;
  CqzGLDrawWindow& operator=(const CqzGLDrawWindow&) = delete;

  bool Initialize() override;
  void Finalize() override;
  // One frame into the item's context and rectangle; dropped while a frame is drawn.
  void DrawItem(const winlite::DRAWITEMSTRUCT* item) override;
  // One frame into a foreign context (printing, metafiles) laid out at its resolution, then the
  // graph laid out again for the window. S_OK.
  HRESULT OnGraphDraw(winlite::HDC target, const winlite::RECT& bounds);
  void Render();
  // Creates the rendering state on first need; throws E_FAIL (as a long) without a model or while
  // the model updates its lists, E_POINTER when nothing could be created.
  CqzGLDrawWindowBaseImpl* GetBaseImpl();
  // Whether the rendering state exists (its graph draws).
  bool HasBaseImpl() const { return impl_ != nullptr; }
  NqzTools::CqzGLDIBDeviceContext* GetDeviceContext();
  // The last frame as a JPEG file; false before the first frame.
  bool SaveJpeg(const char* path);

  // A byte 1 and the graph's record framed by its class tag; a byte 0 without a graph.
  HRESULT PersistSave(IStream* stream) override;
  HRESULT PersistLoad(IStream* stream) override;

  winlite::LRESULT WindowProc(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) override;
  CqzLogger& Logger() { return *logger_; }

 private:
  void CreateBaseImpl();
  void OnSize();
  void OnMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam, bool* handled);
  void OnContextMenu(winlite::LPARAM lParam);
  void OnToolTipText(winlite::LPARAM lParam);

  std::unique_ptr<CqzGLDrawWindowBaseImpl> impl_;
  std::unique_ptr<NqzTools::CqzGLDIBDeviceContext> deviceContext_;
  std::unique_ptr<CqzLogger> logger_;
  bool busy_ = false;
};

// The tip text as shown: more than 40 line breaks are cut at the 40th after the first character
// and "..." is appended.
std::string CqzCutToolTipText(const std::string& text);
// Whether the pointer moved far enough from where the last tip was produced to hide it: more than
// 16 pixels.
bool CqzToolTipMovedAway(winlite::POINT last, winlite::POINT now);
