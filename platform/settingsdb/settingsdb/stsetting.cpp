// stsetting.cpp - a setting record: property folders, a tree of named lists and the sequence text
#include "settingsdb/stsetting.h"

#include "basetypes/conditionlistloader.h"
#include "settingcontent.h"

void SettingContent::Clear() {
  folders.clear();
  folderCursor = 0;
  itemCursor = 0;
  nodes.clear();
  nodes.emplace_back();
  path.assign(1, ListLevel{});
  sequence = Dstring();
}

STSetting::STSetting() : STItem(Kind::Setting), content_(std::make_unique<SettingContent>()) {}

STSetting::~STSetting() = default;

void STSetting::Clear() { content_->Clear(); }

ExState STSetting::AddFolder(const Dstring& name, ConditionList&) {
  content_->folders.push_back(SettingFolder{name, {}});
  content_->folderCursor = content_->folders.size() - 1;
  content_->itemCursor = 0;
  return 0;
}

ExState STSetting::AddPropParcel2CurrFolder(const Dstring& name, unsigned short flags,
                                            const DataParcel& parcel, ConditionList& conditions) {
  if (content_->folderCursor >= content_->folders.size()) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("SETTINGSDB_NO_CURRENT_FOLDER");
    loader.ConditionArgument(name);
    loader.ConditionDone();
    return 2;
  }
  content_->folders[content_->folderCursor].properties.push_back(SettingProperty{name, flags, parcel});
  return 0;
}

void STSetting::ResetFolder() {
  content_->folderCursor = 0;
  content_->itemCursor = 0;
}

unsigned long STSetting::NrOfFolders() const { return content_->folders.size(); }

int STSetting::NextFolder() {
  if (content_->folderCursor < content_->folders.size()) ++content_->folderCursor;
  content_->itemCursor = 0;
  return content_->folderCursor < content_->folders.size() ? 1 : 0;
}

Dstring STSetting::GetCurrFolderName() const {
  if (content_->folderCursor >= content_->folders.size()) return Dstring();
  return content_->folders[content_->folderCursor].name;
}

unsigned long STSetting::CurrFolderLength() const {
  if (content_->folderCursor >= content_->folders.size()) return 0;
  return content_->folders[content_->folderCursor].properties.size();
}

int STSetting::NextFolderItem() {
  const unsigned long length = CurrFolderLength();
  if (content_->itemCursor < length) ++content_->itemCursor;
  return content_->itemCursor < length ? 1 : 0;
}

namespace {

const SettingProperty* CurrentProperty(const SettingContent& content) {
  if (content.folderCursor >= content.folders.size()) return nullptr;
  const SettingFolder& folder = content.folders[content.folderCursor];
  if (content.itemCursor >= folder.properties.size()) return nullptr;
  return &folder.properties[content.itemCursor];
}

const ListNode* NodeAtCursor(const SettingContent& content) {
  const ListLevel& level = content.path.back();
  const ListNode& list = content.nodes[level.node];
  if (level.index >= list.children.size()) return nullptr;
  return &content.nodes[list.children[level.index]];
}

}  // namespace

Dstring STSetting::GetCurrPropName() const {
  const SettingProperty* property = CurrentProperty(*content_);
  return property != nullptr ? property->name : Dstring();
}

unsigned short STSetting::GetCurrPropFlags() const {
  const SettingProperty* property = CurrentProperty(*content_);
  return property != nullptr ? property->flags : 0;
}

int STSetting::GetCurrPropParcel(DataParcel& parcel) const {
  const SettingProperty* property = CurrentProperty(*content_);
  if (property == nullptr) return 1;
  parcel = property->parcel;
  return 0;
}

void STSetting::Change2RootList() { content_->path.resize(1); }

void STSetting::ResetList() { content_->path.back().index = 0; }

int STSetting::Change2SubList() {
  const ListLevel& level = content_->path.back();
  const ListNode& list = content_->nodes[level.node];
  if (level.index >= list.children.size()) return 0;
  content_->path.push_back(ListLevel{list.children[level.index], 0});
  return 1;
}

int STSetting::Change2UpperList() {
  if (content_->path.size() <= 1) return 0;
  content_->path.pop_back();
  return 1;
}

int STSetting::NextListItem() {
  ListLevel& level = content_->path.back();
  const std::size_t count = content_->nodes[level.node].children.size();
  if (level.index < count) ++level.index;
  return level.index < count ? 1 : 0;
}

unsigned long STSetting::NrOfListItems() const {
  return content_->nodes[content_->path.back().node].children.size();
}

Dstring STSetting::GetListItemName() const {
  const ListNode* node = NodeAtCursor(*content_);
  return node != nullptr ? node->name : Dstring();
}

int STSetting::GetListItemValue(DataParcel& value) const {
  const ListNode* node = NodeAtCursor(*content_);
  if (node == nullptr) return 1;
  value = node->value;
  return 0;
}

int STSetting::FindListItemByNameOnCurrentList(const Dstring& name) {
  ListLevel& level = content_->path.back();
  const std::vector<std::size_t>& children = content_->nodes[level.node].children;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (content_->nodes[children[i]].name == name) {
      level.index = i;
      return 1;
    }
  }
  return 0;
}

ExState STSetting::AddListItem(const Dstring& name, const DataParcel& value, ConditionList&) {
  ListLevel& level = content_->path.back();
  const std::size_t id = content_->nodes.size();
  content_->nodes.push_back(ListNode{name, value, level.node, {}});
  std::vector<std::size_t>& children = content_->nodes[level.node].children;
  children.push_back(id);
  level.index = children.size() - 1;
  return 0;
}

ExState STSetting::SetSequence(const Dstring& text, ConditionList&) {
  content_->sequence = text;
  return 0;
}

ExState STSetting::GetSequence(Dstring& text, ConditionList&) const {
  text = content_->sequence;
  return 0;
}
