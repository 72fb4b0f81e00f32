// qzPrintPreviewView.h - the print preview: one printable object page by page inside the main
// frame, one or two pages side by side, zoomed out, middle or in, with its tool bar
#pragma once

#include <memory>
#include <string>

#include "mfclite/cpreviewdc.h"
#include "mfclite/cscrollview.h"

class CqzPrintDlg;
class CqzPrintMgr;
class IqzPrintCtrl;
struct SqzPrintInfo;
namespace mfclite {
class CDialogBar;
struct CPrintPreviewState;
}  // namespace mfclite

// Draws the object through a preview context, so that PrintPage draws as on paper. Zoomed out
// the vertical bar walks the pages; zoomed, both bars scroll the page. Closing leaves the
// frame's preview mode and posts the manager's code 53; Print posts 54.
class CqzPrintPreviewView : public mfclite::CScrollView {
 public:
  // The tool bar's commands.
  static constexpr int kPrint = 58116;
  static constexpr int kNextPage = 58114;
  static constexpr int kPrevPage = 58115;
  static constexpr int kNumPage = 58113;
  static constexpr int kZoomIn = 58117;
  static constexpr int kZoomOut = 58118;
  static constexpr int kClose = 58112;
  static constexpr int kToolBarId = 59394;
  static constexpr int kViewId = 59648;
  static constexpr char kOnePage[] = "&One Page";
  static constexpr char kTwoPage[] = "&Two Page";
  // The screen's colour around the pages.
  static constexpr unsigned kBackground = 0xD0D0D0;

  // A ratio n / d; n = 0: the page is not placed yet.
  struct Ratio {
    int n = 0;
    int d = 1;
  };
  struct PageLayout {
    winlite::RECT screen{};
    winlite::POINT unscaled{};
    Ratio scale;
    Ratio zoomedOut;
  };

  // Takes the frame's preview state.
  explicit CqzPrintPreviewView(std::unique_ptr<mfclite::CPrintPreviewState> state);
  ~CqzPrintPreviewView() override;

  // The tool bar (template 8028) at the top of the frame; false when it cannot be made.
  bool CreateToolBar(winlite::HWND frame);
  // Binds the view to the object; takes the dialog (and its printer context) and the record.
  // False on any failure.
  bool SetPrintable(IqzPrintCtrl* object, CqzPrintMgr* manager, std::unique_ptr<CqzPrintDlg> dialog,
                    std::unique_ptr<SqzPrintInfo> info);
  // Ends the preview: the tool bar destroyed, the object's EndPrinting, the frame out of
  // preview mode, code 53 posted to the manager.
  virtual void ClosePreview();
  virtual Ratio ComputeScaleRatio(winlite::POINT area, winlite::POINT page) const;
  virtual void PlacePage(unsigned index);
  // The status text: "Page n" or "Pages n-m" to the main window.
  virtual void ShowPageNumber(unsigned page, unsigned shown);

  void OnDraw(winlite::HDC dc) override;
  bool OnScroll(int bar, int request, int thumb) override;

  // The page shown first, the pages shown, the zoom (0 out, 1 middle, 2 in).
  unsigned CurrentPage() const { return currentPage_; }
  unsigned PagesShown() const { return pages_; }
  int Zoom() const { return zoom_; }
  const PageLayout& Layout(unsigned index) const { return layout_[index]; }
  // Whether the tool bar's command may be given now.
  bool IsCommandEnabled(int id) const;
  mfclite::CDialogBar* ToolBar() const { return toolBar_.get(); }
  // Goes to the page, kept within the object's pages; clear: the pages are placed anew.
  void GoToPage(unsigned page, bool clear);
  void SetZoom(int zoom, unsigned page, winlite::POINT point);

 private:
  unsigned MinPage() const;
  unsigned MaxPage() const;
  // The vertical bar over the pages, hidden for a range it cannot hold.
  void SetPageBar();
  void ScalePage(unsigned index);
  void UpdateToolBar();
  // The shown page under a point of the client area, -1 for none; unscaled: the point in the
  // page's unscaled pixels.
  int PageAt(winlite::POINT point, winlite::POINT* unscaled) const;
  void OnLeftClick(winlite::POINT point);
  // The magnifier over a page that a click zooms further, else the arrow.
  void OnMouseMove(winlite::POINT point);
  void OnSize();
  void PostToManager(int code);

  std::unique_ptr<mfclite::CPrintPreviewState> state_;
  std::unique_ptr<mfclite::CDialogBar> toolBar_;
  std::unique_ptr<CqzPrintDlg> dialog_;
  std::unique_ptr<SqzPrintInfo> info_;
  IqzPrintCtrl* object_ = nullptr;
  CqzPrintMgr* manager_ = nullptr;
  winlite::HWND frame_ = nullptr;
  mfclite::CPreviewDC previewDC_;
  winlite::HDC printerDC_ = nullptr;
  int zoom_ = 0;
  unsigned currentPage_ = 1;
  unsigned pages_ = 1;
  unsigned zoomOutPages_ = 1;
  static constexpr unsigned kMaxPages = 2;
  PageLayout layout_[2];
  winlite::POINT area_{};
  int secondPageOffset_ = 0;
  winlite::POINT printerPpi_{};
  winlite::POINT screenPpi_{};
  bool magnifierShown_ = false;
};
