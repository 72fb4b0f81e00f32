// ndnbook.h - the kit's notebook: pages with tabs, one active at a time
#pragma once
#include <string>
#include <vector>

#include "display/geometry.h"
#include "oikit/ndwgt.h"

// What the activate notification (174) reports: the page left and the page shown.
struct NDNBookNfyActivate {
  int oldPage = ND_NOT_FOUND;
  int newPage = ND_NOT_FOUND;
  NDPanel* page = nullptr;
};

// A notebook: its pages are panels that fill the box below a row of tabs (the pages'
// labels). A click on the tab of an enabled page activates it, as do Control-PageDown and
// Control-PageUp; each change sends 174.
class NDNBook : public NDPanel {
public:
  static constexpr int kTabHeight = 22;
  static constexpr int kNfyActivate = 174;
  NDNBook();
  NDNBook(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);

  // Takes the page (labelled) at the end; its index. The first page becomes active.
  int AddPage(NDPanel* page, const char* label);
  int GetPageCount() const { return int(mPages.size()); }
  NDPanel* GetPage(int index) const;
  // Hands the page back to the caller; a removed active page passes the activation on to
  // the next enabled page, else to the one before. Null out of range.
  NDPanel* RemovePage(int index);
  // ND_NOT_FOUND out of range; a disabled page cannot be activated.
  int EnablePage(int index, int enable);
  int IsPageEnabled(int index) const;
  // Shows the page and sends 174; ND_NOT_FOUND out of range, 0 for a disabled page.
  int ActivatePage(int index);
  int GetActivePage() const { return mActive; }

  int AcceptsFocus() const override { return 1; }
  void NfyInit() override;
  void NfyResize() override;
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyCirc(NDEventRec* event) override;

protected:
  NDNBook(NDRClas* klass, const NDResConstruct* construct);

private:
  struct Page {
    NDPanel* panel;
    bool enabled;
  };
  void PlacePages();
  // The tab boxes, from the labels' widths.
  std::vector<display::Rect> TabBoxes() const;
  std::vector<Page> mPages;
  int mActive = ND_NOT_FOUND;
};
