// segmentgridview.cpp - the segment grid's view state: offsets and the scroll bars that show
// them, the formats kept per window in the setting profile, the binding to a segment and the
// changes of the segment's name, width and length
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndownwin.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwin.h"
#include "panelcore/profiles.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "segments/editor/segmentedit.h"
#include "segments/editor/segmentgridhost.h"
#include "segments/editor/segmentgridmanager.h"
#include "gridblocked.h"

namespace {

// The kit notification by which the grid tells its owner that it changed.
constexpr int kGridChanged = 112;

// Shows the bar over the range with a page of shown elements at the position.
void SetBarRange(NDSb* bar, long count, long shown, long position) {
  if (!bar) return;
  NDSbInfo info;
  info.min = 0;
  info.max = count;
  info.thumb = shown;
  info.pos = position;
  info.step = 1;
  bar->SetInfo(info);
}

// The key of one format under the window's signature.
Dstring FormatKey(const Dstring& signature, const char* suffix) {
  Dstring key = signature;
  key += suffix;
  return key;
}

// The unsigned value stored under the key becomes the format; nothing when it is not stored.
template <class Format>
int ReadFormat(const Dstring& key, Format& format, ConditionList& conditions) {
  int exists = 0;
  if (int result = VYRSettingProfile::Exists(key, exists, conditions)) return result;
  if (!exists) return 0;
  unsigned long value = 0;
  if (int result = VYRSettingProfile::GetValue(key, value, conditions)) return result;
  format = static_cast<Format>(value);
  return 0;
}

}  // namespace

int SegmentGridManager::SetVectorOffset(long, long offset, ConditionList& conditions) {
  return RunGridBlocked("SegmentGridManager::SetVectorOffset", conditions, [&] {
    mPrevVectorOffset = mVectorOffset;
    long count = 0;
    if (int result = GetNumVectors(mBlock, count, conditions)) return result;
    const long shown = GetNumDispVectors(mBlock);
    // A segment shorter than the shown rows starts at vector 0.
    mVectorOffset = std::max(0L, std::min(offset, count - shown));
    SetBarRange(mVertBar, count, shown, mVectorOffset);
    return First({mEdit ? mEdit->NfySetVectorOffset(conditions) : 0,
                  mAddrDisp ? mAddrDisp->NfySetVectorOffset(conditions) : 0});
  });
}

int SegmentGridManager::SetDigitOffset(long, long offset, ConditionList& conditions) {
  return RunGridBlocked("SegmentGridManager::SetDigitOffset", conditions, [&] {
    mPrevDigitOffset = mDigitOffset;
    long count = 0;
    if (int result = GetNumDigits(mPort, count, conditions)) return result;
    const long shown = GetNumDispDigits(mPort);
    mDigitOffset = std::max(0L, std::min(offset, count - shown));
    // The bar runs from the highest digits at its left to digit 0 at its right.
    SetBarRange(mHorzBar, count, shown, count - mDigitOffset - shown);
    return First({mEdit ? mEdit->NfySetDigitOffset(conditions) : 0,
                  mDigitDisp ? mDigitDisp->NfySetDigitOffset(conditions) : 0});
  });
}

void SegmentGridManager::FitScrollBars(const char* caller) {
  ConditionList conditions;
  RunGridBlocked(caller, conditions, [&] {
    if (int result = FitVectors(conditions)) return result;
    return FitDigits(conditions);
  });
}

int SegmentGridManager::FitVectors(ConditionList& conditions) {
  long count = 0;
  if (int result = GetNumVectors(mBlock, count, conditions)) return result;
  const long shown = GetNumDispVectors(mBlock);
  if (count <= shown) {
    if (mVertBar) mVertBar->Hide();
    return SetVectorOffset(mBlock, 0, conditions);
  }
  const long position = std::min(mVectorOffset, count - shown);
  SetBarRange(mVertBar, count, shown, position);
  if (mVertBar) mVertBar->Show();
  return position != mVectorOffset ? SetVectorOffset(mBlock, position, conditions) : 0;
}

int SegmentGridManager::FitDigits(ConditionList& conditions) {
  long count = 0;
  if (int result = GetNumDigits(mPort, count, conditions)) return result;
  const long shown = GetNumDispDigits(mPort);
  if (count <= shown) {
    if (mHorzBar) mHorzBar->Hide();
    return SetDigitOffset(mPort, 0, conditions);
  }
  const long first = std::min(mDigitOffset, count - shown);
  SetBarRange(mHorzBar, count, shown, count - first - shown);
  if (mHorzBar) mHorzBar->Show();
  return first != mDigitOffset ? SetDigitOffset(mPort, first, conditions) : 0;
}

void SegmentGridManager::ValidateSbAddr() {
  ConditionList conditions;
  if (mVertBar) SetVectorOffset(mBlock, mVertBar->GetInfo().pos, conditions);
}

void SegmentGridManager::ValidateSbDigit() {
  ConditionList conditions;
  RunGridBlocked("SegmentGridManager::ValidateSbDigit", conditions, [&] {
    long count = 0;
    if (!mHorzBar) return 0;
    if (int result = GetNumDigits(mPort, count, conditions)) return result;
    return SetDigitOffset(mPort, count - GetNumDispDigits(mPort) - mHorzBar->GetInfo().pos, conditions);
  });
}

int SegmentGridManager::_ValidateSbAddr(NDRes* source, int nfy, void*) {
  static_cast<SegmentGridManager*>(source->GetNfyHandlerClientData(nfy))->ValidateSbAddr();
  return 0;
}

int SegmentGridManager::_ValidateSbDigit(NDRes* source, int nfy, void*) {
  static_cast<SegmentGridManager*>(source->GetNfyHandlerClientData(nfy))->ValidateSbDigit();
  return 0;
}

SegmentGridHost* SegmentGridManager::Host() const { return dynamic_cast<SegmentGridHost*>(NDOwnWin(this)); }

// Outside a segment window the formats are not kept.
int SegmentGridManager::ReadFormats(bool all, ConditionList& conditions) {
  SegmentGridHost* host = Host();
  if (!host) return 0;
  Dstring signature;
  host->NfyGetWinSignature(signature);
  if (int result = ReadFormat(FormatKey(signature, ".DataFormat"), mDataFormat, conditions)) return result;
  if (int result = ReadFormat(FormatKey(signature, ".DigitDispMode"), mDispMode, conditions)) return result;
  return all ? ReadFormat(FormatKey(signature, ".AddrFormat"), mAddrFormat, conditions) : 0;
}

int SegmentGridManager::WriteFormats(bool address, ConditionList& conditions) {
  SegmentGridHost* host = Host();
  if (!host) return 0;
  Dstring signature;
  host->NfyGetWinSignature(signature);
  const auto write = [&](const char* suffix, long value) {
    return VYRSettingProfile::SetValue(FormatKey(signature, suffix), static_cast<unsigned long>(value), conditions);
  };
  if (address) return write(".AddrFormat", mAddrFormat);
  if (int result = write(".DataFormat", mDataFormat)) return result;
  return write(".DigitDispMode", mDispMode);
}

int SegmentGridManager::ShowNewDataFormat(ConditionList& conditions) {
  if (int result = WriteFormats(false, conditions)) return result;
  if (int result = First({mEdit ? mEdit->NfySetDataFormat(conditions) : 0,
                          mDigitDisp ? mDigitDisp->NfySetDataFormat(conditions) : 0}))
    return result;
  RecalculateSize(conditions);
  // The shown digits changed with the notation: the horizontal bar and offset follow.
  FitDigits(conditions);
  Invalidate();
  return 0;
}

int SegmentGridManager::SetDataFormat(long, DataFormat format, ConditionList& conditions) {
  return RunGridBlocked("SegmentGridManager::SetDataFormat", conditions, [&] {
    if (int result = ResetSelection(conditions)) return result;
    mDataFormat = format;
    mDispMode = DIGIT_DISP_DIGITS;
    return ShowNewDataFormat(conditions);
  });
}

int SegmentGridManager::SetDispMode(DigitDispMode mode, ConditionList& conditions) {
  return RunGridBlocked("SegmentGridManager::SetDispMode", conditions, [&] {
    if (int result = ResetSelection(conditions)) return result;
    // Header modes other than digit numbers are defined for binary only.
    mDispMode = mode;
    mDataFormat = DATA_FORMAT_BIN;
    return ShowNewDataFormat(conditions);
  });
}

int SegmentGridManager::SetAddrFormat(AddrFormat format, ConditionList& conditions) {
  return RunGridBlocked("SegmentGridManager::SetAddrFormat", conditions, [&] {
    mAddrFormat = format;
    if (int result = WriteFormats(true, conditions)) return result;
    RecalculateSize(conditions);
    Invalidate();
    return 0;
  });
}

int SegmentGridManager::HookOn(long block, long port, const Dstring& segment, ConditionList& conditions) {
  return RunGridBlocked("SegmentGridManager::HookOn", conditions, [&] {
    mBlock = block;
    mPort = port;
    if (segment != mSegmentName) {
      // Another segment may need other children: they are built anew, in its window's formats.
      mSegmentName = segment;
      if (int result = ReadFormats(true, conditions)) return result;
      if (!IsInitialized()) return 0;
      RemoveChildren();
      return CreateChildren(conditions);
    }
    if (port == 0) {
      if (int result = ReadFormats(false, conditions)) return result;
      if (int result = First({mEdit ? mEdit->NfySetDataFormat(conditions) : 0,
                              mEdit ? mEdit->HookOn(block, port, conditions) : 0,
                              mDigitDisp ? mDigitDisp->NfySetDataFormat(conditions) : 0}))
        return result;
    }
    if (mDigitDisp) {
      mDigitDisp->SetPort(mPort);
      if (int result = mDigitDisp->Refresh(conditions)) return result;
    }
    RecalculateSize(conditions);
    Invalidate();
    return 0;
  });
}

int SegmentGridManager::NfySetSegmentName(long, long, const Dstring& name, ConditionList& conditions) {
  if (name == mSegmentName) return 0;
  return RunGridBlocked("SegmentGridManager::NfySetSegmentName", conditions, [&] {
    RemoveChildren();
    return CreateChildren(conditions);
  });
}

int SegmentGridManager::SizeChanged(int (SegmentEdit::*change)(ConditionList&), const char* caller,
                                    ConditionList& conditions) {
  return RunGridBlocked(caller, conditions, [&] {
    // The edit widget places the cursor itself while it takes the new size.
    mAutoMoveCursor = 0;
    if (mEdit)
      if (int result = (mEdit->*change)(conditions)) return result;
    if (int result = ResetSelection(conditions)) return result;
    SendNfyData(kGridChanged, nullptr);
    // The scroll bars cover the new counts.
    FitScrollBars(caller);
    Invalidate();
    mAutoMoveCursor = 1;
    return 0;
  });
}

int SegmentGridManager::NfyWidthChanged(long, long, ConditionList& conditions) {
  return SizeChanged(&SegmentEdit::NfyWidthChanged, "SegmentGridManager::NfyWidthChanged", conditions);
}

int SegmentGridManager::NfyLengthChanged(long, long, ConditionList& conditions) {
  return SizeChanged(&SegmentEdit::NfyLengthChanged, "SegmentGridManager::NfyLengthChanged", conditions);
}
