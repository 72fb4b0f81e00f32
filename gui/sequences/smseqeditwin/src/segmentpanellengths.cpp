// segmentpanellengths.cpp - a standard editor column's length rules: its granularity and least
// block length, its segment's length brought into line with the block, and its length texts
#include <algorithm>
#include <cmath>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"
#include "panelcore/counterguard.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/dte.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/smallrecords.h"
#include "panelcore/vyrparamds.h"
#include "segments/segmentproperties.h"
#include "segments/segmentranges.h"
#include "segments/vyrsegmentds.h"
#include "sequences/csequence.h"
#include "sequences/cutils.h"
#include "sequences/smseqeditkinds.h"
#include "sequences/smseqeditlengths.h"
#include "smseqeditwin/segmentpanel.h"
#include "smseqeditwin/smseqeditwin.h"

unsigned long CSegmentPanel::GetGranularity(unsigned withMultiplier) const {
  return smseqedit::PortGranularity(mWindow->GetSysMuxVal(), mFreqMult, withMultiplier, GetABSMult());
}

bool CSegmentPanel::IsMemPrxsSegment() const {
  if (mState != kPrxsShown || mPrxsType == nullptr || mPrxsType->GetCurElt() < 0) return false;
  return mPrxsType->GetEltId(mPrxsType->GetCurElt()) != PRXS_PURE;
}

unsigned long CSegmentPanel::GetABSMult() const {
  if (mInputPort || !mWindow->IsAutoBitSyncMode() || !IsMemPrxsSegment() || mPolynom->GetCurElt() < 0) return 1;
  return smseqedit::AbsMultiplier(Dstring(mPolynom->GetEltLabel(mPolynom->GetCurElt())));
}

unsigned long CSegmentPanel::GetMinLengthOfBlock() const {
  const bool memoryUnderAutoBitSync = mKind == smseqedit::kMemory && !mInputPort && mWindow->IsAutoBitSyncMode();
  return smseqedit::MinBlockLength(mWindow->GetSysMuxVal(), memoryUnderAutoBitSync ? 1 : 0, GetABSMult());
}

int CSegmentPanel::GetLength(unsigned long& length, ConditionList& conditions) const {
  if (mKind == smseqedit::kMemory && mDs != nullptr) {
    long vectors = 0;
    if (int result = mDs->GetLength(vectors, conditions, 0)) return result;
    length = vectors > 0 ? static_cast<unsigned long>(vectors) : 0;
    return 0;
  }
  length = GetResolution();
  return 0;
}

unsigned long CSegmentPanel::GetMinLengthOfSegment() const {
  return static_cast<unsigned long>(std::floor(mFreqMult * static_cast<double>(GetMinLengthOfBlock()) + 0.5));
}

unsigned long CSegmentPanel::GetMinLength() const {
  const bool memoryUnderAutoBitSync = mKind == smseqedit::kMemory && !mInputPort && mWindow->IsAutoBitSyncMode();
  return GetResolution() * (memoryUnderAutoBitSync ? 32 : 1);
}

int CSegmentPanel::GetProposedLengths(S_LENGTHS& lengths, ConditionList& conditions) const {
  lengths = S_LENGTHS();
  if (int result = GetLength(lengths.mFirst, conditions)) return result;
  const auto rounded = [](double value) { return static_cast<unsigned long>(std::floor(value + 0.5)); };
  lengths.mThird = rounded(static_cast<double>(lengths.mFirst) / mFreqMult);
  const bool decides = IsOnlyMemSegment() || IsFirstMemSegment() || IsAbsMemPrxsSegment();
  lengths.mSecond = decides ? lengths.mThird : mWindow->GetBlockLengthFromPanels(this);
  lengths.mFourth = rounded(mFreqMult * static_cast<double>(lengths.mSecond));
  return 0;
}

bool CSegmentPanel::IsMemSegment(unsigned fromSequence) const {
  return (fromSequence ? GetPnlSegType() : mKind) == smseqedit::kMemory;
}

bool CSegmentPanel::IsOnlyMemSegment() const { return PlaysMemory() && mWindow->GetMemSegmentCount() == 1; }

bool CSegmentPanel::GetSegLenVisibility() const { return mSegLenText != nullptr && mSegLenText->IsVisible(); }

bool CSegmentPanel::ShouldSegmentLengthBeDisplayed() const {
  return mDs != nullptr && (mKind == smseqedit::kMemory || (IsMemPrxsSegment() && mWindow->IsAutoBitSyncMode()));
}

bool CSegmentPanel::IsFirstMemSegment() const {
  if (mKind != smseqedit::kMemory || (!mJustCreated && mState != kMemoryNew)) return false;
  // An automatic bit-sync PRxS segment decides the block length unless it is this column's own.
  if (const unsigned long abs = mWindow->GetAbsMemPRxSSegmentCount(); abs != 0)
    return abs == 1 && IsAbsMemPrxsSegment();
  const unsigned long playing = mWindow->GetMemSegmentCount();
  return playing == 0 || (playing == 1 && PlaysMemory());
}

void CSegmentPanel::CheckSegmentLength(unsigned showMessages) {
  const CSequence* sequence = SmseqeditWin::GetSequence();
  if (mOwnChange || mState == kMemoryNew || mState == kPrxsNew || sequence == nullptr || sequence->GetNumBlocks() == 0)
    return;
  ConditionList conditions;
  FWBlocker blocker("CSegmentPanel::CheckSegmentLength", conditions);
  S_LENGTHS proposed;
  if (blocker.Block() != 0 || GetProposedLengths(proposed, conditions) != 0) return;
  int result = 0;
  {
    CounterGuard ownChange(mOwnChange);
    result = SettleSegmentLength(showMessages, conditions);
  }
  mWindow->CheckRval(result, conditions);
}

int CSegmentPanel::SettleSegmentLength(unsigned showMessages, ConditionList& conditions) {
  const CSequence* sequence = SmseqeditWin::GetSequence();
  const unsigned long leastBlock = GetMinLengthOfBlock();
  unsigned long leastSegment = GetMinLengthOfSegment();
  const unsigned long others = mWindow->GetBlockLengthFromPanels(this);
  const unsigned long all = mWindow->GetBlockLengthFromPanels(nullptr);
  const unsigned long current = sequence->GetBlockLength(1);
  unsigned long length = 0;
  int result = GetLength(length, conditions);
  if (result == 0) {
    unsigned long block = all;
    if (leastBlock < others) {
      block = others;
      leastSegment = static_cast<unsigned long>(mFreqMult * static_cast<double>(others));
    }
    length = std::max(length, leastSegment);
    block = std::max(block, all);
    // Memory segments keep the block as long as it is.
    if (block < current && mWindow->ShouldBlockLengthBeDisplayed() && mWindow->GetMemSegmentCount() != 0 &&
        mWindow->GetAbsMemPRxSSegmentCount() == 0)
      block = current;
    const auto plays = static_cast<unsigned long>(mFreqMult * static_cast<double>(block));
    if (length > plays) {
      mSettledBlock = block;
      mSettledLength = plays;
      length = plays;
    }
    if (mDs != nullptr && !CUtils::IsRunning() && mDs->IsDirty()) result = mDs->Save(conditions);
    if (result == 0) {
      DisplaySegmentLength(length);
      result = mWindow->CheckBlockLength(block, showMessages, conditions, 1);
    }
  }
  return result;
}

void CSegmentPanel::DisplaySegmentLength(unsigned long length) {
  const CSequence* sequence = SmseqeditWin::GetSequence();
  const bool wasShown = mSegLenText->IsVisible();
  const bool shown = mDs != nullptr && (mKind == smseqedit::kMemory || IsAbsMemPrxsSegment()) && sequence != nullptr &&
                     sequence->GetNumBlocks() != 0;
  if (shown) {
    Dstring text;
    text.sprintf("Seg. Length: %lu", length);
    mSegLenText->SetLabel(text.c_str());
    text.sprintf("Gen. Vectors: %.f", mFreqMult * static_cast<double>(sequence->GetBlockLength(1)));
    mGenVectors->SetLabel(text.c_str());
  }
  CUtils::NDWgtShow(mSegLenText, shown);
  CUtils::NDWgtShow(mGenVectors, shown);
  if (shown != wasShown) mWindow->NfyPanelStateChange();
}

int CSegmentPanel::NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) {
  if (mOwnChange || mDs == nullptr || source != static_cast<VyrDs*>(mDs)) return 0;
  const VyrSegmentDsModificationEnum change = mDs->GetLastModification();
  mNotifying = true;
  if (change == SEGMENT_MOD_LENGTH || change == SEGMENT_MOD_SHAPE || change == SEGMENT_MOD_ALL) CheckSegmentLength(0);
  int result = 0;
  if (change == SEGMENT_MOD_PARAMETERS || change == SEGMENT_MOD_ALL) result = RefreshStatePRxS(conditions);
  mNotifying = false;
  return result;
}

int CSegmentPanel::NfyMuxChanged(ConditionList& conditions) {
  if (CUtils::IsRunning() || (CoreSources::mDirtyFlagDs != nullptr && CoreSources::mDirtyFlagDs->IsDirty())) return 0;
  VyrParamDs* source = Dte::GetDsByName(mMuxName);
  if (source == nullptr) return 0;
  unsigned long connected = 0;
  if (int result = CPortInfo::IsConnected("PDAT", mPort, connected, conditions)) return result;
  double factor = 1.0;
  if (connected)
    if (int result = source->d(factor, conditions)) return result;
  if (factor <= 0) factor = 1.0;
  const bool changed = smseqedit::IsMultiplierChange(mFreqMult, factor);
  if (changed) mFreqMult = factor;
  // Also run after every rebuild of the column: its segment and the block are brought into line,
  // told when the factor moved or the column was just rebuilt.
  if (mConstructed) CheckSegmentLength(changed || mRebuilding != 0 ? 1 : 0);
  return 0;
}

void CSegmentPanel::CheckAfterRebuild() {
  CounterGuard rebuilding(mRebuilding);
  ConditionList conditions;
  mWindow->CheckRval(NfyMuxChanged(conditions), conditions);
}

int CSegmentPanel::_NfyMuxChanged(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<CSegmentPanel*>(client)->NfyMuxChanged(conditions);
}
