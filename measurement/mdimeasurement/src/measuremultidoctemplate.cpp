// measuremultidoctemplate.cpp - the measurement controls installed, and new measurement windows
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"

#include <cstdio>
#include <optional>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/categories.h"
#include "com/memory.h"
#include "com/moduletables.h"
#include "framework/qzShellMessages.h"
#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMeasureChildFrame.h"
#include "mdimeasurement/qzMeasureDoc.h"
#include "mdimeasurement/qzMeasureView.h"
#include "qzcommon/qzLogger.h"
#include "winlite/clipboard.h"
#include "winlite/msgbox.h"
#include "winlite/placement.h"
#include "winlite/window.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

// Lists the installed measurement controls by their COM component category, and opens, finds,
// saves and closes the measurement windows. New, loaded and pasted windows all end in Keep, which
// stores the frame in windows_, the owning list, and hands back its document. The lookups and bulk
// operations go through GetOpenWindows, which drops closed frames before it returns plain
// pointers. m_pendingItem describes the measurement that a new window is built from, and loading a
// file or pasting replaces it.
constexpr CATID kMeasurementCategory = {0x54DE6BA1, 0x9262, 0x11D4, {0x8D, 0x5D, 0x00, 0x10, 0x5A, 0x19, 0x24, 0x82}};
constexpr HRESULT kNotInitialized = static_cast<HRESULT>(0x800401F0);

// The description of a failure code as the compiler's COM error class words it.
std::string Description(HRESULT failure) {
  const auto code = static_cast<unsigned>(failure);
  std::string text;
  // The system's message text comes first, without its closing line breaks; the made-up texts
  // below serve only codes it has no text for.
  if (com::FormatMessageText(nullptr, code, {}, text)) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }
  char made[48];
  // Codes in this range are numbered from its start: 0x80040205 gives "IDispatch error #5".
  if (code >= 0x80040200u && code <= 0x8004FFFFu)
    std::snprintf(made, sizeof made, "IDispatch error #%u", code - 0x80040200u);
  else
    std::snprintf(made, sizeof made, "Unknown error 0x%0X", code);
  return made;
}

std::string Utf8FromOle(LPOLESTR text) { return text ? com::Utf8FromUtf16(text) : std::string(); }

}  // namespace

CqzMeasureMultiDocTemplate::CqzMeasureMultiDocTemplate() = default;

CqzMeasureMultiDocTemplate::~CqzMeasureMultiDocTemplate() {
  // The windows go without their close questions; the workspace forgets them and this template.
  if (HasWorkspaceModel()) {
    CqzWorkspaceModel* model = GetWorkspaceModel();
    // Another template may have been registered since, so the pointer is cleared only if it still
    // names this one.
    if (model->m_measurements == this) model->m_measurements = nullptr;
    // The workspace items must drop their pointers before windows_.clear() destroys the frames
    // they point to.
    for (CqzMeasureChildFrame* window : GetOpenWindows())
      if (CqzMDICollectionItem* item = model->FindItem(window)) item->m_measurement = nullptr;
  }
  windows_.clear();
}

bool CqzMeasureMultiDocTemplate::EnumMeasurementControls() {
  // A filled list is kept for good. An empty one is not remembered, so the next call asks the
  // registry again.
  if (!m_controls.empty()) return true;
  ICatInformation* categories = nullptr;
  HRESULT made = CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER,
                                  ICatInformation::Iid(), reinterpret_cast<void**>(&categories));
  // A thread without COM gets it here and tries once more; if that fails too, the first error is
  // the one reported.
  if (made == kNotInitialized && SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    made = CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER,
                            ICatInformation::Iid(), reinterpret_cast<void**>(&categories));
  if (FAILED(made) || categories == nullptr) {
    char code[16];
    std::snprintf(code, sizeof code, "%08x", static_cast<unsigned>(made));
    winlite::MessageBox(nullptr, std::string("EnumMeasurementControls failed.\nError: ") + code + "\nDescription" +
                                     Description(made),
                        shell::kAppTitle, winlite::MB_OK);
    return false;
  }
  IEnumGUID* classes = nullptr;
  if (FAILED(categories->EnumClassesOfCategories(1, &kMeasurementCategory, 0, nullptr, &classes)) || !classes) {
    categories->Release();
    return false;
  }
  std::string name;
  GUID found[5];
  ULONG fetched = 0;
  // A short last batch returns S_FALSE, which still counts as success, so only a count of zero
  // ends the loop. Seven classes come as 5, 2 and then 0.
  while (SUCCEEDED(classes->Next(5, found, &fetched)) && fetched > 0) {
    for (ULONG index = 0; index < fetched; ++index) {
      // A class without a user type name keeps the name of the class before it.
      LPOLESTR userType = nullptr;
      if (SUCCEEDED(OleRegGetUserType(found[index], USERCLASSTYPE_FULL, &userType))) name = Utf8FromOle(userType);
      CoTaskMemFree(userType);
      OLECHAR text[40];
      // A GUID in braces takes 38 characters and a terminator, so 40 is enough.
      StringFromGUID2(found[index], text, 40);
      m_controls.push_back({found[index], Utf8FromOle(text), name});
      if (HasGlobalLogger())
        GetGlobalLogger()->LogFormat(0, "Name = \"%s\"  Clsid = %s", name.c_str(), m_controls.back().clsidText.c_str());
    }
    // If Next fails to write the count, the stale one must not make the loop take the same batch
    // again.
    fetched = 0;
  }
  classes->Release();
  categories->Release();
  return true;
}

std::string CqzMeasureMultiDocTemplate::DefaultTitle() const {
  // With no pending name and untitled_ at 3 the title is "Measurement3".
  return m_pendingItem.name.empty() ? "Measurement" + std::to_string(untitled_) : m_pendingItem.name;
}

std::unique_ptr<CqzMeasureView> CqzMeasureMultiDocTemplate::OpenNewMeasurement(winlite::HWND parent) {
  auto view = std::make_unique<CqzMeasureView>();
  view->SetTitle(DefaultTitle());
  if (!view->Create(parent)) return nullptr;
  view->OnActivateView();
  // On failure the view is destroyed on return, and untitled_ keeps its number for the next
  // attempt.
  if (!view->OnInitialUpdate(m_pendingItem)) return nullptr;
  ++untitled_;
  return view;
}

winlite::RECT CqzMeasureMultiDocTemplate::NewWindowBox() const {
  const winlite::RECT area = winlite::GetClientRect(client_);
  // Each side falls back by itself, so a client area without height still gives its own width and
  // a height of 300.
  return {0, 0, area.right > 0 ? area.right : 400, area.bottom > 0 ? area.bottom : 300};
}

CqzMeasureDoc* CqzMeasureMultiDocTemplate::Keep(std::unique_ptr<CqzMeasureChildFrame> window, bool visible) {
  if (!window) return nullptr;
  windows_.push_back(std::move(window));
  // The pointer is taken from the list's element because the parameter is empty after the move.
  CqzMeasureChildFrame* kept = windows_.back().get();
  if (visible)
    kept->ActivateFrame(-1);
  else
    kept->ShowWindow(winlite::SW_HIDE);
  return kept->GetDocument();
}

CqzMeasureDoc* CqzMeasureMultiDocTemplate::CreateMeasurementFromClipboard(unsigned format, bool emptyAfter, bool visible) {
  const std::optional<std::string> block = winlite::GetClipboardData(format);
  if (!block) return nullptr;
  std::unique_ptr<CqzMeasureChildFrame> window = CqzMeasureChildFrame::OpenPasted(*block, client_, NewWindowBox());
  if (!window) return nullptr;
  // The clipboard is emptied only once the block has become a window, so a failed paste loses
  // nothing. If the clipboard can't be opened, the new window is kept all the same.
  if (emptyAfter && winlite::OpenClipboard(window->m_hWnd)) {
    winlite::EmptyClipboard();
    winlite::CloseClipboard();
  }
  CqzMeasureDoc* doc = window->GetDocument();
  m_pendingItem = doc->m_item;
  // The number follows the item's name and is then used up: "Power" with untitled_ at 3 becomes
  // "Power3" and leaves 4.
  doc->SetTitle(m_pendingItem.name + std::to_string(untitled_++));
  window->SetWindowText(doc->GetTitle());
  return Keep(std::move(window), visible);
}

CqzMeasureDoc* CqzMeasureMultiDocTemplate::OpenDocumentFile(const std::string& path, bool visible,
                                                            const winlite::WINDOWPLACEMENT* placement, bool silent) {
  std::unique_ptr<CqzMeasureChildFrame> window = path.empty()
                                                     ? CqzMeasureChildFrame::Open(*this, client_, NewWindowBox())
                                                     : CqzMeasureChildFrame::OpenFile(path, client_, NewWindowBox(), silent);
  if (!window) return nullptr;
  // A loaded file's item becomes the pending one, as a pasted item does; an empty path opens from
  // the pending item and leaves it alone.
  if (!path.empty()) m_pendingItem = window->GetDocument()->m_item;
  // A record of another length was never read from a window.
  if (placement && placement->length == sizeof(winlite::WINDOWPLACEMENT))
    winlite::SetWindowPlacement(window->GetFrameHandle(), placement);
  return Keep(std::move(window), visible);
}

CqzMeasureDoc* CqzMeasureMultiDocTemplate::FindDocument(const std::string& path) {
  // A new measurement has no path yet: no path names none.
  if (path.empty()) return nullptr;
  // Paths are compared as exact text, so another spelling of the same file is not found.
  for (CqzMeasureChildFrame* window : GetOpenWindows())
    if (window->GetDocument() && window->GetDocument()->GetPathName() == path) return window->GetDocument();
  return nullptr;
}

CqzMeasureChildFrame* CqzMeasureMultiDocTemplate::FindWindow(const CqzMeasureView* view) {
  if (!view) return nullptr;
  for (CqzMeasureChildFrame* window : GetOpenWindows())
    if (&window->View() == view) return window;
  return nullptr;
}

std::vector<CqzMeasureChildFrame*> CqzMeasureMultiDocTemplate::GetOpenWindows() {
  // A closed window is dropped here, never from inside its own close.
  windows_.remove_if([](const std::unique_ptr<CqzMeasureChildFrame>& window) { return window->IsClosed(); });
  std::vector<CqzMeasureChildFrame*> open;
  // The caller gets borrowed pointers. They are good until a later call drops a window that has
  // closed since.
  for (const std::unique_ptr<CqzMeasureChildFrame>& window : windows_) open.push_back(window.get());
  return open;
}

bool CqzMeasureMultiDocTemplate::SaveAllModified() {
  // The first document that refuses stops the loop; those already saved stay saved.
  for (CqzMeasureChildFrame* window : GetOpenWindows())
    if (window->GetDocument() && !window->GetDocument()->SaveModified()) return false;
  return true;
}

void CqzMeasureMultiDocTemplate::ClearModifiedFlags() {
  for (CqzMeasureChildFrame* window : GetOpenWindows())
    if (window->GetDocument()) window->GetDocument()->SetModifiedFlag(false);
}

void CqzMeasureMultiDocTemplate::CloseAllDocuments() {
  // The flags go first, so no document still counts as modified when its window receives WM_CLOSE.
  ClearModifiedFlags();
  for (CqzMeasureChildFrame* window : GetOpenWindows()) window->SendMessage(winlite::WM_CLOSE, 0, 0);
  // Called for its side effect: it destroys the frames that the messages above have closed.
  GetOpenWindows();
}
