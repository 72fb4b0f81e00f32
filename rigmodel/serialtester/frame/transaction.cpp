// transaction.cpp - the workers' default operations and the queue of one program message
#include "rigmodel/lumitransaction.h"

#include "rigmodel/lumiapplication.h"

ExState LumiTransActionAware::Refresh(LumiTransActionItem&, ConditionList&) { return 0; }
ExState LumiTransActionAware::Store(STSetting*, ConditionList&) { return 0; }
ExState LumiTransActionAware::Recall(STSetting*, ConditionList&) { return 0; }
ExState LumiTransActionAware::Reset(ConditionList&) { return 0; }

ExState LumiTransActionAware::Enqueue(int client, const LumiTransActionItem& item,
                                      ConditionList&, bool uncounted) {
  application_->Enqueue(client, this, item, uncounted);
  return 0;
}

ExState LumiTransActionAware::RouteSet(int client, const LumiTransActionItem& item,
                                       ConditionList& conditions) {
  return Enqueue(client, item, conditions);
}

LumiFirmwareAccess& LumiTransActionAware::FirmwareAccess() const {
  return application_->FirmwareAccess();
}

void LumiTransActionQueue::Append(int client, const LumiTransActionItem& item, bool uncounted) {
  if (!owned_) {
    owned_ = true;
    owner_ = client;
  }
  if (items_.empty()) {
    counted_ = 0;
    onlyOne_ = false;
  }
  items_.push_back(item);
  if (!uncounted) ++counted_;
  if (item.mask & kOnlyCommandMask) onlyOne_ = true;
}

bool LumiTransActionQueue::Release(int client) {
  if (!OwnedBy(client)) return false;
  items_.clear();
  owned_ = false;
  owner_ = 0;
  return true;
}
