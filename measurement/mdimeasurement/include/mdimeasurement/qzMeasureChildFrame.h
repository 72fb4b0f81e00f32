// qzMeasureChildFrame.h - a measurement window in the main frame's client area: the worksheet
// that holds one measurement's view and document
#pragma once

#include <memory>
#include <string>

#include "mdimeasurement/qzMDI.h"
#include "otlite/secworksheet.h"

class CqzMeasureDoc;
class CqzMeasureMultiDocTemplate;
class CqzMeasureView;

// The worksheet is titled as its measurement; its view hosts the control and its document keeps
// the file. A close request asks the workspace first while the system runs ("No" keeps the
// window, "Yes" ends the run), then the document about unsaved changes (Cancel keeps the
// window); the workspace is told, and the view lets go of its control before the window goes.
//
//   std::unique_ptr<CqzMeasureChildFrame> window = CqzMeasureChildFrame::Open(measurements, client, box);
//   if (window) window->View().OnRun();
class CqzMeasureChildFrame : public otlite::SECWorksheet, public IqzMDI {
 public:
  // The window of the template's pending item, with a new, unsaved document; null when its
  // control could not be created or bound (the reason was shown and the window is gone again).
  static std::unique_ptr<CqzMeasureChildFrame> Open(CqzMeasureMultiDocTemplate& measurements, winlite::HWND client,
                                                    const winlite::RECT& box);
  // The window of a measurement file, its control loaded silent or not; null when the file cannot
  // be loaded or its control bound (shown).
  static std::unique_ptr<CqzMeasureChildFrame> OpenFile(const std::string& path, winlite::HWND client,
                                                        const winlite::RECT& box, bool silent);
  // The window of the measurement in the clipboard block, with a new document; null when the
  // block cannot be read (shown).
  static std::unique_ptr<CqzMeasureChildFrame> OpenPasted(const std::string& block, winlite::HWND client,
                                                          const winlite::RECT& box);
  ~CqzMeasureChildFrame() override;

  CqzMeasureView& View() { return *view_; }
  // True once the window has closed.
  bool IsClosed() const { return m_hWnd == nullptr; }

  // The document's title, which the worksheet shows.
  std::string GetTitle() const override;
  std::string GetControlClassId() const override;
  winlite::HWND GetFrameHandle() const override { return m_hWnd; }
  bool ActivateFrame(int show) override;
  CqzMeasureDoc* GetDocument() const override { return doc_.get(); }
  bool Copy(unsigned format, bool emptyFirst) override;
  bool Paste(unsigned format, bool emptyAfter) override;
  bool IsBusy() const override;
  void Close() override;
  bool Save() override;
  HRESULT ShowProperties() override;
  bool Rename(const std::string& name) override;

 protected:
  void OnClose() override;
  // The workbook made this window its active one: its view becomes the active measurement.
  void OnActivate() override;

 private:
  CqzMeasureChildFrame();
  // A titleless worksheet with an empty view in its pane; null when either cannot be made.
  static std::unique_ptr<CqzMeasureChildFrame> CreateWithView(winlite::HWND client, const winlite::RECT& box);
  // Binds the view's control to the document's item and keeps the document; false when it
  // could not be bound (shown).
  bool BindDocument(std::unique_ptr<CqzMeasureDoc> doc);
  // The document on the view, its title shown by the worksheet.
  void AttachDocument(std::unique_ptr<CqzMeasureDoc> doc);

  std::unique_ptr<CqzMeasureView> view_;
  std::unique_ptr<CqzMeasureDoc> doc_;
};
