// qzGLDrawWindowBaseImpl.cpp - the graph window's rendering state: graph, frames, hit tests,
// back colour and tooltip
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"

#include <algorithm>

#include "gl/gl.h"
#include "gl/wgl.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/graph/qzGLDrawGraphSupport.h"
#include "qzframework/graph/qzGLDrawGraphSupportFactory.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/graph/qzGLGraphHitTest.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLDeviceContext.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzScopeExit.h"
#include "winlite/memdc.h"
#include "winlite/messages.h"
#include "winlite/controls/tooltip.h"
#include "winlite/window.h"

using namespace NqzTools;

namespace {

int ClampedResolution(winlite::HDC dc, int index) { return std::clamp(winlite::GetDeviceCaps(dc, index), 96, 150); }

}  // namespace

CqzGLDrawWindowBaseImpl::CqzGLDrawWindowBaseImpl(CqzGLDrawWindow& owner, CqzLogger& logger)
    : logger_(logger),
      owner_(owner),
      backColorObserver_(this, &CqzGLDrawWindowBaseImpl::OnBackColorChanged),
      clear_(gl::GL_COLOR_BUFFER_BIT, CqzGLColor4d(1.0, 1.0, 1.0, 1.0), 1.0) {}

// The graph goes before the observer and the tooltip it may still reach.
CqzGLDrawWindowBaseImpl::~CqzGLDrawWindowBaseImpl() {
  graph_.reset();
  if (toolTip_ && winlite::IsWindow(toolTip_)) winlite::DestroyWindow(toolTip_);
}

bool CqzGLDrawWindowBaseImpl::Initalize() {
  logger_.Log(4, "SqzImpl::Initalize()");
  eventContext_.SetHitTest(this);
  IqzGLDrawGraphSupportFactory* factory = Model() ? Model()->GetGraphFactory() : nullptr;
  if (!factory) throw E_POINTER;
  graph_.reset(factory->CreateGraph(Model(), owner_.Handle(), &eventContext_));
  if (!graph_) throw E_POINTER;
  graph_->Initalize();
  Model()->GetMeasAttributes().GetBackColor().Attach(&backColorObserver_, true);
  ResizeForCurrentContext();
  return CreateToolTip();
}

void CqzGLDrawWindowBaseImpl::Finalize() {
  logger_.Log(5, "SqzImpl::Finalize()");
  if (graph_) graph_->Finalize();
}

void CqzGLDrawWindowBaseImpl::Resize(winlite::HDC dc, int width, int height) {
  logger_.Log(0, "SqzImpl::Resize()");
  const int dpiX = ClampedResolution(dc, winlite::LOGPIXELSX), dpiY = ClampedResolution(dc, winlite::LOGPIXELSY);
  *viewport_.GetRect() = CqzGLRect{0, 0, width, height};
  viewport_.WindowHeight() = height;
  if (graph_) graph_->Resize(0, 0, width, height, dpiX, dpiY);
}

void CqzGLDrawWindowBaseImpl::ResizeForCurrentContext() {
  winlite::HDC current = gl::wglGetCurrentDC();
  if (!current) return;
  const winlite::RECT box = winlite::GetWindowRect(owner_.Handle());
  Resize(current, box.Width(), box.Height());
}

bool CqzGLDrawWindowBaseImpl::Render() {
  try {
    renderingMode_.mode = gl::GL_RENDER;
    renderingMode_.Draw();
    viewport_.Draw();
    clear_.DrawAll();
    if (graph_) graph_->DrawAll();
    viewport_.DrawOverlay();
    renderingMode_.DrawOverlay();
    return true;
  } catch (...) {
    return false;
  }
}

void CqzGLDrawWindowBaseImpl::HitTest(std::vector<CqzGLHitRecord>& out, IqzGLEventContext* context) {
  logger_.Log(11, "SqzImpl::HitTest()");
  out.clear();
  try {
    CqzGLDIBDeviceContext* dc = owner_.GetDeviceContext();
    if (!graph_ || !dc->MakeCurrent()) return;
    // A context left bound would make the next frame keep its old target.
    const CqzScopeExit release([dc] { dc->Release(); });
    viewport_.Draw();
    CqzGLGraphHitTest(*graph_, viewport_.WindowHeight()).HitTest(out, context);
    viewport_.DrawOverlay();
  } catch (...) {
    logger_.Log(9, "Exception caught in CqzGLDrawWindow::SqzImpl::HitTest()");
    out.clear();
  }
}

CqzGLViewPoint CqzGLDrawWindowBaseImpl::WindowToGraph(int x, int y) {
  const auto [gx, gy] = viewport_.WindowToGraph(x, y);
  return {gx, gy};
}

void CqzGLDrawWindowBaseImpl::OnBackColorChanged() {
  const std::uint32_t rgb = Model()->GetMeasAttributes().GetBackColor().Value();
  clear_.colour.Assign(rgb, true);
  clear_.colour.alpha = 1.0;
  winlite::InvalidateRect(owner_.Handle());
}

void CqzGLDrawWindowBaseImpl::UpdateToolTip() {
  winlite::POINT now;
  winlite::GetCursorPos(&now);
  if (!toolTip_ || !CqzToolTipMovedAway(lastTipPosition_, now)) return;
  winlite::SendMessage(toolTip_, winlite::TTM_ACTIVATE, FALSE, 0);
  winlite::SendMessage(toolTip_, winlite::TTM_ACTIVATE, TRUE, 0);
}

void CqzGLDrawWindowBaseImpl::RememberTipPosition() { winlite::GetCursorPos(&lastTipPosition_); }

bool CqzGLDrawWindowBaseImpl::CreateToolTip() {
  toolTip_ = winlite::CreateWindow(winlite::TOOLTIPS_CLASS, "", winlite::TTS_ALWAYSTIP, {0, 0, 40, 40}, owner_.Handle(), 0);
  if (!toolTip_) return false;
  winlite::TOOLINFO tool;
  tool.uFlags = winlite::TTF_IDISHWND;
  tool.hwnd = winlite::GetParent(owner_.Handle());
  tool.uId = reinterpret_cast<std::uintptr_t>(owner_.Handle());
  tool.lpszText = winlite::LPSTR_TEXTCALLBACK;
  winlite::SendMessage(toolTip_, winlite::TTM_ADDTOOL, 0, reinterpret_cast<winlite::LPARAM>(&tool));
  winlite::SendMessage(toolTip_, winlite::TTM_SETMAXTIPWIDTH, 0, 32767);
  winlite::SendMessage(toolTip_, winlite::TTM_SETDELAYTIME, winlite::TTDT_INITIAL, 250);
  winlite::SendMessage(toolTip_, winlite::TTM_SETDELAYTIME, winlite::TTDT_AUTOPOP, 10000);
  winlite::SendMessage(toolTip_, winlite::TTM_SETDELAYTIME, winlite::TTDT_RESHOW, 250);
  return true;
}

void CqzGLDrawWindowBaseImpl::RelayToToolTip(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  if (!toolTip_) return;
  winlite::MSG relayed{owner_.Handle(), message, wParam, lParam};
  winlite::SendMessage(toolTip_, winlite::TTM_RELAYEVENT, 0, reinterpret_cast<winlite::LPARAM>(&relayed));
}
