// ndnbook.cpp - the kit's notebook: pages, tabs, activation
#include "oikit/ndnbook.h"

#include "../../kitstate.h"
#include "../kitdraw.h"
#include "display/canvas.h"
#include "display/font.h"
#include "display/keycodes.h"

using namespace oikit_detail;

NDRes* NDNBook::OiNew(const NDResConstruct* c) { return new NDNBook(Class(), c); }

NDRClas* NDNBook::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDNBook", NDNBook::OiNew, NDResDelete, nullptr, NDPanel::Class(), nullptr);
  return klass;
}

NDNBook::NDNBook() : NDNBook(Class(), nullptr) {}
NDNBook::NDNBook(NDRClas* klass, const NDResConstruct* construct) : NDPanel(klass, construct) {}
NDNBook::NDNBook(const char* module, const char* name) : NDPanel(Class(), module, name) { ApplyKnownFields(); }

void NDNBook::NfyInit() {
  // The panels that the layout gave become the pages.
  for (int i = 0; i < GetWgtCount(); ++i) {
    auto* panel = GetWgt(i)->IsPanel() ? static_cast<NDPanel*>(GetWgt(i)) : nullptr;
    bool known = false;
    for (const Page& p : mPages) known |= p.panel == panel;
    if (!panel || known) continue;
    panel->Hide();
    mPages.push_back({panel, true});
  }
  PlacePages();
  if (mActive == ND_NOT_FOUND && !mPages.empty()) ActivatePage(0);
}

int NDNBook::AddPage(NDPanel* page, const char* label) {
  if (!page) return ND_NOT_FOUND;
  if (label) page->SetLabel(label);
  page->Hide();
  AddWgtAtIndex(page, GetWgtCount());
  mPages.push_back({page, true});
  PlacePages();
  if (mActive == ND_NOT_FOUND) ActivatePage(0);
  return GetPageCount() - 1;
}

NDPanel* NDNBook::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? mPages[size_t(index)].panel : nullptr;
}

NDPanel* NDNBook::RemovePage(int index) {
  NDPanel* page = GetPage(index);
  if (!page) return nullptr;
  mPages.erase(mPages.begin() + index);
  RemoveWgt(page);
  page->Show();
  if (mActive > index) {
    --mActive;
  } else if (mActive == index) {
    // The activation passes to the next enabled page, else to the one before.
    mActive = ND_NOT_FOUND;
    for (int i = index; i < GetPageCount() && mActive == ND_NOT_FOUND; ++i) ActivatePage(i);
    for (int i = index - 1; i >= 0 && mActive == ND_NOT_FOUND; --i) ActivatePage(i);
  }
  Invalidate();
  return page;
}

int NDNBook::EnablePage(int index, int enable) {
  if (!GetPage(index)) return ND_NOT_FOUND;
  mPages[size_t(index)].enabled = enable != 0;
  Invalidate();
  return 1;
}

int NDNBook::IsPageEnabled(int index) const {
  if (!GetPage(index)) return ND_NOT_FOUND;
  return mPages[size_t(index)].enabled ? 1 : 0;
}

int NDNBook::ActivatePage(int index) {
  if (!GetPage(index)) return ND_NOT_FOUND;
  if (!mPages[size_t(index)].enabled) return 0;
  NDNBookNfyActivate nfy;
  nfy.oldPage = mActive;
  nfy.newPage = index;
  nfy.page = mPages[size_t(index)].panel;
  if (NDPanel* old = GetPage(mActive)) old->Hide();
  mActive = index;
  nfy.page->Show();
  Invalidate();
  SendNfyData(kNfyActivate, &nfy);
  return 1;
}

void NDNBook::NfyResize() { PlacePages(); }

void NDNBook::PlacePages() {
  const NDRect16 box{{1, kTabHeight}, {std::int16_t(GetBox().ext.x - 2), std::int16_t(GetBox().ext.y - kTabHeight - 1)}};
  for (const Page& p : mPages) p.panel->SetBox(&box);
}

std::vector<display::Rect> NDNBook::TabBoxes() const {
  std::vector<display::Rect> boxes;
  const display::Font& font = WgtFont(*this);
  int x = 2;
  for (const Page& p : mPages) {
    const int w = font.TextWidth(p.panel->GetLabel()) + 16;
    boxes.push_back({x, 2, w, kTabHeight - 2});
    x += w;
  }
  return boxes;
}

void NDNBook::NfyRedraw(display::Canvas& canvas) {
  const int w = GetBox().ext.x;
  const int h = GetBox().ext.y;
  display::Fill fill;
  fill.fg = FaceColor();
  canvas.SetFill(fill);
  canvas.FillRect({0, 0, w, h});
  DrawBevel(canvas, {0, kTabHeight - 1, w, h - kTabHeight + 1}, false);
  canvas.SetFont(&WgtFont(*this));
  const std::vector<display::Rect> tabs = TabBoxes();
  for (size_t i = 0; i < tabs.size(); ++i) {
    display::Rect tab = tabs[i];
    const bool active = int(i) == mActive;
    // A tab has no bottom edge: the page's top edge runs under the others, and the active tab,
    // standing higher and wider, covers it and joins its page.
    tab = active ? display::Rect{tab.x - 2, 0, tab.w + 4, kTabHeight} : display::Rect{tab.x, 2, tab.w, kTabHeight - 3};
    canvas.FillRect(tab);
    DrawBevel(canvas, tab, false, false);
    canvas.SetTextColor(TextColor(mPages[i].enabled && IsEnabled()));
    canvas.Text(tab, mPages[i].panel->GetLabel(),
                display::text_flag::kHCenter | display::text_flag::kVCenter | display::text_flag::kClip);
    if (active && HasFocus()) {
      canvas.SetPen({display::PenKind::Dashed, 1, TextColor(true)});
      canvas.FrameRect({tab.x + 3, tab.y + 3, tab.w - 6, tab.h - 5});
    }
  }
  DrawComponents(canvas);
}

void NDNBook::NfyMouseClick(NDEventRec* event) {
  if (!IsEnabled() || event->button != 1) return;
  NDPoint16 loc;
  QueryUserEventLoc(&loc);
  const std::vector<display::Rect> tabs = TabBoxes();
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].Contains({loc.x, loc.y})) {
      MouseHandled();
      if (int(i) != mActive) ActivatePage(int(i));
      return;
    }
}

void NDNBook::NfyKeyCirc(NDEventRec* event) {
  namespace kc = display::key_code;
  if (!(event->modifiers & display::modifier::kControl)) return;
  if (event->key != kc::kPageDown && event->key != kc::kPageUp) return;
  KeyHandled();
  const int step = event->key == kc::kPageDown ? 1 : -1;
  const int n = GetPageCount();
  for (int i = 1; i < n; ++i) {
    const int next = ((mActive + step * i) % n + n) % n;
    if (ActivatePage(next) == 1) return;
  }
}
