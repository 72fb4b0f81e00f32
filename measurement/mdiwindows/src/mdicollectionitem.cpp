// mdicollectionitem.cpp - one measurement of the workspace and its record in the workspace file
#include "mdiwindows/qzMDICollectionItem.h"

#include <cstdint>
#include <cstring>

#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMDI.h"
#include "mdiwindows/qzRenameFile.h"
#include "mfclite/carchive.h"
#include "qzcommon/qzException.h"
#include "workspacemodel/qzWorkspaceModel.h"

// Holds one workspace measurement, which acts through its window interface while open and through
// its file path while closed. Rename, Activate and Copy choose between those two routes, and Cut
// joins Copy to Delete. Serialize moves the placement as eleven 32-bit integers, so its raw copy
// relies on the size checked here.
static_assert(sizeof(winlite::WINDOWPLACEMENT) == 44, "the placement record is eleven 32-bit values");

CqzMDICollectionItem::CqzMDICollectionItem(const std::string& path) : m_path(path) {
  m_placement.ptMinPosition = m_placement.ptMaxPosition = {0, 0};
  // Both fields are unsigned, so -1 is held as 0xFFFFFFFF; Serialize copies the bits into signed
  // integers and the file carries -1.
  m_placement.length = static_cast<winlite::UINT>(-1);
  m_placement.showCmd = static_cast<winlite::UINT>(-1);
  m_placement.rcNormalPosition.left = m_placement.rcNormalPosition.top = INT32_MIN;  // the system's default
}

bool CqzMDICollectionItem::operator==(const CqzMDICollectionItem& other) const {
  // The measurement is compared by address, the placement byte by byte; eleven 4-byte values in 44
  // bytes leave no padding to upset memcmp.
  return m_measurement == other.m_measurement && m_path == other.m_path && m_title == other.m_title &&
         m_open == other.m_open && m_classId == other.m_classId &&
         std::memcmp(&m_placement, &other.m_placement, sizeof m_placement) == 0;
}

void CqzMDICollectionItem::Serialize(mfclite::CArchive& archive) {
  std::int32_t fields[11];
  if (archive.IsStoring()) {
    archive << m_path << static_cast<std::uint8_t>(m_open ? 1 : 0) << m_title << m_classId;
    std::memcpy(fields, &m_placement, sizeof fields);
    for (std::int32_t field : fields) archive << field;
    return;
  }
  std::uint8_t open = 0;
  // Reads in exactly the order written above; another order would shift every later value.
  // m_measurement is not part of the record and keeps its value.
  archive >> m_path >> open >> m_title >> m_classId;
  for (std::int32_t& field : fields) archive >> field;
  std::memcpy(&m_placement, fields, sizeof fields);
  m_open = open != 0;
}

namespace {

// The item list's observers see the item's new name.
void NotifyItemsChanged() {
  CqzWorkspaceModel* model = GetWorkspaceModel();
  model->m_items.Lock();
  model->m_items.Unlock(true);
}

}  // namespace

bool CqzMDICollectionItem::Rename(const std::string& name) {
  if (name == m_title || name.find_first_not_of(' ') == std::string::npos) return false;
  // Kept for the way back: whatever a failed attempt left in the item is overwritten with these
  // below.
  const std::string oldTitle = m_title, oldPath = m_path;
  bool renamed = false;
  if (m_measurement) {
    // The document moves a saved file itself and records the new path in this item.
    const bool unsaved = m_path.empty();
    // The empty path had to be noted before this call, because the document may record a path in
    // this item.
    renamed = m_measurement->Rename(name);
    if (renamed && unsaved) {
      m_title = name;
      if (HasWorkspaceModel()) NotifyItemsChanged();
    }
  } else if (!m_path.empty()) {
    // "/data/Eye.mcp" renamed to "Left" gives "/data/Left.mcp". A closed item without a path gets
    // no target and ends as a failure.
    const std::string target = RenamedPath(m_path, name);
    if (!ConfirmReplace(target)) return false;
    try {
      // Throws on a refused move, so path and title change only once the file has really moved.
      MoveReplacing(m_path, target, "MDIWindows/qzMDICollectionItem");
      m_path = target;
      m_title = name;
      renamed = true;
      if (HasWorkspaceModel()) NotifyItemsChanged();
    } catch (CqzException* failure) {
      failure->ReportError();
      failure->Delete();
    }
  }
  if (!renamed) {
    m_title = oldTitle;
    m_path = oldPath;
    return false;
  }
  if (HasWorkspaceModel()) GetWorkspaceModel()->SetModifiedFlag(true);
  return true;
}

bool CqzMDICollectionItem::Activate(bool activate) {
  // A closed item is opened whatever the activate argument says; the argument counts only from the
  // next line on.
  if (!m_open && HasWorkspaceModel()) return GetWorkspaceModel()->OpenDocumentFile(m_path, {}, true) != nullptr;
  if (!activate) return true;
  return m_measurement && m_measurement->ActivateFrame(-1);
}

bool CqzMDICollectionItem::Copy(unsigned format, bool emptyFirst) {
  if (m_measurement) return m_measurement->Copy(format, emptyFirst);
  return GetWorkspaceModel()->CopyClosedItem(this, format, emptyFirst);
}

bool CqzMDICollectionItem::Cut(unsigned format, bool emptyFirst) { return Copy(format, emptyFirst) && Delete(); }

bool CqzMDICollectionItem::Delete() { return GetWorkspaceModel()->RemoveItem(this); }

bool CqzMDICollectionItem::SaveWindowPlacement() {
  // Checked before the record is touched, so a closed item keeps its stored placement or its
  // never-read mark.
  const winlite::HWND frame = m_measurement ? m_measurement->GetFrameHandle() : nullptr;
  if (!frame) return false;
  // A record read with the never-read length -1 would count as no placement when it is applied,
  // so the window would never come back where it was.
  m_placement.length = sizeof m_placement;
  return winlite::GetWindowPlacement(frame, &m_placement);
}
