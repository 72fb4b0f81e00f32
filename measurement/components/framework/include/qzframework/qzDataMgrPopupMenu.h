// qzDataMgrPopupMenu.h - a data set's context menu, titled with the set's name: "&Copy" puts the
// whole set on the clipboard, "&Paste" adds the clipboard's sets to the model and "C&lear"
// (copied sets only) removes the set from the model's copied sets
//   CqzDataMgrPopupMenu<CqzFEMDataMgr, CqzFEMMeasModel> menu_{*this, &CqzFEMMeasModel::GetCopiedDataSets};
//   menu_.Prepare()->Track(window, cursor, false);
#pragma once

#include <list>

#include "com/comtypes.h"
#include "qzPopupMenu.h"
#include "qzframework/persist/qzCopiedData.h"

// Mgr gives Model(), IsCopied(), GetName() and MarkAllForCopy(); Model gives CanCopyData(),
// CanPasteData(), CopyDataToClipboard(), PasteData() and the list of copied sets.
template <class Mgr, class Model>
class CqzDataMgrPopupMenu {
 public:
  using CopiedSets = std::list<Mgr>& (Model::*)();
  using Item = NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzDataMgrPopupMenu>>;

  CqzDataMgrPopupMenu(Mgr& owner, CopiedSets copied) : owner_(owner), copied_(copied) {}
  CqzDataMgrPopupMenu(const CqzDataMgrPopupMenu&) = delete;
  CqzDataMgrPopupMenu& operator=(const CqzDataMgrPopupMenu&) = delete;

  // "&Copy" as the model allows, "&Paste" while the clipboard holds the model's format, "C&lear"
  // for a copied set; in the order "&Copy", "&Paste", "C&lear".
  NqzTools::CqzNestablePopupMenu* Prepare() {
    Model* model = owner_.Model();
    clear_.GetCall().Bind(this, &CqzDataMgrPopupMenu::Clear);
    copy_.GetCall().Bind(this, &CqzDataMgrPopupMenu::Copy);
    paste_.GetCall().Bind(this, &CqzDataMgrPopupMenu::Paste);
    clear_.SetEnabled(owner_.IsCopied());
    copy_.SetEnabled(model != nullptr && model->CanCopyData());
    paste_.SetEnabled(model != nullptr && model->CanPasteData());
    menu_.SetText(owner_.GetName().c_str());
    menu_.RemoveAllItems();
    menu_.AddItem(&copy_);
    menu_.AddItem(&paste_);
    menu_.AddItem(&clear_);
    return &menu_;
  }
  // False for the live set. Destroys the owner and this menu: nothing of either is touched after.
  bool Clear() {
    Model* model = owner_.Model();
    return owner_.IsCopied() && model != nullptr && NqzCopiedData::Remove(*model, (model->*copied_)(), owner_);
  }
  bool Copy() {
    owner_.MarkAllForCopy();
    return owner_.Model() != nullptr && SUCCEEDED(owner_.Model()->CopyDataToClipboard());
  }
  bool Paste() { return owner_.Model() != nullptr && SUCCEEDED(owner_.Model()->PasteData()); }

 private:
  Mgr& owner_;
  CopiedSets copied_;
  NqzTools::CqzNestablePopupMenu menu_{"DataMgr"};
  Item clear_{"C&lear"};
  Item copy_{"&Copy"};
  Item paste_{"&Paste"};
};
