// segmentpanelentries.cpp - a standard editor column's entries for a new segment (its name and
// length, and when "&Create" may be used), the read-only framing bytes and its "&Edit" button
#include <cctype>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "display/keycodes.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndstedkey.h"
#include "oikit/ndwgt.h"
#include "oikit/ndwidgets.h"
#include "panelcore/counterguard.h"
#include "panelcore/fwblocker.h"
#include "panelcore/ndtools.h"
#include "sequences/smseqeditlengths.h"
#include "smseqeditwin/segmentpanel.h"
#include "smseqeditwin/smseqeditwin.h"

namespace {

// Keys the entries edit with themselves: characters, Backspace and Delete.
bool EditsText(const NDEventRec& event) {
  namespace kc = display::key_code;
  return event.key == 0 || event.key == kc::kBackspace || event.key == kc::kDelete;
}

void UpperCaseEntry(NDSTEd& entry) {
  std::string text = entry.GetText();
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const int at = entry.GetInsertionPoint();
  entry.SetText(text.c_str());
  entry.SetInsertionPoint(at);
}

}  // namespace

unsigned long CSegmentPanel::TypedSegLength() const {
  unsigned long typed = 0;
  return smseqedit::ParseCount(mSegLength->GetText(), typed) ? typed : 0;
}

void CSegmentPanel::DoCreateButEnabling() {
  const bool named = mNewName->GetText()[0] != '\0';
  const bool usable = named && (!IsFirstMemSegment() || TypedSegLength() != 0);
  if (usable)
    mCreate->Enable();
  else
    mCreate->Disable();
}

int CSegmentPanel::Validate_mSTEdSegLength(const char* text) {
  unsigned long typed = 0;
  if (smseqedit::ParseCount(text, typed)) {
    const unsigned long granularity = IsFirstMemSegment() ? GetResolution() : mWindow->GetBlockLenGranularity(nullptr);
    unsigned rounded = 0;
    const unsigned long length = smseqedit::RoundUpToGranularity(typed, granularity, rounded);
    if (rounded) {
      Dstring message;
      message.sprintf(NDStrR::Load("smseqedit", "StrRSegLenBadGran").c_str(), granularity, length);
      NDAlrtW::ShowInfo(message.c_str());
      message.sprintf("%lu", length);
      mSegLength->SetText(message.c_str());
    }
    DoCreateButEnabling();
    return rounded ? 0 : 1;
  }
  if (text[0] != '\0') {
    NDAlrtW::ShowInfo(NDStrR::Load("smseqedit", "StrRInvalidULong").c_str());
    mSegLength->SetText("");
    mSegLength->SetFocus();
  }
  DoCreateButEnabling();
  return text[0] == '\0' ? 1 : 0;
}

int CSegmentPanel::HitPButEdit() {
  ConditionList conditions;
  FWBlocker blocker("CSegmentPanel::HitPButEdit", conditions);
  if (!mWindow->CheckRval(blocker.Block(), conditions)) return 1;
  auto* main = dynamic_cast<MainWinMainWindow*>(NDTools::GetMainWindow());
  const int result = main != nullptr ? main->OpenSegment(conditions, mSegmentName, mPort, 1) : 0;
  return mWindow->CheckRval(result, conditions) ? 0 : result;
}

int CSegmentPanel::AfterKitKey(NDSTEd* entry, void* data, void (*after)(CSegmentPanel&, NDSTEd&)) {
  auto* event = static_cast<NDEventRec*>(data);
  if (mInKey || event == nullptr || !EditsText(*event)) return 0;
  {
    CounterGuard inKey(mInKey);
    entry->NfyKeyCirc(event);
  }
  after(*this, *entry);
  return 1;
}

int CSegmentPanel::_KeyFraming(NDRes*, int, void* data) {
  // Read-only: the keys that would edit it are taken and dropped.
  const auto* event = static_cast<const NDEventRec*>(data);
  return event != nullptr && EditsText(*event) ? 1 : 0;
}

int CSegmentPanel::_HitPButEdit(NDRes* source, int nfy, void*) {
  static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy))->HitPButEdit();
  return 0;
}

int CSegmentPanel::_Validate_mSTEdSegLength(NDRes* source, int nfy, void* data) {
  auto* proposal = static_cast<NDSTEdValidateNfy*>(data);
  auto* panel = static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy));
  if (panel->Validate_mSTEdSegLength(proposal->text) == 0) proposal->accept = 0;
  return 0;
}

int CSegmentPanel::_KeyNewSegName(NDRes* source, int nfy, void* data) {
  auto* panel = static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy));
  return panel->AfterKitKey(static_cast<NDSTEd*>(source), data, [](CSegmentPanel& self, NDSTEd& entry) {
    UpperCaseEntry(entry);
    self.DoCreateButEnabling();
  });
}

int CSegmentPanel::_KeySegLength(NDRes* source, int nfy, void* data) {
  auto* panel = static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy));
  return panel->AfterKitKey(static_cast<NDSTEd*>(source), data,
                            [](CSegmentPanel& self, NDSTEd&) { self.DoCreateButEnabling(); });
}
