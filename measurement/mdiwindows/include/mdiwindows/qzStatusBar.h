// qzStatusBar.h - the main frame's status bar with one item per pane
#pragma once

#include <map>
#include <string>
#include <vector>

#include "otlite/seccustomstatusbar.h"

// A kit status bar that hands out one item per pane; through an item a pane's text, tip and icon
// are set. Icons are images of the program's resources, loaded once per id.
//
//   bar.Item(3).Set("Ready", 163, "System Ready");
class CqzStatusBar : public otlite::SECCustomStatusBar {
 public:
  class CqzStatusBarItem {
   public:
    CqzStatusBarItem(CqzStatusBar* owner, int index) : owner_(owner), index_(index) {}
    CqzStatusBarItem(const CqzStatusBarItem&) = default;
    CqzStatusBarItem& operator=(const CqzStatusBarItem&) = default;
    virtual ~CqzStatusBarItem() = default;

    bool SetText(const std::string& text);
    bool SetTipText(const std::string& text);
    bool SetIcon(winlite::HBITMAP icon);
    // Id 0 clears the icon; false for an id that names no icon (the icon stays).
    bool SetIconResource(UINT id);
    bool ClearIcon();
    // Text, then tip, then icon, each only while the ones before succeeded.
    bool Set(const std::string& text, UINT iconId, const std::string& tip);
    bool Set(const std::string& text, winlite::HBITMAP icon, const std::string& tip);
    int Index() const { return index_; }

   private:
    CqzStatusBar* owner_;
    int index_;
  };

  CqzStatusBar() = default;
  ~CqzStatusBar() override;

  // The kit's panes, then one item per pane and every pane's text emptied.
  bool SetPanes(const UINT* ids, int count) override;
  CqzStatusBarItem& Item(int index) { return items_.at(static_cast<std::size_t>(index)); }
  int ItemCount() const { return static_cast<int>(items_.size()); }

 private:
  winlite::HBITMAP LoadIcon(UINT id);

  std::vector<CqzStatusBarItem> items_;
  std::map<UINT, winlite::HBITMAP> icons_;
};
