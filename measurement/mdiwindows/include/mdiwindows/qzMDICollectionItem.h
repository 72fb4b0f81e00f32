// qzMDICollectionItem.h - one measurement of the workspace, open or closed, as the workspace file
// keeps it
#pragma once

#include <string>

#include "winlite/placement.h"

class IqzMDI;
namespace mfclite {
class CArchive;
}

// The measurement's file, its last window title, its control's class id and its window
// placement; while the measurement is open, its window interface (not owned). A placement that
// was never read has length -1.
//   CqzMDICollectionItem item("/data/Eye.mcp");
//   item.Serialize(archive);
class CqzMDICollectionItem {
 public:
  explicit CqzMDICollectionItem(const std::string& path = "");
  virtual ~CqzMDICollectionItem() = default;
  CqzMDICollectionItem(const CqzMDICollectionItem&) = default;
  CqzMDICollectionItem& operator=(const CqzMDICollectionItem&) = default;
  bool operator==(const CqzMDICollectionItem& other) const;

  const std::string& GetPath() const { return m_path; }
  // Path, open flag, title, class id and the 44 bytes of the placement.
  void Serialize(mfclite::CArchive& archive);
  // Gives the measurement a new name; the workspace is marked changed. An open measurement renames
  // itself (a never-saved one only takes the name as its title); a closed one's file moves to the
  // name in its folder (a file there is replaced only when the user agrees). False for the current
  // title, a name of blanks, a refusal or a failed move (shown): the item stays as it was.
  bool Rename(const std::string& name);
  // Opens a closed item's file into the workspace (false when it could not be opened, shown); an
  // open one's window comes up when asked to (false when it has no window).
  bool Activate(bool activate = true);
  // Puts the measurement on the clipboard in the format, a closed one read from its file; false
  // when it could not be copied.
  bool Copy(unsigned format, bool emptyFirst);
  // Copy, then Delete; false when the copy failed, which leaves the item as it is.
  bool Cut(unsigned format, bool emptyFirst);
  // Removes the item from the workspace after the user agrees (closing its window); true only when
  // a window closed.
  bool Delete();
  // An open measurement's window placement, read into the record; false when closed.
  bool SaveWindowPlacement();

  IqzMDI* m_measurement = nullptr;
  std::string m_path;
  std::string m_title;
  bool m_open = false;
  std::string m_classId;
  winlite::WINDOWPLACEMENT m_placement;
};
