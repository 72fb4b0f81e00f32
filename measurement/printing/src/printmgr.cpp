// printmgr.cpp - the print manager's objects, the print dialog's list and the printer selection
#include "printing/qzPrintMgr.h"

#include <algorithm>
#include <memory>

#include "printing/qzPrintCtrl.h"
#include "printing/qzPrintDlg.h"
#include "winlite/printdoc.h"

namespace {

std::unique_ptr<CqzPrintMgr> g_manager;
// Stays true after Destroy, so a later Create does nothing and Get keeps answering null.
bool g_created = false;

}  // namespace

void CqzPrintMgr::Create() {
  if (g_created) return;
  g_created = true;
  g_manager.reset(new CqzPrintMgr);
}

void CqzPrintMgr::Destroy() { g_manager.reset(); }

CqzPrintMgr* CqzPrintMgr::Get() { return g_manager.get(); }

// An object already listed is not added twice, and the answer is 1 either way. The list keeps bare
// pointers, so an object must be removed before it is destroyed.
int CqzPrintMgr::AddPrintable(IqzPrintCtrl* object) {
  if (std::find(objects_.begin(), objects_.end(), object) == objects_.end()) objects_.push_back({object});
  return 1;
}

int CqzPrintMgr::RemovePrintable(IqzPrintCtrl* object) {
  const auto found = std::find(objects_.begin(), objects_.end(), object);
  if (found == objects_.end()) return 0;
  // Left as it was, the index would name the next object, or none.
  if (found - objects_.begin() == currentIndex_) currentIndex_ = -1;
  objects_.erase(found);
  return 1;
}

IqzPrintCtrl* CqzPrintMgr::GetPrintable(unsigned index) const {
  // The check also covers a current index of -1: cast to unsigned it lies beyond any list, so
  // callers get null.
  return index < objects_.size() ? objects_[index].object : nullptr;
}

bool CqzPrintMgr::SelectPrintable(IqzPrintCtrl* object) {
  const auto found = std::find(objects_.begin(), objects_.end(), object);
  // An unknown object leaves the current selection as it was.
  if (found == objects_.end()) return false;
  currentIndex_ = static_cast<int>(found - objects_.begin());
  return true;
}

std::vector<CqzPrintMgr::Entry> CqzPrintMgr::GetPrintEntries() const {
  std::vector<Entry> entries;
  for (const SqzPrintableObject& entry : objects_) {
    IqzPrintCtrl* object = entry.object;
    if (!object->IsPrintable()) break;
    std::string name;
    object->GetPrintName(name);
    // Objects without a name are left out, so a position in this list can differ from the one in
    // objects_; callers should go by the object pointer.
    if (!name.empty()) entries.push_back({name, object});
  }
  return entries;
}

const std::string& CqzPrintMgr::GetPrinter() {
  // The first use settles on the default printer, or the PDF printer if there is none, and keeps
  // it until a dialog sets another. An empty name from a dialog makes the next call choose again.
  if (printer_.empty()) {
    printer_ = winlite::GetDefaultPrinter();
    if (printer_.empty()) printer_ = winlite::kPdfPrinter;
  }
  return printer_;
}

int CqzPrintMgr::PrintSetup() {
  CqzPrintDlg dialog(*this, nullptr, true);
  if (dialog.DoModal() != winlite::IDOK) return 0;
  // Only the printer is kept from a setup; the current object stays as it was.
  printer_ = dialog.Printer();
  return 1;
}
