// winselector.cpp - the modal list of all tool windows, for the window menu's "More Windows ..."
#include "../dialogs/handlers.h"
#include "mainwin/mdiparent.h"
#include "oikit/ndlbox.h"
#include "oikit/ndwidgets.h"

namespace {

// Kit resource "MDIParent"."WinSelector".
class MDIParentWinSelector : public NDWin {
public:
  explicit MDIParentWinSelector(std::vector<MDIWinListEntry>* entries) : NDWin("MDIParent", "WinSelector"), mEntries(entries) {
    using Sel = MDIParentWinSelector;
    SetWgtNfyHandler("LBoxWindows", NDLBox::kNfyValidate, CallMember<Sel, &Sel::HitPButOk>, this);
    SetWgtNfyHandler("PButOk", NDPBut::kNfyHit, CallMember<Sel, &Sel::HitPButOk>, this);
    SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, CallMember<Sel, &Sel::HitPButCancel>, this);
    if (auto* list = dynamic_cast<NDLBox*>(GetNamedWgt("LBoxWindows")))
      for (const MDIWinListEntry& entry : *entries) list->AppendRow({entry.mLabel.c_str()});
  }
  // Without a current row the list stays open.
  void HitPButOk() {
    auto* list = dynamic_cast<NDLBox*>(GetNamedWgt("LBoxWindows"));
    if (list == nullptr) return;
    list->SetFocus();
    const int row = list->GetFocusRow();
    if (row >= 0 && static_cast<std::size_t>(row) < mEntries->size()) EndModal((*mEntries)[static_cast<std::size_t>(row)].mWin);
  }
  void HitPButCancel() { EndModal(nullptr); }

private:
  std::vector<MDIWinListEntry>* mEntries;
};

}  // namespace

NDWin* MDIParentWinSelectorLoadProcess(std::vector<MDIWinListEntry>* entries) {
  MDIParentWinSelector selector(entries);
  selector.Init();
  selector.Show();
  void* chosen = selector.Process();
  selector.Terminate();
  return static_cast<NDWin*>(chosen);
}
