// errorlistentry.cpp - one condition in a row of the error list
#include "panelcore/errorlistentry.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "panelcore/vyrtextlabel.h"

namespace {

// The level's text from the list "StrLLevel" of module "error"; empty when there is none.
std::string LevelText(int level) {
  const auto* levels = dynamic_cast<const NDStrL*>(NDRLib::Find("error", "StrLLevel"));
  if (!levels || level < 0 || size_t(level) >= levels->Items().size()) return "";
  return levels->Items()[size_t(level)];
}

}  // namespace

ErrorListEntry::ErrorListEntry(NDPanel* row, Condition* condition)
    : mRow(row),
      mLevel(row ? dynamic_cast<NDTArea*>(row->GetNamedWgt("TAreaLevel")) : nullptr),
      mId(row ? dynamic_cast<NDTArea*>(row->GetNamedWgt("TAreaId")) : nullptr),
      mMessage(row ? dynamic_cast<VyrMLTArea*>(row->GetNamedWgt("VyrMLTAreaMessage")) : nullptr) {
  if (!mRow || !condition) return;
  NDRect16 box = mRow->GetBox();
  const int oldMessageHeight = mMessage ? mMessage->GetExtY() : 0;
  if (mLevel) mLevel->SetLabel(LevelText(condition->level).c_str());
  if (mId) mId->SetLabel(std::to_string(condition->tokenId).c_str());
  if (!mMessage) return;
  mMessage->SetLabel(condition->message.c_str());
  // The space around the message stays as it is.
  const int height = box.ext.y - oldMessageHeight + mMessage->GetExtY();
  if (height == box.ext.y) return;
  box.ext.y = std::int16_t(height);
  mRow->SetBox(&box);
}

ErrorListEntry::~ErrorListEntry() {
  // Out of the list, the row's panel has no owner left but the row.
  if (mRow && mRow->GetParent() && mRow->GetParent()->RemoveWgt(mRow)) delete mRow;
}
