// qzGLDrawWindowBaseImpl.h - the rendering state of a graph window: the component's graph made by
// the model's graph factory, the event context it takes its events from, the viewport and clear
// colour of each frame, the selection pass of hit tests and the window's tooltip
#pragma once

#include <memory>
#include <vector>

#include "qzModelLinkage.h"
#include "qzObserver.h"
#include "qzframework/graph/qzGLEventContext.h"
#include "qzframework/graphics/qzGLItems.h"
#include "qzframework/graphics/qzGLViewport.h"
#include "winlite/types.h"

class CqzGLDrawWindow;
class CqzLogger;
class CqzMeasModelBase;
class IqzGLDrawGraphSupport;

class CqzGLDrawWindowBaseImpl : public NqzTools::CqzModelLinkageImpl<CqzMeasModelBase>,
                                public NqzTools::IqzGLDemandHitTest {
 public:
  CqzGLDrawWindowBaseImpl(CqzGLDrawWindow& owner, CqzLogger& logger);
  ~CqzGLDrawWindowBaseImpl() override;
  CqzGLDrawWindowBaseImpl(const CqzGLDrawWindowBaseImpl&) = delete;
  CqzGLDrawWindowBaseImpl& operator=(const CqzGLDrawWindowBaseImpl&) = delete;

  // Makes the graph (throws E_POINTER without a factory or a graph), follows the back colour,
  // lays out for the current GL context and makes the tooltip; false without a tooltip.
  bool Initalize();
  void Finalize();
  // Lays the graph out for the context's resolution, clamped to 96..150 dots per inch.
  void Resize(winlite::HDC dc, int width, int height);
  // The same for the current GL context and the window's size, if a context is current.
  void ResizeForCurrentContext();
  // One frame on the current GL context; false when an item threw.
  bool Render();

  void HitTest(std::vector<NqzTools::CqzGLHitRecord>& out, NqzTools::IqzGLEventContext* context) override;
  NqzTools::CqzGLViewPoint WindowToGraph(int x, int y) override;

  void OnBackColorChanged();
  // Hides a stale tip when the pointer moved away from where it was produced.
  void UpdateToolTip();
  void RememberTipPosition();
  bool CreateToolTip();
  void RelayToToolTip(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam);

  NqzTools::CqzGLEventContext& GetEventContext() { return eventContext_; }
  IqzGLDrawGraphSupport* GetGraph() { return graph_.get(); }
  NqzTools::CqzGLViewport& GetViewport() { return viewport_; }
  NqzTools::CqzGLClearSettings& GetClearSettings() { return clear_; }
  winlite::HWND GetToolTip() const { return toolTip_; }

 private:
  CqzLogger& logger_;
  CqzGLDrawWindow& owner_;
  NqzTools::CqzGLEventContext eventContext_;
  NqzTools::CqzObserverImpl<CqzGLDrawWindowBaseImpl, void (CqzGLDrawWindowBaseImpl::*)()> backColorObserver_;
  NqzTools::CqzGLRenderingMode renderingMode_;
  NqzTools::CqzGLViewport viewport_;
  NqzTools::CqzGLClearSettings clear_;
  std::unique_ptr<IqzGLDrawGraphSupport> graph_;
  winlite::HWND toolTip_ = nullptr;
  winlite::POINT lastTipPosition_{};
};
