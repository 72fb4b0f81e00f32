// measurechildframe.cpp - the worksheet of one measurement window and its document
#include "mdimeasurement/qzMeasureChildFrame.h"

#include <cstdint>
#include <vector>

#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMeasureDoc.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mdimeasurement/qzMeasureView.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "otlite/secworkbook.h"
#include "qzcommon/qzException.h"
#include "qzcommon/qzGlobalLogger.h"
#include "qzcommon/qzLogger.h"
#include "winlite/clipboard.h"
#include "winlite/messages.h"
#include "workspacemodel/qzWorkspaceModel.h"

// Joins one worksheet window with the view that hosts the control and the document that stores it.
// A window starts as a new measurement, from a file or from a pasted clipboard block; each way
// creates the window first, then the view in its pane, then a document pointing at that view, and
// attaches the document last. Edit, save and rename commands are passed on to the document or the
// view. The document uses the view through a plain pointer, so it is destroyed first wherever both
// go.
CqzMeasureChildFrame::CqzMeasureChildFrame() = default;

CqzMeasureChildFrame::~CqzMeasureChildFrame() {
  // The document may not outlive the view it saves through.
  doc_.reset();
  view_.reset();
}

// A null return means some step failed; the local pointers then clean up. doc is declared after
// window and so goes first, which keeps its view pointer valid to the end.
std::unique_ptr<CqzMeasureChildFrame> CqzMeasureChildFrame::Open(CqzMeasureMultiDocTemplate& measurements,
                                                                 winlite::HWND client, const winlite::RECT& box) {
  std::unique_ptr<CqzMeasureChildFrame> window(new CqzMeasureChildFrame);
  const std::string title = measurements.DefaultTitle();
  if (!window->Create(client, title, box)) return nullptr;
  window->view_ = measurements.OpenNewMeasurement(window->GetPane());
  if (!window->view_) return nullptr;
  auto doc = std::make_unique<CqzMeasureDoc>();
  doc->SetView(window->view_.get());
  doc->m_item = measurements.m_pendingItem;
  doc->m_item.name = title;
  if (!doc->OnNewDocument()) return nullptr;
  // OnNewDocument sets the title again from the document's own, so the default title is applied
  // after it.
  doc->SetTitle(title);
  window->AttachDocument(std::move(doc));
  return window;
}

// The common start of OpenFile and OpenPasted: the caption stays empty because the title is known
// only once the document has been read, and AttachDocument fills it in.
std::unique_ptr<CqzMeasureChildFrame> CqzMeasureChildFrame::CreateWithView(winlite::HWND client,
                                                                           const winlite::RECT& box) {
  std::unique_ptr<CqzMeasureChildFrame> window(new CqzMeasureChildFrame);
  if (!window->Create(client, "", box)) return nullptr;
  window->view_ = std::make_unique<CqzMeasureView>();
  if (!window->view_->Create(window->GetPane())) return nullptr;
  return window;
}

// Takes the document over in any case: when the initial update fails, it is destroyed here while
// the caller's window still holds the view.
bool CqzMeasureChildFrame::BindDocument(std::unique_ptr<CqzMeasureDoc> doc) {
  view_->OnActivateView();
  if (!view_->OnInitialUpdate(doc->m_item)) return false;
  AttachDocument(std::move(doc));
  return true;
}

std::unique_ptr<CqzMeasureChildFrame> CqzMeasureChildFrame::OpenFile(const std::string& path, winlite::HWND client,
                                                                     const winlite::RECT& box, bool silent) {
  std::unique_ptr<CqzMeasureChildFrame> window = CreateWithView(client, box);
  if (!window) return nullptr;
  auto doc = std::make_unique<CqzMeasureDoc>();
  doc->SetView(window->view_.get());
  doc->m_bSilent = silent;
  try {
    if (!doc->OnOpenDocument(path)) return nullptr;
  } catch (CqzException* failure) {
    failure->ReportError();
    failure->Delete();
    return nullptr;
  }
  doc->SetPathName(path, true);
  return window->BindDocument(std::move(doc)) ? std::move(window) : nullptr;
}

std::unique_ptr<CqzMeasureChildFrame> CqzMeasureChildFrame::OpenPasted(const std::string& block, winlite::HWND client,
                                                                       const winlite::RECT& box) {
  std::unique_ptr<CqzMeasureChildFrame> window = CreateWithView(client, box);
  if (!window) return nullptr;
  auto doc = std::make_unique<CqzMeasureDoc>();
  doc->SetView(window->view_.get());
  if (!doc->OnNewDocument()) return nullptr;
  try {
    mfclite::CMemFile file(std::vector<std::uint8_t>(block.begin(), block.end()));
    mfclite::CArchive archive(file, mfclite::CArchive::load);
    // Reads the record into m_item and then loads the control into the view, so the name used
    // below is known only after this call.
    doc->ClipboardSerialize(archive);
  } catch (...) {
    // The view has reported what failed in the control block; a short block fails here.
    return nullptr;
  }
  doc->SetTitle(doc->m_item.name);
  return window->BindDocument(std::move(doc)) ? std::move(window) : nullptr;
}

// The clipboard is emptied when asked even if the block could not be built; the copy still fails
// then, so that a cut keeps the measurement.
bool CqzMeasureChildFrame::Copy(unsigned format, bool emptyFirst) {
  // The block is built before the clipboard is opened, so the clipboard is not held while the
  // control saves itself. An empty block stands for a failure.
  const std::string block = doc_ ? doc_->CreateClipboardData() : std::string();
  if ((block.empty() && !emptyFirst) || !winlite::OpenClipboard(m_hWnd)) return false;
  if (emptyFirst && !winlite::EmptyClipboard()) {
    if (CqzLogger* logger = GetGlobalLogger()) logger->Log(1, "Failed to empty clipboard in CqzMeasureView::Copy");
    winlite::CloseClipboard();
    return false;
  }
  const bool copied = !block.empty() && winlite::SetClipboardData(format, block);
  winlite::CloseClipboard();
  return copied;
}

bool CqzMeasureChildFrame::Paste(unsigned format, bool emptyAfter) {
  if (HasWorkspaceModel() && format == GetWorkspaceModel()->m_clipboardFormat &&
      winlite::IsClipboardFormatAvailable(format))
    GetWorkspaceModel()->PasteMeasurement(format, emptyAfter);
  // The result is the view's alone, whatever PasteMeasurement did; a window without a view counts
  // as pasted. With emptyAfter, a clipboard that cannot be opened turns the result into false even
  // though the paste has been carried out.
  const bool pasted = !view_ || view_->Paste();
  if (!emptyAfter) return pasted;
  if (!winlite::OpenClipboard(m_hWnd)) {
    if (CqzLogger* logger = GetGlobalLogger()) logger->Log(1, "Failed to empty clipboard in CqzMeasureView::Paste");
    return false;
  }
  winlite::EmptyClipboard();
  winlite::CloseClipboard();
  return pasted;
}

bool CqzMeasureChildFrame::IsBusy() const { return view_ && view_->m_busy.Value(); }

void CqzMeasureChildFrame::Close() {
  // SendMessage returns only after the close has been handled. The window may still be open then,
  // because OnClose can refuse.
  if (m_hWnd) winlite::SendMessage(m_hWnd, winlite::WM_CLOSE, 0, 0);
}

bool CqzMeasureChildFrame::Save() { return doc_ && doc_->DoFileSave(); }

HRESULT CqzMeasureChildFrame::ShowProperties() { return view_ ? view_->ShowProperties() : E_POINTER; }

bool CqzMeasureChildFrame::Rename(const std::string& name) {
  if (!doc_ || !doc_->Rename(name)) return false;
  // The worksheet shows the new title.
  SetWindowText(doc_->GetTitle());
  return true;
}

void CqzMeasureChildFrame::AttachDocument(std::unique_ptr<CqzMeasureDoc> doc) {
  doc_ = std::move(doc);
  // The document learns its window only now, after loading, and the caption is then taken from the
  // document's title.
  doc_->SetWindow(this);
  SetWindowText(doc_->GetTitle());
}

std::string CqzMeasureChildFrame::GetTitle() const { return doc_ ? doc_->GetTitle() : GetWindowText(); }

std::string CqzMeasureChildFrame::GetControlClassId() const { return doc_ ? doc_->m_item.control.clsidText : ""; }

bool CqzMeasureChildFrame::ActivateFrame(int show) {
  if (!m_hWnd) return false;
  // A negative value asks for the plain SW_SHOW; other values are passed on as they are.
  ShowWindow(show < 0 ? winlite::SW_SHOW : show);
  // The workbook raises the window, highlights its tab and tells it (OnActivate); a window of no
  // workbook activates its view itself.
  if (otlite::SECWorkbook* workbook = otlite::SECWorkbook::Of(m_hWnd))
    workbook->ActivateWorksheet(m_hWnd);
  else
    OnActivate();
  return true;
}

void CqzMeasureChildFrame::OnActivate() {
  if (view_) view_->OnActivateView();
}

void CqzMeasureChildFrame::OnClose() {
  // Both questions come before anything is torn down: a nonzero answer about the run, or a false
  // from SaveModified, leaves the window, view and document untouched.
  if (GetWorkspaceModel()->StopRunConfirm() != 0) return;
  if (doc_ && !doc_->SaveModified()) return;
  // The item keeps the placement while the window still has one.
  if (HasWorkspaceModel()) GetWorkspaceModel()->OnMeasurementClosed(this);
  doc_.reset();
  view_.reset();
  SECWorksheet::OnClose();
}
