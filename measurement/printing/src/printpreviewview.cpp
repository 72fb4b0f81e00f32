// printpreviewview.cpp - the preview's page layout, drawing, zoom, scrolling and tool bar
#include "printing/qzPrintPreviewView.h"

#include <algorithm>
#include <cstdio>

#include "mfclite/cdialogbar.h"
#include "mfclite/cprintpreviewstate.h"
#include "printing/qzPrintCtrl.h"
#include "printing/qzPrintDlg.h"
#include "printing/qzPrintMgr.h"
#include "winlite/controls.h"
#include "winlite/cursor.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"
#include "winlite/scrollbar.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

// The space in pixels around and between the pages.
constexpr int kMargin = 8;
// The pointer over a page that a click zooms: the cross stands in for a magnifier, which the
// display layer does not draw.
constexpr int kMagnifierCursor = IDC_CROSS;
// The longest status text.
constexpr std::size_t kStatusCharacters = 80;

// Dialog 8028: one row of buttons.
DialogTemplate PreviewToolBar() {
  DialogTemplate bar;
  bar.cx = 330;
  bar.cy = 16;
  const int ids[] = {CqzPrintPreviewView::kPrint,   CqzPrintPreviewView::kNextPage, CqzPrintPreviewView::kPrevPage,
                     CqzPrintPreviewView::kNumPage, CqzPrintPreviewView::kZoomIn,   CqzPrintPreviewView::kZoomOut,
                     CqzPrintPreviewView::kClose};
  // Runs parallel to ids, so the two lists must change together. The fourth text is empty because
  // UpdateToolBar sets it from the number of pages shown.
  const char* texts[] = {"&Print", "&Next Page", "Pre&v Page", "", "Zoom &In", "Zoom &Out", "&Close"};
  // The buttons stand 46 apart and are 44 wide: the seventh starts at 2 + 46 * 6 = 278 and ends at
  // 322, inside the width of 330.
  for (int i = 0; i < 7; ++i) bar.items.push_back({WC_BUTTON, texts[i], ids[i], 2 + 46 * i, 2, 44, 12, BS_PUSHBUTTON | WS_TABSTOP});
  return bar;
}

int Scaled(int value, CqzPrintPreviewView::Ratio ratio) { return MulDiv(value, ratio.n, ratio.d); }

RECT Moved(RECT box, POINT by) { return {box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y}; }

// The right and bottom edges lie outside, so boxes that touch never both claim a point.
bool Inside(const RECT& box, POINT p) { return p.x >= box.left && p.x < box.right && p.y >= box.top && p.y < box.bottom; }

// Line `index` of the page description, filled as printf fills it.
std::string DescriptionLine(const std::string& description, unsigned index, unsigned first, unsigned last) {
  std::size_t start = 0;
  // With "Page %u\nPages %u-%u\n" and index 1, the search finds the break at 7 and starts at 8, so
  // pages 3 and 4 give "Pages 3-4". Too few lines give an empty text.
  for (unsigned line = 0; line < index && start != std::string::npos; ++line) {
    start = description.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return {};
  const std::string format = description.substr(start, description.find('\n', start) - start);
  char text[kStatusCharacters + 1];
  // The line may use up to two unsigned conversions, first and then last; "Page %u" leaves the
  // second unused. Text beyond 80 characters is cut.
  std::snprintf(text, sizeof text, format.c_str(), first, last);
  return text;
}

}  // namespace

CqzPrintPreviewView::CqzPrintPreviewView(std::unique_ptr<mfclite::CPrintPreviewState> state)
    : state_(std::move(state)) {
  const HDC screen = GetDC(nullptr);
  // Together with the printer's resolution this gives the paper's natural size on the screen.
  screenPpi_ = {GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
  DeleteDC(screen);
  OnCommand(kPrint, [this] { PostToManager(CqzPrintMgr::kPrintFromPreview); });
  OnCommand(kNextPage, [this] { GoToPage(currentPage_ + 1, true); });
  // currentPage_ is unsigned, so going back from 0 would wrap to a huge page and be clamped to the
  // last one.
  OnCommand(kPrevPage, [this] { GoToPage(currentPage_ > 1 ? currentPage_ - 1 : 1, true); });
  OnCommand(kNumPage, [this] {
    // 3 - pages_ swaps 1 and 2. zoomOutPages_ keeps the choice for the return from a zoom, during
    // which pages_ is 1.
    pages_ = zoomOutPages_ = 3 - pages_;
    GoToPage(currentPage_, true);
  });
  OnCommand(kZoomIn, [this] {
    // A zoom from the tool bar has no clicked point, so it takes the first page shown and its top
    // left corner.
    if (zoom_ != 2) SetZoom(zoom_ + 1, 0, {0, 0});
  });
  OnCommand(kZoomOut, [this] {
    if (zoom_ != 0) SetZoom(zoom_ - 1, 0, {0, 0});
  });
  OnCommand(kClose, [this] { ClosePreview(); });
  OnMessage(WM_LBUTTONDOWN, [this](WPARAM, LPARAM lParam) -> LRESULT {
    OnLeftClick({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    return 0;
  });
  OnMessage(WM_MOUSEMOVE, [this](WPARAM, LPARAM lParam) -> LRESULT {
    OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    return 0;
  });
  OnMessage(WM_SIZE, [this](WPARAM, LPARAM) -> LRESULT {
    OnSize();
    return 0;
  });
  OnMessage(WM_ERASEBKGND, [this](WPARAM wParam, LPARAM) -> LRESULT {
    FillRect(reinterpret_cast<HDC>(wParam), GetClientRect(), display::Color::Rgb(0xD0, 0xD0, 0xD0));
    // 1 tells the system that the background is done.
    return 1;
  });
}

CqzPrintPreviewView::~CqzPrintPreviewView() {
  // A preview ended without ClosePreview (the program ending) still gives the frame back.
  if (frame_ && state_) mfclite::LeavePreviewMode(frame_, *state_);
  if (magnifierShown_ && IsWindow(m_hWnd)) SetWindowCursor(m_hWnd, IDC_ARROW);
}

bool CqzPrintPreviewView::CreateToolBar(HWND frame) {
  // Set before the bar is created: if that fails, the destructor needs the frame to undo the
  // preview mode that OpenPreview has already entered.
  frame_ = frame;
  auto bar = std::make_unique<mfclite::CDialogBar>(PreviewToolBar());
  if (!bar->Create(frame)) return false;
  // The owner receives the buttons' commands, which the constructor's handlers then carry out.
  bar->SetOwner(this);
  toolBar_ = std::move(bar);
  return true;
}

// Until SetPrintable has stored the info, both bounds are 1. After that they are read from the
// dialog's request at each call, so changes by the object count at once.
unsigned CqzPrintPreviewView::MinPage() const { return info_ ? info_->printDialogData->nMinPage : 1; }
unsigned CqzPrintPreviewView::MaxPage() const { return info_ ? info_->printDialogData->nMaxPage : 1; }

bool CqzPrintPreviewView::SetPrintable(IqzPrintCtrl* object, CqzPrintMgr* manager, std::unique_ptr<CqzPrintDlg> dialog,
                                       std::unique_ptr<SqzPrintInfo> info) {
  try {
    object_ = object;
    // Stored before anything can fail, so that ClosePreview can post kEndPreview after a false
    // return.
    manager_ = manager;
    dialog_ = std::move(dialog);
    info_ = std::move(info);
    if (!object_ || !dialog_ || !info_ || !info_->printDialogData) return false;
    // Borrowed: dialog_ owns this context, so the dialog must stay with the view.
    printerDC_ = dialog_->Request().hDC;
    if (!previewDC_.SetAttribDC(printerDC_)) return false;
    // Comes before the page count, page bar and current page are read, so that what the object
    // sets in info takes effect.
    object_->BeginPrinting(previewDC_.m_hDC, info_.get());
    printerPpi_ = {GetDeviceCaps(printerDC_, LOGPIXELSX), GetDeviceCaps(printerDC_, LOGPIXELSY)};
    // PlacePage divides by both values.
    if (printerPpi_.x <= 0 || printerPpi_.y <= 0) return false;
    pages_ = std::clamp(info_->previewPages, 1u, kMaxPages);
    zoomOutPages_ = pages_;
    SetScrollSizes(mfclite::MM_TEXT, {1, 1});
    // Zoomed out only the page bar shows.
    ShowScrollBar(m_hWnd, SB_HORZ, FALSE);
    SetPageBar();
    // Clears the layouts, which are computed at the first drawing.
    GoToPage(info_->currentPage, true);
    if (toolBar_ && !toolBar_->HasFocusWithin()) SetFocus(toolBar_->GetDlgItem(kPrint));
    return true;
  } catch (...) {
    // An exception from the object counts as a failed start, and the caller closes the preview.
    return false;
  }
}

void CqzPrintPreviewView::SetPageBar() {
  const unsigned minimum = MinPage();
  const unsigned maximum = MaxPage();
  // Scroll positions are kept within signed 16 bits. The open end 0xFFFF therefore has no bar, nor
  // has a maximum below the minimum, whose unsigned difference wraps to a huge number.
  if (maximum >= 0x8000 || maximum - minimum > 32767) {
    ShowScrollBar(m_hWnd, SB_VERT, FALSE);
    return;
  }
  SCROLLINFO bar;
  bar.fMask = SIF_ALL;
  bar.nMin = static_cast<int>(minimum);
  bar.nMax = static_cast<int>(maximum);
  bar.nPage = 1;
  bar.nPos = static_cast<int>(currentPage_);
  SetScrollInfo(m_hWnd, SB_VERT, &bar, TRUE);
}

CqzPrintPreviewView::Ratio CqzPrintPreviewView::ComputeScaleRatio(POINT area, POINT page) const {
  if (page.x <= 0 || page.y <= 0) return {1, 1};
  // The page is fitted by height first and by width only if it would then be too wide. An 850 by
  // 1100 page in a 600 by 800 area would be 618 wide at 800/1100, so the ratio becomes 600/850.
  Ratio ratio{area.y, page.y};
  if (MulDiv(page.x, ratio.n, ratio.d) > area.x) ratio = {area.x, page.x};
  return ratio;
}

void CqzPrintPreviewView::PlacePage(unsigned index) {
  // The client area as it is without scroll bars.
  const RECT whole = GetWindowRect();
  area_ = {whole.Width(), whole.Height()};
  // Only the zoomed-out view of more than one page, with a known end, gives up room for the page
  // bar.
  if (zoom_ == 0 && MaxPage() != 0xFFFF && MaxPage() != MinPage()) area_.x -= kScrollBarWidth;
  // Must be computed before area_.x shrinks. At a width of 1008 the offset is 500 and each of two
  // pages gets (1008 - 24) / 2 = 492; a single page gets 992.
  secondPageOffset_ = (area_.x - kMargin) / 2;
  area_.x = pages_ == 2 ? (area_.x - 3 * kMargin) / 2 : area_.x - 2 * kMargin;
  area_.y -= 2 * kMargin;
  PageLayout& page = layout_[index];
  // Converts printer pixels to screen pixels at natural size: 5100 pixels at 600 per inch become
  // 816 on a screen of 96 per inch.
  page.unscaled = {MulDiv(GetDeviceCaps(printerDC_, HORZRES), screenPpi_.x, printerPpi_.x),
                   MulDiv(GetDeviceCaps(printerDC_, VERTRES), screenPpi_.y, printerPpi_.y)};
  page.zoomedOut = ComputeScaleRatio(area_, page.unscaled);
  ScalePage(index);
}

void CqzPrintPreviewView::ScalePage(unsigned index) {
  PageLayout& page = layout_[index];
  const Ratio out = page.zoomedOut;
  // The paper is larger than the screen when the ratio is below one.
  const bool larger = out.n < out.d;
  switch (zoom_) {
    case 0: page.scale = out; break;
    // The middle step lies halfway between the fitted ratio and the largest one. A fitted 600/850
    // gives 725/850 and then 1/1. A fitted 900/600, already above natural size, gives 1050/600 and
    // then 1200/600, so zooming in never shrinks the page.
    case 1: page.scale = larger ? Ratio{(out.n + out.d) / 2, out.d} : Ratio{(3 * out.n - out.d) / 2, out.d}; break;
    default: page.scale = larger ? Ratio{1, 1} : Ratio{2 * out.n - out.d, out.d}; break;
  }
  const POINT size = {Scaled(page.unscaled.x, page.scale), Scaled(page.unscaled.y, page.scale)};
  // The 3 extra pixels hold the frame and the shadow. OnDraw takes them off again, 1 at the left
  // and 2 at the right, so the white paper is exactly size.x wide.
  page.screen = {kMargin, kMargin, size.x + kMargin + 3, size.y + kMargin + 3};
  if (zoom_ == 0) {
    // Only zoomed-out pages are centred. Zoomed pages stay at the margin and are moved by the
    // scroll position.
    page.screen = Moved(page.screen, {(area_.x - page.screen.Width()) / 2 - 1, (area_.y - page.screen.Height()) / 2 - 1});
    if (index == 1) page.screen = Moved(page.screen, {secondPageOffset_, 0});
  } else {
    SetScrollSizes(mfclite::MM_TEXT, {page.screen.Width() + 2 * kMargin, page.screen.Height() + 2 * kMargin}, area_);
  }
}

void CqzPrintPreviewView::OnDraw(HDC dc) {
  if (!printerDC_ || !info_) return;
  // Reset for each drawing; the object clears it in PreparePage when a page does not exist.
  info_->continuePrinting = TRUE;
  const RECT client = GetClientRect();
  for (unsigned i = 0; i < pages_; ++i) {
    const unsigned page = currentPage_ + i;
    info_->currentPage = page;
    if (page <= MaxPage()) object_->PreparePage(previewDC_.m_hDC, info_.get());
    info_->drawRect = {0, 0, GetDeviceCaps(previewDC_.m_hDC, HORZRES), GetDeviceCaps(previewDC_.m_hDC, VERTRES)};
    // A numerator of 0 marks a layout as stale. GoToPage and OnSize set it, and the page is placed
    // again when next drawn or zoomed.
    if (layout_[i].scale.n == 0) PlacePage(i);
    const POINT scrolled = GetScrollPosition();
    // layout_ holds positions without scrolling, so the offset is taken off here and PageAt adds
    // it back.
    const POINT origin = zoom_ == 0 ? POINT{0, 0} : POINT{-scrolled.x, -scrolled.y};
    const RECT box = Moved(layout_[i].screen, origin);
    FrameRect(dc, box, GetSysColor(COLOR_WINDOWFRAME));
    DrawLine(dc, {box.right + 1, box.top + 3}, {box.right + 1, box.bottom + 1}, GetSysColor(COLOR_BTNSHADOW));
    DrawLine(dc, {box.left + 3, box.bottom + 1}, {box.right + 1, box.bottom + 1}, GetSysColor(COLOR_BTNSHADOW));
    const RECT paper = {box.left + 1, box.top + 1, box.right - 2, box.bottom - 2};
    FillRect(dc, paper, display::Color::Rgb(255, 255, 255));
    // Checked after the white sheet is drawn, so with two pages shown the place after the last
    // page stays a blank sheet.
    if (!info_->continuePrinting || page > MaxPage()) {
      // The first page shown lies beyond the object's pages: one page back.
      if (i == 0 && currentPage_ > 1) GoToPage(currentPage_ - 1, true);
      break;
    }
    // Called after each sheet is accepted, so the status text grows from "Page 3" to "Pages 3-4"
    // only if the second page exists.
    ShowPageNumber(currentPage_, i + 1);
    const RECT clip = {std::max(paper.left, 0), std::max(paper.top, 0), std::min(paper.right, client.right),
                       std::min(paper.bottom, client.bottom)};
    previewDC_.SetOutputDC(dc, clip);
    // Joins the zoom with the step from printer to screen resolution: at scale 1/1 with 96 and 600
    // pixels per inch, 600 printer pixels cover 96 on the screen.
    previewDC_.SetScaleRatio(layout_[i].scale.n * screenPpi_.x, layout_[i].scale.d * printerPpi_.x);
    previewDC_.SetTopLeftOffset({box.left + 1, box.top + 1});
    object_->PrintPage(previewDC_.m_hDC, info_.get());
    previewDC_.ReleaseOutputDC();
  }
  // The loop moved the page on for the second sheet, so it is set back to the first one shown.
  info_->currentPage = currentPage_;
}

void CqzPrintPreviewView::GoToPage(unsigned page, bool clear) {
  // The callers may pass pages out of range. The inner max keeps the upper bound from falling
  // below the lower, which std::clamp does not allow.
  currentPage_ = std::clamp(page, MinPage(), std::max(MinPage(), MaxPage()));
  // When zoomed in the vertical bar scrolls within the page, so its position must not be set to a
  // page number.
  if (zoom_ == 0) SetScrollPos(m_hWnd, SB_VERT, static_cast<int>(currentPage_), TRUE);
  if (clear) layout_[0].scale.n = layout_[1].scale.n = 0;
  UpdateToolBar();
  Invalidate();
}

bool CqzPrintPreviewView::IsCommandEnabled(int id) const {
  switch (id) {
    // Compares the last page shown: with pages 3 and 4 of 4, 3 + 2 - 1 is not below 4 and the
    // button is disabled.
    case kNextPage: return currentPage_ + pages_ - 1 < MaxPage() && info_ && info_->continuePrinting;
    case kPrevPage: return currentPage_ > MinPage();
    case kNumPage: return zoom_ == 0 && kMaxPages != 1 && (MaxPage() > 1 || pages_ > 1);
    case kZoomIn: return zoom_ != 2;
    case kZoomOut: return zoom_ != 0;
    default: return true;
  }
}

void CqzPrintPreviewView::UpdateToolBar() {
  if (!toolBar_) return;
  for (int id : {kNextPage, kPrevPage, kNumPage, kZoomIn, kZoomOut})
    winlite::EnableWindow(toolBar_->GetDlgItem(id), IsCommandEnabled(id));
  const unsigned shown = zoom_ == 0 ? pages_ : zoomOutPages_;
  // The button names what a click will lead to, not what is shown.
  toolBar_->SetDlgItemText(kNumPage, shown == 1 ? kTwoPage : kOnePage);
}

void CqzPrintPreviewView::SetZoom(int zoom, unsigned page, POINT point) {
  if (zoom == zoom_ || !info_) return;
  // Stale pages are placed while zoom_ and pages_ still have their old values, since PlacePage
  // depends on both. The code below copies these fitted ratios.
  for (unsigned i = 0; i < pages_; ++i)
    if (layout_[i].scale.n == 0) PlacePage(i);
  zoom_ = zoom;
  if (zoom_ == 0) {
    pages_ = zoomOutPages_;
    ShowScrollBar(m_hWnd, SB_HORZ, FALSE);
    SetPageBar();
    GoToPage(currentPage_, true);
    return;
  }
  pages_ = 1;
  // A zoomed view shows one page, always in slot 0, so the clicked page's layout moves there.
  // GoToPage must not clear it, hence the false, and ScalePage then applies the new zoom.
  layout_[0].zoomedOut = layout_[page].zoomedOut;
  layout_[0].unscaled = layout_[page].unscaled;
  GoToPage(currentPage_ + page, false);
  ScalePage(0);
  const RECT client = GetClientRect();
  const POINT at = {Scaled(point.x, layout_[0].scale) + layout_[0].screen.left,
                    Scaled(point.y, layout_[0].scale) + layout_[0].screen.top};
  // Brings the clicked point to the middle of the window: at scale 1/1, x = 400 lies at 408 with
  // the margin, and a 600 wide client scrolls to 108.
  ScrollToPosition({at.x - client.Width() / 2, at.y - client.Height() / 2});
}

// Answers the slot shown, 0 or 1, and not a page number; -1 means the point lies on no placed
// page.
int CqzPrintPreviewView::PageAt(POINT point, POINT* unscaled) const {
  const POINT scrolled = zoom_ == 0 ? POINT{0, 0} : GetScrollPosition();
  const POINT at = {point.x + scrolled.x, point.y + scrolled.y};
  for (unsigned i = 0; i < pages_; ++i) {
    const PageLayout& page = layout_[i];
    if (page.scale.n == 0 || !Inside(page.screen, at)) continue;
    if (unscaled)
      *unscaled = {MulDiv(at.x - page.screen.left, page.scale.d, page.scale.n),
                   MulDiv(at.y - page.screen.top, page.scale.d, page.scale.n)};
    return static_cast<int>(i);
  }
  return -1;
}

void CqzPrintPreviewView::OnLeftClick(POINT point) {
  POINT unscaled{};
  const int page = PageAt(point, &unscaled);
  // Clicks go round the three steps: 0, 1, 2 and back to 0.
  if (page >= 0) SetZoom((zoom_ + 1) % 3, static_cast<unsigned>(page), unscaled);
}

void CqzPrintPreviewView::OnMouseMove(POINT point) {
  const bool magnify = zoom_ != 2 && PageAt(point, nullptr) >= 0;
  // Once set it stays set, so the destructor knows that the arrow may have to be restored.
  magnifierShown_ = magnifierShown_ || magnify;
  SetWindowCursor(m_hWnd, magnify ? kMagnifierCursor : IDC_ARROW);
}

bool CqzPrintPreviewView::OnScroll(int bar, int request, int thumb) {
  // Zoomed in the bars move the page under the window; zoomed out the vertical bar turns pages.
  if (zoom_ != 0) return CScrollView::OnScroll(bar, request, thumb);
  if (bar != SB_VERT || !IsScrollBarShown(m_hWnd, SB_VERT)) return false;
  const int now = static_cast<int>(currentPage_);
  // A tenth of the range, rounded up: for pages 1 to 25, (24 + 9) / 10 gives 3.
  const int block = static_cast<int>((MaxPage() - MinPage() + 9) / 10);
  int target = now;
  switch (request) {
    case SB_LINEUP: target = now - 1; break;
    case SB_LINEDOWN: target = now + 1; break;
    case SB_PAGEUP: target = now - block; break;
    case SB_PAGEDOWN: target = now + block; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: target = thumb; break;
    case SB_TOP: target = static_cast<int>(MinPage()); break;
    case SB_BOTTOM: target = static_cast<int>(MaxPage()); break;
    default: return false;
  }
  // A target below 0 is raised before the cast, which would otherwise turn it into a huge page;
  // GoToPage does the rest of the clamping.
  GoToPage(static_cast<unsigned>(std::max(target, 0)), true);
  return true;
}

void CqzPrintPreviewView::OnSize() {
  if (zoom_ == 0) {
    // The fitted ratio depends on the window's size, so both pages are placed afresh at the next
    // drawing. A zoomed page keeps its scale, and only the visible part changes.
    layout_[0].scale.n = layout_[1].scale.n = 0;
    return;
  }
  const RECT client = GetClientRect();
  SetScrollSizes(mfclite::MM_TEXT, GetTotalSize(), {client.Width(), client.Height()});
}

void CqzPrintPreviewView::ShowPageNumber(unsigned page, unsigned shown) {
  if (!info_ || !frame_) return;
  const std::string text = shown == 1 ? DescriptionLine(info_->pageDescription, 0, page, page)
                                      : DescriptionLine(info_->pageDescription, 1, page, page + shown - 1);
  // Sent and not posted, because text exists only until this method returns.
  winlite::SendMessage(frame_, mfclite::WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CqzPrintPreviewView::ClosePreview() {
  if (toolBar_) toolBar_->DestroyWindow();
  toolBar_.reset();
  if (info_ && object_) {
    info_->currentPage = currentPage_;
    // Runs while previewDC_, info_ and the dialog behind them still exist, so the object can
    // release what BeginPrinting set up.
    object_->EndPrinting(previewDC_.m_hDC, info_.get());
  }
  if (frame_ && state_) mfclite::LeavePreviewMode(frame_, *state_);
  state_.reset();
  // Posted last, because handling it destroys this view, and ClosePreview may be running inside
  // the view's own Close command.
  PostToManager(CqzPrintMgr::kEndPreview);
}

void CqzPrintPreviewView::PostToManager(int code) {
  // Before SetPrintable has stored the manager nothing is posted, and the caller must end the
  // preview itself.
  if (manager_ && manager_->Window()) winlite::PostMessage(manager_->Window(), CqzPrintMgr::NotifyMessage(), static_cast<WPARAM>(code), 0);
}
