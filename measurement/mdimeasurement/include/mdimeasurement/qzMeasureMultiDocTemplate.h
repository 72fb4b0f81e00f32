// qzMeasureMultiDocTemplate.h - the measurement controls installed, and new measurement windows
// made from the pending item
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "mdimeasurement/qzMeasureItem.h"
#include "winlite/types.h"

class CqzMeasureChildFrame;
class CqzMeasureDoc;
class CqzMeasureView;
namespace winlite {
struct WINDOWPLACEMENT;
}

// Finds the measurement controls once per process through the component categories and makes
// the window of a new measurement from the pending item, titled with the item's name or
// "Measurement<n>". It keeps the measurement windows it opened, each with its document, until
// they close.
//
//   CqzMeasureMultiDocTemplate measurements;
//   if (!measurements.EnumMeasurementControls()) ...;  // the category manager is missing
//   measurements.m_pendingItem.control = measurements.GetControlList()[0];
//   std::unique_ptr<CqzMeasureView> view = measurements.OpenNewMeasurement(frame);
class CqzMeasureMultiDocTemplate {
 public:
  CqzMeasureMultiDocTemplate();
  CqzMeasureMultiDocTemplate(const CqzMeasureMultiDocTemplate&) = delete;
  CqzMeasureMultiDocTemplate& operator=(const CqzMeasureMultiDocTemplate&) = delete;
  // Closes the windows still open without asking.
  ~CqzMeasureMultiDocTemplate();

  // The classes of the measurement component category; true also when none is registered, false
  // (after a message) when the category manager cannot be made.
  bool EnumMeasurementControls();
  int GetControlCount() const { return static_cast<int>(m_controls.size()); }
  std::vector<CqzMeasureCtlInfo> GetControlList() const { return m_controls; }
  // The pending item's name, else "Measurement" and the untitled counter.
  std::string DefaultTitle() const;
  // A new measurement's window in the parent, active and bound; null when its control could not
  // be created or bound (the reason was shown, the window is gone).
  std::unique_ptr<CqzMeasureView> OpenNewMeasurement(winlite::HWND parent);

  // The window new measurement windows go in (the main frame's client area).
  void SetClientArea(winlite::HWND client) { client_ = client; }
  // Opens a measurement window: of the file, or of the pending item for an empty path. A kept
  // placement (length 44) places it; without the visible flag it stays hidden. A file's item
  // becomes the pending one, so the next new measurement starts from its control and systems; a
  // silent load keeps the file's control from asking or reporting. The document, or null when it
  // could not be opened (shown).
  CqzMeasureDoc* OpenDocumentFile(const std::string& path, bool visible, const winlite::WINDOWPLACEMENT* placement,
                                  bool silent = false);
  // A measurement window of the clipboard's data in the format, titled with its item's name and
  // the count that new measurements share; its item becomes the pending one. The clipboard is
  // emptied after a successful read when asked. Null when it holds none or it cannot be read.
  CqzMeasureDoc* CreateMeasurementFromClipboard(unsigned format, bool emptyAfter, bool visible);
  // The open document of exactly this path (case counts); null when none, and for no path.
  CqzMeasureDoc* FindDocument(const std::string& path);
  // The open window of the view; null when none holds it.
  CqzMeasureChildFrame* FindWindow(const CqzMeasureView* view);
  // The open measurement windows in the order they were opened.
  std::vector<CqzMeasureChildFrame*> GetOpenWindows();
  // Each modified document asks whether to save it; false when one was cancelled.
  bool SaveAllModified();
  // Every open document becomes unmodified.
  void ClearModifiedFlags();
  // Closes every window without asking.
  void CloseAllDocuments();

  std::vector<CqzMeasureCtlInfo> m_controls;
  CqzMeasureItem m_pendingItem;

 private:
  winlite::RECT NewWindowBox() const;
  // Keeps the opened window, shown as the active one or left hidden; its document, null for none.
  CqzMeasureDoc* Keep(std::unique_ptr<CqzMeasureChildFrame> window, bool visible);

  int untitled_ = 1;
  winlite::HWND client_ = nullptr;
  std::list<std::unique_ptr<CqzMeasureChildFrame>> windows_;
};
