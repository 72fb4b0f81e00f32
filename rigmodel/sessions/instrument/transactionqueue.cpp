// transactionqueue.cpp - the set commands queued in the open implicit transaction
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/transactionitem.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stsetting.h"

namespace {

using ItemPass = ExState (KessAdmTransActionHdlg::*)(TransActionItem*, ConditionList&);

// One pass of pass over the items queued when it starts; a refusal (2) does not stop it,
// only a state above 2 does.
ExState RunPass(ItemPass pass, ConditionList& conditions) {
  const unsigned count = KessAdmTransActionHdlg::QueuedItemCount();
  ExState worst = 0;
  for (unsigned i = 0; i < count && worst <= 2; ++i) {
    TransActionItem* item = KessAdmTransActionHdlg::QueuedItemAt(i);
    if (item == nullptr) break;
    const ExState state = (item->handler->*pass)(item, conditions);
    if (state > worst) worst = state;
  }
  return worst;
}

}  // namespace

ExState KessAdmTransActionHdlg::QueueTransActionItem(int reserved, int opCode, int subCode,
                                                     DataParcel& input, DataParcel& side,
                                                     KessAdmTransActionHdlg* handler,
                                                     ConditionList&) {
  auto* item = new TransActionItem(opCode, subCode, input, side, handler);
  item->reserved = reserved;
  Current()->items.append(item);
  return 0;
}

unsigned KessAdmTransActionHdlg::QueuedItemCount() {
  return static_cast<unsigned>(Current()->items.entries());
}

TransActionItem* KessAdmTransActionHdlg::QueuedItemAt(unsigned index) {
  const RWOrdered& items = Current()->items;
  if (index >= items.entries()) return nullptr;
  return static_cast<TransActionItem*>(items[index]);
}

int KessAdmTransActionHdlg::IsHandlerQueued(const KessAdmTransActionHdlg* handler) {
  const RWOrdered& items = Current()->items;
  for (std::size_t i = 0; i < items.entries(); ++i)
    if (static_cast<TransActionItem*>(items[i])->handler == handler) return 1;
  return 0;
}

ExState KessAdmTransActionHdlg::ExecuteQueuedItems(ConditionList& conditions) {
  return RunPass(&KessAdmTransActionHdlg::ExecuteItem, conditions);
}

ExState KessAdmTransActionHdlg::CheckQueuedItems(ConditionList& conditions) {
  return RunPass(&KessAdmTransActionHdlg::CheckItem, conditions);
}

void KessAdmTransActionHdlg::ReleaseQueuedItems() {
  KessCommandContext* context = Current();
  for (std::size_t i = 0; i < context->items.entries(); ++i) {
    auto* item = static_cast<TransActionItem*>(context->items[i]);
    if (item->setting != nullptr && context->database != nullptr)
      context->database->PassBack(item->setting);
    item->setting = nullptr;
  }
  context->items.clearAndDestroy();
}
