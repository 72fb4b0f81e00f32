// qzGLDrawWindow.cpp - the graph window: frames on the owner-draw request and into foreign
// contexts, mouse, menu and tip messages through the graph's event context, and its record
#include "qzframework/graph/qzGLDrawWindow.h"

#include <cmath>

#include "gl/gl.h"
#include "qzPopupMenu.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/graph/qzGLDrawGraphSupport.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "qzframework/graphics/qzGLDeviceContext.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzScopeExit.h"
#include "qzframework/persist/qzPersistPart.h"
#include "qzframework/persist/qzStreamFields.h"
#include "qzframework/qzTrace.h"
#include "winlite/controls/listbox.h"
#include "winlite/memdc.h"
#include "winlite/pointer.h"
#include "winlite/controls/tooltip.h"
#include "winlite/window.h"

namespace {

constexpr winlite::UINT kSetCursor = 0x0020;
constexpr int kToolTipLines = 40;

winlite::POINT ScreenToClient(winlite::HWND window, winlite::POINT screen) {
  const winlite::POINT origin = winlite::ClientToScreen(window, {0, 0});
  return {screen.x - origin.x, screen.y - origin.y};
}

}  // namespace

std::string CqzCutToolTipText(const std::string& text) {
  int breaks = 0;
  for (char c : text) breaks += c == '\n';
  if (breaks <= kToolTipLines) return text;
  std::size_t cut = 0;
  for (int n = 0; n < kToolTipLines; ++n) cut = text.find('\n', cut + 1);
  return text.substr(0, cut) + "...";
}

bool CqzToolTipMovedAway(winlite::POINT last, winlite::POINT now) {
  return std::hypot(double(now.x - last.x), double(now.y - last.y)) > 16.0;
}

void CqzOwnerDrawWindow::DrawItem(const winlite::DRAWITEMSTRUCT*) {}

bool CqzOwnerDrawWindow::SubclassDlgItem(int id, winlite::HWND parent) {
  winlite::HWND item = winlite::GetDlgItem(parent, id);
  return item && HookWindow(item);
}

winlite::LRESULT CqzOwnerDrawWindow::WindowProc(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  if (message == kReflectedDrawItem) {
    DrawItem(reinterpret_cast<const winlite::DRAWITEMSTRUCT*>(lParam));
    return 0;
  }
  if (message == winlite::WM_ERASEBKGND) return 0;
  return CqzMsgHook::WindowProc(message, wParam, lParam);
}

CqzGLDrawWindow::CqzGLDrawWindow() : logger_(std::make_unique<CqzLogger>("CqzGLDrawWindow")) {}

// The rendering state goes first: its graph may still reach the window's context.
CqzGLDrawWindow::~CqzGLDrawWindow() {
  impl_.reset();
  deviceContext_.reset();
  if (IsHooked()) HookWindow(nullptr);
}

bool CqzGLDrawWindow::Initialize() {
  CqzTrace trace(logger_.get(), "Initialize()", 8);
  return true;
}

void CqzGLDrawWindow::Finalize() {
  CqzTrace trace(logger_.get(), "Finalize()", 8);
  if (impl_) impl_->Finalize();
}

void CqzGLDrawWindow::CreateBaseImpl() {
  std::unique_ptr<CqzGLDrawWindowBaseImpl> impl;
  try {
    impl = std::make_unique<CqzGLDrawWindowBaseImpl>(*this, *logger_);
  } catch (...) {
    logger_->Log(9, "Creation failed");
    return;
  }
  impl->SetModel(Model());
  try {
    impl_ = std::move(impl);
    impl_->Initalize();
  } catch (...) {
    impl_.reset();
    logger_->Log(9, "Initalization failed");
  }
}

CqzGLDrawWindowBaseImpl* CqzGLDrawWindow::GetBaseImpl() {
  if (!impl_) CreateBaseImpl();
  if (!Model() || Model()->GetUpdateListsSubject().IsLocked()) throw E_FAIL;
  if (!impl_) throw E_POINTER;
  return impl_.get();
}

NqzTools::CqzGLDIBDeviceContext* CqzGLDrawWindow::GetDeviceContext() {
  if (!deviceContext_) deviceContext_ = std::make_unique<NqzTools::CqzGLDIBDeviceContext>();
  return deviceContext_.get();
}

bool CqzGLDrawWindow::SaveJpeg(const char* path) { return deviceContext_ && deviceContext_->WriteJpegFile(path); }

void CqzGLDrawWindow::Render() {
  CqzTrace trace(logger_.get(), "Render()", 8);
  try {
    GetBaseImpl()->Render();
  } catch (...) {
    logger_->Log(9, "Exception caught in CqzGLDrawWindow::Render()");
  }
}

void CqzGLDrawWindow::DrawItem(const winlite::DRAWITEMSTRUCT* item) {
  CqzTrace trace(logger_.get(), "DrawItem()", 8);
  if (busy_ || !item) return;
  busy_ = true;
  try {
    NqzTools::CqzGLDIBDeviceContext* dc = GetDeviceContext();
    winlite::RECT rect = item->rcItem;
    dc->BeginFrame(item->hDC, &rect.left, &rect.top, &rect.right, &rect.bottom);
    // Unbound however the frame ends, so the next one binds its own target.
    const CqzScopeExit release([dc] { dc->Release(); });
    if (dc->IsValid()) Render();
    dc->EndFrame(item->hDC, &rect.left, &rect.top, &rect.right, &rect.bottom);
  } catch (...) {
    logger_->Log(9, "Exception caught in CqzGLDrawWindow::DrawItem()");
  }
  busy_ = false;
}

HRESULT CqzGLDrawWindow::OnGraphDraw(winlite::HDC target, const winlite::RECT& bounds) {
  CqzTrace trace(logger_.get(), "OnGraphDraw()", 8);
  if (busy_) return S_OK;
  busy_ = true;
  try {
    NqzTools::CqzGLDIBDeviceContext* dc = GetDeviceContext();
    winlite::RECT rect = bounds;
    dc->BeginFrame(target, &rect.left, &rect.top, &rect.right, &rect.bottom);
    // A frame cut short is not copied, but it must not stay bound: the next frame would return
    // at once and copy to this target.
    const CqzScopeExit release([dc] { dc->Release(); });
    GetBaseImpl()->Resize(target, rect.Width(), rect.Height());
    if (dc->IsValid()) Render();
    rect = bounds;
    dc->EndFrame(target, &rect.left, &rect.top, &rect.right, &rect.bottom);
    OnSize();
  } catch (...) {
    logger_->Log(9, "Exception caught in CqzGLDrawWindow::OnGraphDraw()");
  }
  busy_ = false;
  return S_OK;
}

void CqzGLDrawWindow::OnSize() {
  if (!impl_ || !Handle()) return;
  CqzTrace trace(logger_.get(), "OnSize()", 11);
  try {
    winlite::HDC dc = winlite::GetDC(Handle());
    const winlite::RECT box = winlite::GetWindowRect(Handle());
    impl_->Resize(dc, box.Width(), box.Height());
    winlite::ReleaseDC(Handle(), dc);
  } catch (...) {
  }
}

void CqzGLDrawWindow::OnMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                                bool* handled) {
  CqzTrace trace(logger_.get(), "OnMessage()", 11);
  *handled = true;
  if (!deviceContext_ || !deviceContext_->IsValid()) return;
  try {
    CqzGLDrawWindowBaseImpl* impl = GetBaseImpl();
    int taken = 0;
    impl->GetEventContext().Dispatch(std::int32_t(message), std::uint32_t(wParam), std::uint32_t(lParam), &taken);
    *handled = taken != 0;
    if (message == winlite::WM_MOUSEMOVE) {
      winlite::SetCursor(impl->GetEventContext().GetCursor());
      impl->UpdateToolTip();
    }
    impl->RelayToToolTip(message, wParam, lParam);
  } catch (...) {
    winlite::ClipCursor(nullptr);
  }
}

void CqzGLDrawWindow::OnContextMenu(winlite::LPARAM lParam) {
  CqzTrace trace(logger_.get(), "OnContextMenu()", 8);
  try {
    CqzGLDrawWindowBaseImpl* impl = GetBaseImpl();
    const winlite::POINT client =
        ScreenToClient(Handle(), {winlite::GET_X_LPARAM(lParam), winlite::GET_Y_LPARAM(lParam)});
    int handled = 0;
    NqzTools::CqzGLEventContext& events = impl->GetEventContext();
    events.Dispatch(std::int32_t(winlite::WM_CONTEXTMENU), 0, std::uint32_t(winlite::MAKELPARAM(client.x, client.y)),
                    &handled);
    NqzTools::CqzDynamicPopupMenu& menu = events.GetPopupMenu();
    NqzTools::CqzPopupMenuSeparator separator(0x800);
    if (!menu.IsEmpty()) menu.AddItem(&separator);
    menu.AddItems(impl->GetGraph()->GetPopupMenu());
    winlite::SetCursor(winlite::LoadCursor(nullptr, winlite::IDC_ARROW));
    menu.Track(Handle(), lParam, false);
    menu.RemoveItem(&separator);
  } catch (...) {
  }
}

void CqzGLDrawWindow::OnToolTipText(winlite::LPARAM lParam) {
  CqzTrace trace(logger_.get(), "OnToolTipText()", 11);
  try {
    CqzGLDrawWindowBaseImpl* impl = GetBaseImpl();
    winlite::POINT cursor;
    winlite::GetCursorPos(&cursor);
    const winlite::POINT client = ScreenToClient(Handle(), cursor);
    int handled = 0;
    NqzTools::CqzGLEventContext& events = impl->GetEventContext();
    events.Dispatch(winlite::TTN_NEEDTEXTA, 0, std::uint32_t(winlite::MAKELPARAM(client.x, client.y)), &handled);
    std::string& text = events.GetText();
    text = CqzCutToolTipText(text);
    auto* request = reinterpret_cast<winlite::NMTTDISPINFO*>(lParam);
    request->hinst = nullptr;
    request->lpszText = text.data();
    impl->UpdateToolTip();
    impl->RememberTipPosition();
  } catch (...) {
  }
}

winlite::LRESULT CqzGLDrawWindow::WindowProc(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  switch (message) {
    case kSetCursor:
      logger_->Log(11, "OnSetCursor()");
      return 0;
    case winlite::WM_LBUTTONDOWN:
    case winlite::WM_LBUTTONUP:
    case winlite::WM_MBUTTONDOWN:
    case winlite::WM_MBUTTONUP:
    case winlite::WM_MOUSEMOVE: {
      bool handled = false;
      OnMessage(message, wParam, lParam, &handled);
      return handled ? 0 : CqzOwnerDrawWindow::WindowProc(message, wParam, lParam);
    }
    case winlite::WM_CONTEXTMENU:
      OnContextMenu(lParam);
      return 0;
    case winlite::WM_NOTIFY: {
      const auto* header = reinterpret_cast<const winlite::NMHDR*>(lParam);
      if (header && (header->code == winlite::TTN_NEEDTEXTA || header->code == winlite::TTN_NEEDTEXTW)) {
        OnToolTipText(lParam);
        return 0;
      }
      break;
    }
    case winlite::WM_SIZE:
      OnSize();
      return 0;
    default:
      break;
  }
  return CqzOwnerDrawWindow::WindowProc(message, wParam, lParam);
}

HRESULT CqzGLDrawWindow::PersistSave(IStream* stream) {
  logger_->Log(0, "CqzGLDrawWindow::PersistSave\n");
  try {
    const std::uint8_t present = impl_ && impl_->GetGraph() ? 1 : 0;
    HRESULT hr = NqzPersist::Write(stream, present);
    if (FAILED(hr) || !present) return hr;
    return QzSavePart(stream, *impl_->GetGraph());
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzGLDrawWindow::PersistLoad(IStream* stream) {
  logger_->Log(0, "CqzGLDrawWindow::PersistLoad\n");
  try {
    std::uint8_t present = 0;
    HRESULT hr = NqzPersist::Read(stream, present);
    if (FAILED(hr) || !present) return hr;
    if (Handle() && !impl_) CreateBaseImpl();
    if (!impl_ || !impl_->GetGraph()) return E_POINTER;
    return QzLoadPart(stream, *impl_->GetGraph());
  } catch (...) {
    return E_FAIL;
  }
}
