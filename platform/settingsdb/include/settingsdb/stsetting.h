// stsetting.h - a setting record: property folders, a tree of named lists and the sequence text
#pragma once

#include <memory>

#include "basetypes/exstate.h"
#include "settingsdb/stitem.h"

class ConditionList;
class DataParcel;
struct SettingContent;

// The stored state of an instrument under a name. It holds three parts:
// - folders of property values (one folder per signal, one item per property:
//   name, category flags, value parcel), walked with a folder cursor;
// - a tree of named list items, each with a value parcel and its own sub-list,
//   walked with a list cursor;
// - one sequence text.
// Everything keeps the order in which it was added.
//   setting->AddFolder("0101001", conditions);
//   setting->AddPropParcel2CurrFolder("PER", 0x10, parcel, conditions);
//   setting->Change2RootList(); setting->ResetList();
//   setting->AddListItem("Ports", value, conditions);  // cursor on "Ports"
//   setting->Change2SubList();                         // into its sub-list
class STSetting : public STItem {
public:
  STSetting();
  ~STSetting() override;

  // Empties all three parts and resets both cursors.
  void Clear();

  // Folders. AddFolder appends a folder and makes it the current one;
  // AddPropParcel2CurrFolder appends an item to the current folder.
  ExState AddFolder(const Dstring& name, ConditionList& conditions);
  ExState AddPropParcel2CurrFolder(const Dstring& name, unsigned short flags,
                                   const DataParcel& parcel, ConditionList& conditions);
  void ResetFolder();  // current folder: the first, its first item
  unsigned long NrOfFolders() const;
  // Moves to the next folder and its first item; 0 when past the last folder.
  int NextFolder();
  Dstring GetCurrFolderName() const;  // empty past the last folder
  unsigned long CurrFolderLength() const;
  // Moves to the next item of the current folder; 0 when past its last item.
  int NextFolderItem();
  Dstring GetCurrPropName() const;
  unsigned short GetCurrPropFlags() const;
  // Copies the current item's parcel into parcel: 0, or 1 (parcel untouched)
  // when there is no current item.
  int GetCurrPropParcel(DataParcel& parcel) const;

  // List tree. The cursor stands on an item of the current list (or past its
  // end); every item carries a sub-list, empty until items are added to it.
  void Change2RootList();  // back to the root list, on the item whose branch was left
  void ResetList();        // cursor on the first item of the current list
  // Enters the sub-list of the item at the cursor, on its first item; 0 when
  // the cursor is on no item.
  int Change2SubList();
  // Back to the list that was left, on the item whose sub-list it was; 0 at the root.
  int Change2UpperList();
  // Moves to the next item; 0 when past the last item.
  int NextListItem();
  unsigned long NrOfListItems() const;
  Dstring GetListItemName() const;  // empty when the cursor is on no item
  // Copies the value at the cursor: 0, or 1 (value untouched) when on no item.
  int GetListItemValue(DataParcel& value) const;
  // Puts the cursor on the first item of the current list with that name; 1
  // when found, else 0 and the cursor stays.
  int FindListItemByNameOnCurrentList(const Dstring& name);
  // Appends an item to the current list and puts the cursor on it.
  ExState AddListItem(const Dstring& name, const DataParcel& value, ConditionList& conditions);

  // The sequence text; empty until set.
  ExState SetSequence(const Dstring& text, ConditionList& conditions);
  ExState GetSequence(Dstring& text, ConditionList& conditions) const;

private:
  friend class RecordAccess;
  std::unique_ptr<SettingContent> content_;
};
