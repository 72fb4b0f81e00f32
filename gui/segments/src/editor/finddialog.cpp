// finddialog.cpp - the find dialog: searches, the typed-character filter and the history
#include "segments/editor/finddialog.h"

#include <cstdio>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndcbox.h"
#include "oikit/ndmsw.h"
#include "oikit/ndwidgets.h"
#include "panelcore/profiles.h"
#include "segments/editor/gridcolumns.h"
#include "segments/editor/segmentedit.h"

namespace {

constexpr const char* kHistoryList = "DataeditFindDialogList";

Dstring AxisKey() { return (std::string(kHistoryList) + "#Axis").c_str(); }

// Formatted in one step: GCC's release build warned about the chain of string additions.
Dstring PatternKey(DataFormat format, int n) {
  Dstring key;
  key.sprintf("%s#%d#%d", kHistoryList, int(format), n);
  return key;
}

DataeditFindDialog* FindDialogOf(NDRes* source, int nfy) {
  return static_cast<DataeditFindDialog*>(source->GetNfyHandlerClientData(nfy));
}

template <FindDirection direction>
int FindSearchProc(NDRes* source, int nfy, void*) {
  FindDialogOf(source, nfy)->Search(direction);
  return 0;
}

int FindKeyProc(NDRes* source, int nfy, void* data) {
  const auto* event = static_cast<const NDEventRec*>(data);
  const bool printable = event && event->ch >= 0x20 && event->ch != 0x7f;
  return printable && !FindDialogOf(source, nfy)->AcceptsTyped(event->ch) ? 1 : 0;
}

int FindNewStringProc(NDRes* source, int nfy, void* data) {
  FindDialogOf(source, nfy)->NewString(static_cast<const char*>(data));
  return 0;
}

}  // namespace

DataeditFindDialog::DataeditFindDialog(DataeditFindRequest* request)
    : DataeditDialog("FindDialog", "PButClose"), mEdit(request->edit) {
  SetWgtNfyHandler("PButFirst", NDPBut::kNfyHit, FindSearchProc<FIND_FIRST>, this);
  SetWgtNfyHandler("PButNext", NDPBut::kNfyHit, FindSearchProc<FIND_NEXT>, this);
  SetWgtNfyHandler("PButPrevious", NDPBut::kNfyHit, FindSearchProc<FIND_PREVIOUS>, this);
  SetWgtNfyHandler("CBoxSearchPattern", NDCBox::kNfyKey, FindKeyProc, this);
  SetWgtNfyHandler("CBoxSearchPattern", NDCBox::kNfyNewString, FindNewStringProc, this);
}

void DataeditFindDialog::NfyInit() {
  DataeditDialog::NfyInit();
  const DataFormat format = mEdit ? mEdit->GetDataFormat() : DATA_FORMAT_NONE;
  long axis = 0;
  NDCBox* axes = Combo("CBoxAxis");
  if (axes && VolatileEnv::Exists(AxisKey()) && VolatileEnv::GetValue(AxisKey(), axis) == 0) axes->SelectElt(int(axis), 0);
  NDCBox* patterns = Combo("CBoxSearchPattern");
  if (!patterns) return;
  Dstring pattern;
  // Stored from the last element to the first: adding each in front restores the order.
  for (int n = 0; VolatileEnv::Exists(PatternKey(format, n)); ++n)
    if (VolatileEnv::GetValue(PatternKey(format, n), pattern) == 0) patterns->InsertElt(0, pattern.c_str(), 0);
  if (patterns->GetMaxElts() > 0) patterns->SelectElt(0, 0);
}

void DataeditFindDialog::ChosenToTop() {
  NDCBox* patterns = Combo("CBoxSearchPattern");
  if (!patterns) return;
  const int chosen = patterns->GetCurElt();
  if (chosen == ND_NOT_FOUND || chosen == 0) return;
  const std::string text = patterns->GetEltLabel(chosen);
  patterns->InsertElt(0, text.c_str(), 0);
  patterns->SelectElt(0, 0);
  patterns->RemoveElt(chosen + 1);
}

void DataeditFindDialog::Search(FindDirection direction) {
  NDCBox* patterns = Combo("CBoxSearchPattern");
  const int chosen = patterns ? patterns->GetCurElt() : ND_NOT_FOUND;
  const Dstring pattern = chosen != ND_NOT_FOUND ? patterns->GetEltLabel(chosen) : "";
  ChosenToTop();
  const NDCBox* axes = Combo("CBoxAxis");
  const int axis = axes && axes->GetCurElt() != ND_NOT_FOUND ? axes->GetCurElt() : 0;
  if (!mEdit) return;
  ConditionList conditions;
  ShowGridFailure(mEdit->NfyFindPattern(conditions, pattern, direction, axis == 1 ? VT_TRACES : VT_VECTORS),
                  conditions);
}

void DataeditFindDialog::HitPButOK() {
  ChosenToTop();
  const DataFormat format = mEdit ? mEdit->GetDataFormat() : DATA_FORMAT_NONE;
  if (const NDCBox* axes = Combo("CBoxAxis"))
    VolatileEnv::SetValue(AxisKey(), long(axes->GetCurElt() != ND_NOT_FOUND ? axes->GetCurElt() : 0));
  if (const NDCBox* patterns = Combo("CBoxSearchPattern"))
    for (int index = patterns->GetMaxElts() - 1, n = 0; index >= 0; --index, ++n)
      VolatileEnv::SetValue(PatternKey(format, n), Dstring(patterns->GetEltLabel(index)));
  EndModal(nullptr);
}

bool DataeditFindDialog::AcceptsTyped(char32_t ch) {
  std::string allowed;
  switch (mEdit ? mEdit->GetDataFormat() : DATA_FORMAT_NONE) {
    case DATA_FORMAT_HEX: allowed = "0123456789abcdef"; break;
    case DATA_FORMAT_OCT: allowed = "01234567"; break;
    case DATA_FORMAT_BIN: {
      Dstring coding;
      ConditionList conditions;
      mEdit->GetCoding(coding, conditions);
      for (const char* c = coding.c_str(); *c; ++c)
        if (*c != ' ') allowed += *c;
      break;
    }
    case DATA_FORMAT_NONE: return true;
  }
  if (ch < 0x80 && allowed.find(char(ch)) != std::string::npos) return true;
  NDMsw::Beep();
  return false;
}

void DataeditFindDialog::NewString(const char* text) {
  NDCBox* patterns = Combo("CBoxSearchPattern");
  if (!patterns || !text) return;
  patterns->InsertElt(0, text, 0);
  patterns->SelectElt(0, 0);
}
