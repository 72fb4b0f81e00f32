// cutils.cpp - the sequence editors' instrument call, result judging, combo-box and widget
// helpers, the switch between the two sequence editors and the least common multiple
#include "sequences/cutils.h"

#include <cstdlib>
#include <cstring>

#include "../../core/windows/windowstates.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "oikit/ndcbox.h"
#include "oikit/ndwin.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrparamds.h"
#include "parser/parserexpression.h"

namespace {

// The box a widget has now: its live box once initialised, else its resource box.
const NDRect16& CurrentBox(const NDWgt* wgt) { return wgt->IsInitialized() ? wgt->GetBox() : wgt->GetResBox(); }

void SetWgtBox(NDWgt* wgt, const NDRect16& box) {
  if (wgt->IsInitialized()) {
    wgt->SetBox(&box);
    wgt->NfyResize();
  } else {
    wgt->SetResBox(&box);
  }
}

}  // namespace

int CUtils::Call(const char* command, Dstring& value, ConditionList& conditions) {
  FWBlocker blocker("CUtils::Call", conditions);
  if (int result = blocker.Block()) return result;
  Dstring text;
  text.sprintf(":%s%s", FrontdeskInst::GetAppHandle().c_str(), command);
  const bool query = std::strchr(text.c_str(), '?') != nullptr;
  if (VyrParamDs* source = Dte::GetDsByName(text))
    return query ? source->QueryStrValue(value, conditions) : source->SetStrValue(value, conditions);
  const bool endsAsQuery = text.length() != 0 && text[text.length() - 1] == '?';
  if (!endsAsQuery && value.length() != 0) {
    text += ' ';
    text += value;
  }
  if (query) return FrontdeskInst::Call(text, value, conditions);
  Dstring ignored;  // a set command's answer does not replace the value sent
  return FrontdeskInst::Call(text, ignored, conditions);
}

unsigned CUtils::CheckRval(int result, ConditionList& conditions) {
  if (result == 0 || result == -19) return 1;
  if (result != -20) FrontdeskInst::ShowErrorDlg(conditions, result);
  return 0;
}

unsigned CUtils::IsRunning() { return CoreSources::mRunStopDs != nullptr ? CoreSources::mRunStopDs->IsRunning() : 0; }

void CUtils::NDCBoxSetDropDownHeight(NDCBox* box, short rows) {
  if (box == nullptr) return;
  const int shown = rows < box->GetMaxElts() ? rows : box->GetMaxElts();
  NDRect16 sized = CurrentBox(box);
  const auto height = static_cast<short>(shown * 19 + 21);
  if (sized.ext.y == height) return;
  sized.ext.y = height;
  SetWgtBox(box, sized);
}

void CUtils::NDCBoxClear(NDCBox* box) {
  if (box == nullptr) return;
  while (box->GetMaxElts() > 0) box->RemoveElt(0);
}

void CUtils::NDCBoxAppend(NDCBox* box, const char* label, short id) {
  if (box != nullptr) box->AppendElt(label, id);
}

void CUtils::NDCBoxAppendList(NDCBox* box, Dstring list) {
  ConditionList conditions;
  ParserExpression reader(list, conditions);
  DataParcel items;
  if (reader.Parse(items) != 0) return;
  const int base = box->GetMaxElts();
  for (unsigned long i = 0; i < items.length(); ++i) {
    if (items[i].ValueType() == DIstringT) box->AppendElt(items[i].s().c_str(), base + static_cast<int>(i));
  }
  NDCBoxSetDropDownHeight(box, 6);
}

short CUtils::NDCBoxGetStringIndex(NDCBox* box, const char* label) {
  if (label == nullptr) return -1;
  for (int i = 0; i < box->GetMaxElts(); ++i) {
    const char* own = box->GetEltLabel(i);
    if (own != nullptr && std::strcmp(own, label) == 0) return static_cast<short>(i);
  }
  return -1;
}

short CUtils::NDCBoxGetIdIndex(NDCBox* box, short id) {
  for (int i = 0; i < box->GetMaxElts(); ++i) {
    if (box->GetEltId(i) == id) return static_cast<short>(i);
  }
  return -1;
}

unsigned CUtils::NDCBoxSelectId(NDCBox* box, short id) {
  const short index = NDCBoxGetIdIndex(box, id);
  if (index < 0 || box->GetEltId(index) != id) return 0;
  box->SelectElt(index);
  return 1;
}

unsigned CUtils::NDCBoxSelectString(NDCBox* box, const char* label) {
  const short index = NDCBoxGetStringIndex(box, label);
  if (index < 0) return 0;
  box->SelectElt(index);
  return 1;
}

void CUtils::NDCBoxRemove(NDCBox* box, const char* label, short id) {
  if (box == nullptr) return;
  short index = -1;
  if (label != nullptr)
    index = NDCBoxGetStringIndex(box, label);
  else if (id != -1)
    index = NDCBoxGetIdIndex(box, id);
  if (index >= 0) box->RemoveElt(index);
}

void CUtils::NDWgtShow(NDWgt* wgt, bool shown) {
  if (wgt == nullptr) return;
  if (shown)
    wgt->Show();
  else
    wgt->Hide();
}

void CUtils::NDWgtSetHeightWidth(NDWgt* wgt, short height, short width) {
  NDRect16 box = CurrentBox(wgt);
  const bool newHeight = height > 0 && height != box.ext.y;
  const bool newWidth = width > 0 && width != box.ext.x;
  if (!newHeight && !newWidth) return;
  if (height > 0) box.ext.y = height;
  if (width > 0) box.ext.x = width;
  if (wgt->IsInitialized())
    wgt->SetBox(&box);
  else
    wgt->SetResBox(&box);
}

void CUtils::NDOpenWinExclusive(const char* newName, const char* oldName) {
  NDWin* old = NDTools::GetWinByName(oldName, nullptr, nullptr);
  InstanceInfo key;
  NDRect16 placement{};
  if (old != nullptr) {
    placement = old->GetBox();
    if (placement.ori.x < 10) placement.ori.x = 10;
    if (placement.ori.y < 30) placement.ori.y = 30;
    if (IsMaximized(old) && old->GetParent() != nullptr) {
      const NDRect16& parent = old->GetParent()->GetBox();
      const short width = parent.ext.x - 20 > 470 ? static_cast<short>(parent.ext.x - 20) : 470;
      const short height = parent.ext.y - 90 > 375 ? static_cast<short>(parent.ext.y - 90) : 375;
      if (placement.ext.x > width) placement.ext.x = width;
      if (placement.ext.y > height) placement.ext.y = height;
    }
    key.SetResBox(&placement);
  }
  NDWin* opened = NDTools::CreateWinByName(newName, &key, 1, nullptr);
  if (opened != nullptr) NDTools::ShowWin(opened);
  if (old != nullptr && std::getenv("VYR_TEST_SMSEQEDIT") == nullptr) old->Terminate();
  if (opened != nullptr && IsMaximized(opened)) {
    RestoreWin(opened);
    MaximizeWin(opened);
  }
}

unsigned CUtils::GetLeastComDenom(unsigned long a, unsigned long b, unsigned long& out) {
  // An input of 0 counts as 1: no division by zero.
  if (a == 0) a = 1;
  if (b == 0) b = 1;
  unsigned long g = a;
  for (unsigned long r = b; r != 0;) {
    const unsigned long next = g % r;
    g = r;
    r = next;
  }
  const unsigned long larger = a > b ? a : b;
  const unsigned long f1 = a > b ? a / g : a;
  const unsigned long f2 = a > b ? b : b / g;
  if (f2 < 4294967295UL / f1) {
    out = f1 * f2;
    return 1;
  }
  out = larger;
  return 0;
}
