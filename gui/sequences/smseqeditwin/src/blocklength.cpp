// blocklength.cpp - the block length the serial tester's standard editor keeps for every block:
// its largest value, the granularity and minimum the columns impose, and the entry that sets it
#include <algorithm>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "panelcore/counterguard.h"
#include "panelcore/dte.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparamds.h"
#include "sequences/csequence.h"
#include "sequences/csequtils.h"
#include "sequences/cutils.h"
#include "sequences/smseqeditlengths.h"
#include "smseqeditwin/segmentpanel.h"
#include "smseqeditwin/smseqeditwin.h"

double SmseqeditWin::GetMaxBlockLen() const { return smseqedit::MaxBlockLength(mSysMux); }

unsigned long SmseqeditWin::GetBlockLenGranularity(const CSegmentPanel* except) const {
  std::vector<unsigned long> granularities;
  for (const auto& panel : mPanels)
    if (panel.get() != except) granularities.push_back(panel->GetGranularity(0));
  return smseqedit::BlockGranularity(mSysMux, granularities.data(), static_cast<unsigned long>(granularities.size()));
}

unsigned long SmseqeditWin::GetBlockLengthFromPanels(const CSegmentPanel* except) const {
  unsigned long least = smseqedit::TruncatedFactor(mSysMux);
  for (const auto& panel : mPanels) {
    if (panel.get() == except) continue;
    // An automatic bit-sync PRxS segment decides alone: whole periods of its polynomial.
    if (panel->IsAbsMemPrxsSegment()) return panel->GetMinLengthOfBlock();
    least = std::max(least, panel->GetMinLengthOfBlock());
  }
  unsigned long out = least;
  CUtils::GetLeastComDenom(least, GetBlockLenGranularity(except), out);
  return out;
}

bool SmseqeditWin::ShouldBlockLengthBeDisplayed() const {
  return std::any_of(mPanels.begin(), mPanels.end(), [](const auto& panel) { return panel->ShouldSegmentLengthBeDisplayed(); });
}

unsigned long SmseqeditWin::GetMemSegmentCount() const {
  return static_cast<unsigned long>(
      std::count_if(mPanels.begin(), mPanels.end(), [](const auto& panel) { return panel->PlaysMemory(); }));
}

unsigned long SmseqeditWin::GetAbsMemPRxSSegmentCount() const {
  return static_cast<unsigned long>(
      std::count_if(mPanels.begin(), mPanels.end(), [](const auto& panel) { return panel->IsAbsMemPrxsSegment(); }));
}

bool SmseqeditWin::IsAutoBitSyncMode() const {
  return mCButEnableSync != nullptr && mCButEnableSync->GetState() != 0 && mAutoBitSync != nullptr &&
         mAutoBitSync->GetState() != 0;
}

int SmseqeditWin::AreAbsMemPRxSSegLengthsSame(unsigned long& longest, bool& same, ConditionList& conditions) const {
  longest = 0;
  same = true;
  bool first = true;
  for (const auto& panel : mPanels) {
    if (!panel->IsAbsMemPrxsSegment()) continue;
    unsigned long length = 0;
    if (int result = panel->GetLength(length, conditions)) return result;
    if (!first && length != longest) same = false;
    longest = first ? length : std::max(longest, length);
    first = false;
  }
  return 0;
}

int SmseqeditWin::CheckBlockLength(unsigned long& len, unsigned showMessages, ConditionList& conditions,
                                   unsigned requested) {
  const CSequence* sequence = GetSequence();
  if (len == 0 || sequence == nullptr || sequence->GetNumBlocks() == 0) return 0;
  const double most = GetMaxBlockLen();
  if (static_cast<double>(len) > most) {
    Dstring message;
    message.sprintf(NDStrR::Load("smseqedit", "StrRBlkLenSetToMaxBlockLen").c_str(), most);
    NDAlrtW::ShowInfo(message.c_str());
    len = static_cast<unsigned long>(most);
  }
  const bool messages = showMessages && !mInitialising;
  const unsigned long current = sequence->GetBlockLength(1);
  // Named Memory segments keep the block length unless the user asked for another.
  if (len != current && !requested && GetAbsMemPRxSSegmentCount() == 0 && GetMemSegmentCount() != 0) len = current;
  const unsigned long granularity = GetBlockLenGranularity(nullptr);
  unsigned rounded = 0;
  const unsigned long onGrid = smseqedit::RoundUpToGranularity(len, granularity, rounded);
  if (rounded && messages) {
    Dstring message;
    message.sprintf(NDStrR::Load("smseqedit", "StrRBlkLenBadGran").c_str(), granularity, onGrid);
    NDAlrtW::ShowInfo(message.c_str());
  }
  len = onGrid;
  const unsigned long least = GetBlockLengthFromPanels(nullptr);
  if (len < least) {
    if (messages) {
      Dstring message;
      message.sprintf(NDStrR::Load("smseqedit", "StrRBlkLenIncreaseToFitMinimumConditions").c_str(), least);
      NDAlrtW::ShowInfo(message.c_str());
    }
    len = least;
  }
  if (GetMemSegmentCount() > 1 && current < len && messages) {
    for (const auto& panel : mPanels) {
      if (!panel->PlaysMemory()) continue;
      unsigned long vectors = 0;
      if (int result = panel->GetLength(vectors, conditions)) return result;
      const double plays = mSysMux * static_cast<double>(vectors) / static_cast<double>(panel->GetGranularity(0));
      if (static_cast<double>(len) <= plays) continue;
      const std::string question = NDStrR::Load("smseqedit", "StrRMemSegSizeIncrease");
      if (NDAlrtW::ShowQuestion(question.c_str()) != nd_answer::kYes) return -20;
      break;
    }
  }
  unsigned long longest = 0;
  bool same = true;
  if (CheckRval(AreAbsMemPRxSSegLengthsSame(longest, same, conditions), conditions) && !same) {
    // Told once; the longest length is taken then, and later checks leave the length alone.
    if (messages && !mAbsLengthsWarned) {
      mAbsLengthsWarned = true;
      Dstring message;
      message.sprintf(NDStrR::Load("smseqedit", "StrRMultipleAbsPrxsSegsWarn").c_str(), longest);
      NDAlrtW::ShowInfo(message.c_str());
      len = longest;
    }
  } else {
    mAbsLengthsWarned = false;
  }
  CheckRval(SetBlockLength(len, conditions), conditions);
  return 0;
}

int SmseqeditWin::SetBlockLength(unsigned long len, ConditionList& conditions) {
  CSequence* sequence = GetSequence();
  if (sequence == nullptr || sequence->GetNumBlocks() == 0) return 0;
  CounterGuard ownChange(mOwnChange);
  int result = 0;
  if (len != sequence->GetBlockLength(1)) {
    CSeqUtils::BeginSequenceChange();
    for (unsigned long b = 1; b <= sequence->GetNumBlocks() && !CUtils::IsFwError(result); ++b)
      result = sequence->SetBlockLength(b, len, conditions);
    result = CSeqUtils::EndSequenceChange(result, this);
  }
  if (result == 0)
    for (const auto& panel : mPanels) panel->NfyBlockLengthChanged(1);
  ShowBlockLength();
  return result;
}

int SmseqeditWin::ValidateSTEdBlkLen(const char* text) {
  const CSequence* sequence = GetSequence();
  if (mInitialising || sequence == nullptr || sequence->GetNumBlocks() == 0) return 0;
  unsigned long typed = 0;
  if (!smseqedit::ParseCount(text, typed) || typed == 0 || static_cast<double>(typed) > GetMaxBlockLen()) {
    NDAlrtW::ShowInfo(NDStrR::Load("smseqedit", "StrRInvalidULong").c_str());
    ShowBlockLength();
    return 0;
  }
  ConditionList conditions;
  FWBlocker blocker("SmseqeditWin::NfyValidate_mSTEdBlkLen", conditions);
  if (!CheckRval(blocker.Block(), conditions)) return 0;
  unsigned long length = typed;
  if (int result = CheckBlockLength(length, 1, conditions, 1)) CheckRval(result, conditions);
  ShowBlockLength();
  return length == typed ? 1 : 0;
}

int SmseqeditWin::NfySysMuxUpdated(ConditionList& conditions) {
  VyrParamDs* source = Dte::GetDsByName(Dstring(mMuxHeader.c_str()));
  const CSequence* sequence = GetSequence();
  if (source == nullptr || sequence == nullptr || sequence->GetNumBlocks() == 0) return 0;
  double now = 0;
  if (int result = source->d(now, conditions)) return result;
  if (now <= 0) now = 1.0;
  const unsigned long old = std::max(GetBlockLengthFromPanels(nullptr), sequence->GetBlockLength(1));
  const double before = mSysMux;
  mSysMux = now;
  const bool absOnly = GetAbsMemPRxSSegmentCount() != 0 && GetMemSegmentCount() == 0;
  const smseqedit::MuxChangeStep step =
      smseqedit::OnMuxChange(before, now, old, GetBlockLengthFromPanels(nullptr), ShouldBlockLengthBeDisplayed(), absOnly);
  if (!step.act) {
    mSysMux = before;
    return 0;
  }
  if (step.tell && !mInitialising) {
    Dstring message;
    message.sprintf(NDStrR::Load("smseqedit", "StrRBlkLenIncreaseOnNewSegRes").c_str(), static_cast<int>(now));
    NDAlrtW::ShowInfo(message.c_str());
  }
  unsigned long length = step.length;
  return CheckBlockLength(length, mInitialising ? 0 : 1, conditions, step.requested);
}
