// segmentproperties.cpp - a segment's SFI-5 headers and its whole properties record
#include <cstring>

#include "basetypes/conditionlist.h"
#include "panelcore/fwblocker.h"
#include "panelcore/smallrecords.h"
#include "segmentcommand.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"

unsigned VyrSegmentDs::ConvertBase(long target, long source, Dstring& text) {
  static const char kHex[] = "0123456789ABCDEF";
  if (text.length() == 0) return 0;
  Dstring converted;
  if (target == 1 && source == 0) {
    for (unsigned long i = 0; i < text.length(); ++i) {
      const char c = text[i];
      const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 0;
      for (int bit = 3; bit >= 0; --bit) converted += (value >> bit & 1) != 0 ? '1' : '0';
    }
  } else if (target == 0 && source == 1) {
    // A last group of fewer than four digits is dropped.
    for (unsigned long i = 0; i + 4 <= text.length(); i += 4) {
      int value = 0;
      for (unsigned long k = i; k < i + 4; ++k) value = value << 1 | (text[k] == '1' ? 1 : 0);
      converted += kHex[value];
    }
  } else {
    return 0;
  }
  text = converted;
  return 1;
}

int VyrSegmentDs::GetSFI5Headers(Dstring& framingBytes, Dstring& expansionHeader, long& base, ConditionList& conditions) {
  framingBytes = "F6F62828";
  expansionHeader = "AAAAAAAA";
  base = 0;
  struct Header {
    const char* name;
    Dstring* text;
    const char* token;
  };
  Dstring baseWord;
  const Header headers[] = {{"_FramingBytes", &framingBytes, "GUI_SEGMENTDS_BAD_SFI5FRAMING"},
                            {"_ExpansionHeader", &expansionHeader, "GUI_SEGMENTDS_BAD_SFI5EXPHEADER"},
                            {"_Base", &baseWord, "GUI_SEGMENTDS_BAD_SFI5BASE"}};
  for (const Header& header : headers) {
    int found = 0;
    if (int result = QueryParameter(header.name, *header.text, found, header.token, conditions)) {
      if (result != 1) (void)RefuseSegment(conditions, header.token);
      return result;
    }
  }
  base = baseWord.length() == 0 || baseWord == "HEX" ? 0 : 1;
  if (base == 0) {
    ConvertBase(0, 1, framingBytes);
    ConvertBase(0, 1, expansionHeader);
  }
  return 0;
}

int VyrSegmentDs::GetProperties(SegmentProperties* properties, ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentDs::GetProperties", conditions);
  if (int result = blocker.Block()) return result;
  properties->mName = mName;
  SegmentType type = SEGMENT_MEM;
  if (int result = GetType(type, conditions)) return result;
  properties->mKind = static_cast<unsigned long>(type);
  if (int result = GetCoding(properties->mCoding, conditions, 0)) return result;
  long length = 0, width = 0;
  if (int result = GetLength(length, conditions, 0)) return result;
  properties->mLength = static_cast<unsigned long>(length);
  if (int result = GetWidth(width, conditions, 0)) return result;
  properties->mWidth = static_cast<unsigned long>(width);
  // Generated parameters belong to segments of the two segment folders only.
  if (std::strncmp(mName.c_str(), "GlobalSegments", 14) != 0 && std::strncmp(mName.c_str(), "LocalSegments", 13) != 0)
    return 0;
  PRxSLogic logic = PRXS_NORMAL;
  PRxSSubType subType = PRXS_PURE;
  PRxSDensity density = DENSITY_1_2;
  long errors = 0, number = 0, base = 0;
  if (int result = GetPRxSPolynom(properties->mPolynomial, conditions)) return result;
  if (int result = GetPRxSLogic(logic, conditions)) return result;
  properties->mLogic = static_cast<unsigned long>(logic);
  if (int result = GetPRxSSubType(subType, conditions)) return result;
  properties->mPrxsSubType = static_cast<unsigned long>(subType);
  if (int result = GetPRxSErrors(errors, conditions)) return result;
  properties->mErrors = static_cast<unsigned long>(errors);
  if (int result = GetPRxSDensity(density, conditions)) return result;
  properties->mDensity = static_cast<unsigned long>(density);
  if (int result = GetPRxSExtendedNumber(number, conditions)) return result;
  properties->mExtendedNumber = static_cast<unsigned long>(number);
  const int result = GetSFI5Headers(properties->mSfi5Framing, properties->mSfi5ExpansionHeader, base, conditions);
  properties->mExpansionHeaderBinary = static_cast<unsigned long>(base);
  return result;
}

namespace {

// Runs the steps of a properties write in order, stopping at the first failure.
int WriteProperties(VyrSegmentDs& ds, const SegmentProperties& p, ConditionList& conditions) {
  const auto type = static_cast<SegmentType>(p.mKind);
  if (int result = ds.SetType(type, conditions)) return result;
  if (type != SEGMENT_PRBS && type != SEGMENT_PRWS && type != SEGMENT_SFI5) {
    if (int result = ds.SetCoding(p.mCoding, conditions)) return result;
    if (int result = ds.SetLength(static_cast<long>(p.mLength), conditions)) return result;
    return ds.SetWidth(static_cast<long>(p.mWidth), conditions);
  }
  const auto subType = static_cast<PRxSSubType>(p.mPrxsSubType);
  if (int result = ds.SetPRxSPolynom(p.mPolynomial, conditions)) return result;
  if (int result = ds.SetPRxSLogic(static_cast<PRxSLogic>(p.mLogic), conditions)) return result;
  if (int result = ds.SetPRxSSubType(subType, conditions)) return result;
  if (int result = ds.SetRotating(conditions)) return result;
  switch (subType) {
    case PRXS_PURE:
      return type == SEGMENT_SFI5
                 ? ds.SetSFI5Headers(p.mSfi5ExpansionHeader, static_cast<long>(p.mExpansionHeaderBinary), conditions)
                 : 0;
    case PRXS_ERRORED:
      return ds.SetPRxSErrors(static_cast<long>(p.mErrors), conditions);
    case PRXS_DENSITY:
      return ds.SetPRxSDensity(static_cast<PRxSDensity>(p.mDensity), conditions);
    case PRXS_EXTENDED_ZERO:
    case PRXS_EXTENDED_ONE:
      return ds.SetPRxSExtendedNumber(static_cast<long>(p.mExtendedNumber), conditions);
  }
  return 0;
}

}  // namespace

int VyrSegmentDs::SetProperties(const SegmentProperties* properties, ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentDs::SetProperties", conditions);
  if (int result = blocker.Block()) return result;
  mDirty = 1;
  mSuppressNotification = 1;
  const int result = WriteProperties(*this, *properties, conditions);
  mSuppressNotification = 0;
  if (result != 0) return result;
  return Notify(SEGMENT_MOD_PARAMETERS, conditions);
}
