// segmentpanelprxs.cpp - a standard editor column's PRBS, PRWS and SFI5 parameters: the
// polynomial the instrument offers, the inverted logic, the PRxS type with its own row, and the
// SFI-5 framing bytes and expansion header in hexadecimal or binary
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndstedkey.h"
#include "oikit/ndwgt.h"
#include "oikit/ndwidgets.h"
#include "panelcore/counterguard.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/smallrecords.h"
#include "parser/parserexpression.h"
#include "segments/segmentproperties.h"
#include "segments/vyrsegmentds.h"
#include "sequences/cutils.h"
#include "sequences/smseqeditkinds.h"
#include "smseqeditwin/segmentpanel.h"
#include "smseqeditwin/smseqeditwin.h"
#include "columnlayout.h"

using smseqedit::AddColumnWidget;

namespace {

constexpr const char* kPrxsTypes[] = {"Pure PRxS", "Errored PRxS", "Variable Mark Density", "Extended Zeroes",
                                      "Extended Ones"};
constexpr const char* kDensities[] = {"1/8", "1/4", "1/2", "3/4", "7/8"};
constexpr const char* kBases[] = {"Hex", "Bin"};
constexpr char kDefaultPolynom[] = "2^15-1";

template <std::size_t N>
void Fill(NDCBox* box, const char* const (&labels)[N], int firstId) {
  box->RemoveAllElts();
  for (std::size_t i = 0; i < N; ++i) box->AppendElt(labels[i], firstId + static_cast<int>(i));
}

int ChosenId(NDCBox* box) { return box->GetCurElt() >= 0 ? box->GetEltId(box->GetCurElt()) : 0; }

const char* ChosenLabel(NDCBox* box) {
  const char* label = box->GetCurElt() >= 0 ? box->GetEltLabel(box->GetCurElt()) : nullptr;
  return label != nullptr ? label : "";
}

// The text's leading decimal number, 0 when there is none.
long LeadingNumber(const char* text) { return std::isdigit(static_cast<unsigned char>(*text)) ? std::strtol(text, nullptr, 10) : 0; }

}  // namespace

void CSegmentPanel::BuildPrxsWidgets() {
  mPolyLabel = AddColumnWidget<NDTArea>(mPanel, 106, "Polynom/Data");
  mPolynom = AddColumnWidget<NDCBox>(mPanel, 120);
  mInvert = AddColumnWidget<NDCBut>(mPanel, 140, "PRxS Inverted");
  mFramingLabel = AddColumnWidget<NDTArea>(mPanel, 161, "Framing Bytes");
  mFraming = AddColumnWidget<NDSTEd>(mPanel, 175);
  // Read-only: the instrument reports the framing bytes.
  mFraming->SetBgColor(NDColorList::InKit("Color", "MswLightGray"));
  mFraming->SetNfyHandler(kNDSTEdNfyKey, _KeyFraming, this);
  mHeaderLabel = AddColumnWidget<NDTArea>(mPanel, 196, "Expansion Header");
  mExpHeader = AddColumnWidget<NDSTEd>(mPanel, 210);
  mBase = AddColumnWidget<NDCBox>(mPanel, 235);
  Fill(mBase, kBases, 0);
  mTypeLabel = AddColumnWidget<NDTArea>(mPanel, 161, "PRxS Type");
  mPrxsType = AddColumnWidget<NDCBox>(mPanel, 175);
  Fill(mPrxsType, kPrxsTypes, PRXS_PURE);
  mDensityLabel = AddColumnWidget<NDTArea>(mPanel, 196, "Mark Density");
  mDensity = AddColumnWidget<NDCBox>(mPanel, 210);
  Fill(mDensity, kDensities, DENSITY_1_8);
  mErrorsLabel = AddColumnWidget<NDTArea>(mPanel, 196, "Errors");
  mErrors = AddColumnWidget<NDSTEd>(mPanel, 210);
  mNumberLabel = AddColumnWidget<NDTArea>(mPanel, 196, "Number");
  mNumber = AddColumnWidget<NDSTEd>(mPanel, 210);
  mPolynom->SetNfyHandler(NDCBox::kNfyEltSelected, _EltSelectedPolynom, this);
  mInvert->SetNfyHandler(NDCBut::kNfyHit, _HitInvert, this);
  mPrxsType->SetNfyHandler(NDCBox::kNfyEltSelected, _EltSelectedPrxsType, this);
  mDensity->SetNfyHandler(NDCBox::kNfyEltSelected, _EltSelectedDensity, this);
  mBase->SetNfyHandler(NDCBox::kNfyEltSelected, _EltSelectedBase, this);
  mErrors->SetNfyHandler(NDSTEd::kNfyValidate, _Validate_mSTEdErrors, this);
  mNumber->SetNfyHandler(NDSTEd::kNfyValidate, _Validate_mSTEdNumber, this);
  mExpHeader->SetNfyHandler(NDSTEd::kNfyValidate, _Validate_mSTEdExpHeader, this);
  mExpHeader->SetNfyHandler(kNDSTEdNfyKey, _KeyExpHeader, this);
}

void CSegmentPanel::ShowPrxsRows() {
  const bool shown = mState == kPrxsShown;
  const bool sfi5 = shown && mKind == smseqedit::kSfi5;
  const int type = ChosenId(mPrxsType);
  for (NDWgt* wgt : {static_cast<NDWgt*>(mPolyLabel), static_cast<NDWgt*>(mPolynom), static_cast<NDWgt*>(mInvert)})
    CUtils::NDWgtShow(wgt, shown);
  for (NDWgt* wgt : {static_cast<NDWgt*>(mFramingLabel), static_cast<NDWgt*>(mFraming),
                     static_cast<NDWgt*>(mHeaderLabel), static_cast<NDWgt*>(mExpHeader), static_cast<NDWgt*>(mBase)})
    CUtils::NDWgtShow(wgt, sfi5);
  CUtils::NDWgtShow(mTypeLabel, shown && !sfi5);
  CUtils::NDWgtShow(mPrxsType, shown && !sfi5);
  const bool typeRows = shown && !sfi5;
  CUtils::NDWgtShow(mNumberLabel, typeRows && (type == PRXS_EXTENDED_ZERO || type == PRXS_EXTENDED_ONE));
  CUtils::NDWgtShow(mNumber, typeRows && (type == PRXS_EXTENDED_ZERO || type == PRXS_EXTENDED_ONE));
  CUtils::NDWgtShow(mDensityLabel, typeRows && type == PRXS_DENSITY);
  CUtils::NDWgtShow(mDensity, typeRows && type == PRXS_DENSITY);
  CUtils::NDWgtShow(mErrorsLabel, typeRows && type == PRXS_ERRORED);
  CUtils::NDWgtShow(mErrors, typeRows && type == PRXS_ERRORED);
}

unsigned CSegmentPanel::ValidSFI5Poly(const char* label) {
  for (const char* polynomial : kSfi5Polynomials)
    if (std::strcmp(polynomial, label) == 0) return 1;
  return 0;
}

int CSegmentPanel::LoadPolynoms(ConditionList& conditions) {
  const std::string wanted = mPolynom->GetCurElt() >= 0 ? ChosenLabel(mPolynom) : kDefaultPolynom;
  const bool hardware = mKind == smseqedit::kSfi5 || ChosenId(mPrxsType) == PRXS_PURE || ChosenId(mPrxsType) == 0;
  Dstring answer;
  if (int result = CUtils::Call(hardware ? ":SGEN:GLOB:SYST:CAP:PRBS:RANG? HPRB" : ":SGEN:GLOB:SYST:CAP:PRBS:RANG? MPRB",
                                answer, conditions))
    return result;
  CounterGuard rebuilding(mRebuilding);
  mPolynom->RemoveAllElts();
  ConditionList parsing;
  ParserExpression reader(answer, parsing);
  DataParcel items;
  const int parsed = reader.Parse(items);
  if (parsed == 0 && mKind == smseqedit::kSfi5) {
    Dstring list = "(";
    for (unsigned long i = 0; i < items.length(); ++i)
      if (items[i].ValueType() == DIstringT && ValidSFI5Poly(items[i].s().c_str())) list += "\"" + items[i].s() + "\",";
    CUtils::NDCBoxAppendList(mPolynom, list + ")");
  } else if (parsed == 0) {
    CUtils::NDCBoxAppendList(mPolynom, answer);
  }
  if (!CUtils::NDCBoxSelectString(mPolynom, wanted.c_str())) {
    Dstring message;
    message.sprintf(NDStrR::Load("smseqedit", "StrRPolyNotValidForMemPrxs").c_str(), mPort);
    NDAlrtW::ShowInfo(message.c_str());
    const int last = mPolynom->GetMaxElts() - 1;
    if (last >= 0) {
      mPolynom->SelectElt(last, 0);
      if (mDs != nullptr) {
        CounterGuard ownChange(mOwnChange);
        mWindow->CheckRval(mDs->SetPRxSPolynom(ChosenLabel(mPolynom), conditions), conditions);
      }
    }
  }
  return parsed;
}

int CSegmentPanel::SetDefaultSegmentType(unsigned tell, ConditionList& conditions) {
  if (tell) {
    Dstring message;
    message.sprintf(NDStrR::Load("smseqedit", "StrRSegTypeChange").c_str(), mPort);
    NDAlrtW::ShowInfo(message.c_str());
  }
  UnregisterSegment();
  if (int result = ReadPortType(conditions)) return result;
  // Written once the kit delivers the posted rebuild, as every other change of kind.
  mRequestedKind = mInputPort ? smseqedit::kPause0 : smseqedit::kPause;
  PostRequest(kKindRequest);
  return 0;
}

int CSegmentPanel::RefreshStatePRxS(ConditionList& conditions) {
  if (mDs == nullptr || mState != kPrxsShown) return 0;
  int result = 0;
  if (!ShowStatePRxS(result, conditions)) {
    SetDefaultSegmentType(1, conditions);
    return result;
  }
  ShowPrxsRows();
  return result;
}

bool CSegmentPanel::ShowStatePRxS(int& result, ConditionList& conditions) {
  const SegmentProperties defaults;
  CounterGuard rebuilding(mRebuilding);
  Dstring polynom;
  if (CUtils::IsFwError(mDs->GetPRxSPolynom(polynom, conditions)) || polynom.length() == 0)
    polynom = defaults.mPolynomial;
  PRxSLogic logic = static_cast<PRxSLogic>(defaults.mLogic);
  if (CUtils::IsFwError(mDs->GetPRxSLogic(logic, conditions))) logic = static_cast<PRxSLogic>(defaults.mLogic);
  PRxSSubType type = PRXS_PURE;
  result = mDs->GetPRxSSubType(type, conditions);
  if (CUtils::IsFwError(result)) return false;
  // The list follows the type read: the hardware's polynomials or the memory ones.
  CUtils::NDCBoxSelectId(mPrxsType, static_cast<short>(type));
  mWindow->CheckRval(LoadPolynoms(conditions), conditions);
  CUtils::NDCBoxSelectString(mPolynom, polynom.c_str());
  mInvert->SetState(logic == PRXS_INVERTED ? 1 : 0);
  if (mKind == smseqedit::kSfi5) {
    Dstring framing;
    Dstring header;
    long base = 0;
    if (CUtils::IsFwError(mDs->GetSFI5Headers(framing, header, base, conditions))) {
      framing = defaults.mSfi5Framing;
      header = defaults.mSfi5ExpansionHeader;
      base = static_cast<long>(defaults.mExpansionHeaderBinary);
    }
    mFraming->SetMaxLength(static_cast<int>(framing.length()));
    mFraming->SetText(framing.c_str());
    mExpHeader->SetMaxLength(static_cast<int>(header.length()));
    mExpHeader->SetText(header.c_str());
    mHeaderBase = base;
    CUtils::NDCBoxSelectId(mBase, static_cast<short>(base));
    if (type != PRXS_PURE) {
      result = mDs->SetPRxSSubType(PRXS_PURE, conditions);
      if (CUtils::IsFwError(result)) return false;
      type = PRXS_PURE;
    }
  }
  PRxSDensity density = static_cast<PRxSDensity>(defaults.mDensity);
  if (CUtils::IsFwError(mDs->GetPRxSDensity(density, conditions))) density = static_cast<PRxSDensity>(defaults.mDensity);
  long errors = 0;
  if (CUtils::IsFwError(mDs->GetPRxSErrors(errors, conditions))) errors = static_cast<long>(defaults.mErrors);
  long number = 0;
  if (CUtils::IsFwError(mDs->GetPRxSExtendedNumber(number, conditions))) number = static_cast<long>(defaults.mExtendedNumber);
  CUtils::NDCBoxSelectId(mDensity, static_cast<short>(density));
  mErrors->SetText(std::to_string(errors).c_str());
  mNumber->SetText(std::to_string(number).c_str());
  CUtils::NDCBoxSelectId(mPrxsType, static_cast<short>(type));
  return true;
}

template <class Write>
void CSegmentPanel::WriteParameter(const char* guard, Write write) {
  if (PrxsQuiet()) return;
  ConditionList conditions;
  FWBlocker blocker(guard, conditions);
  if (blocker.Block() != 0) return;
  CounterGuard ownChange(mOwnChange);
  mWindow->CheckRval(write(conditions), conditions);
}

void CSegmentPanel::ChoosePolynom(const char* label) {
  if (PrxsQuiet()) return;
  WriteParameter("CSegmentPanel::NfyEltSelected_mCBoxPolynom",
                 [&](ConditionList& conditions) { return mDs->SetPRxSPolynom(label, conditions); });
  CheckSegmentLength(1);
}

void CSegmentPanel::HitInvert() {
  const PRxSLogic logic = mInvert->GetState() ? PRXS_INVERTED : PRXS_NORMAL;
  WriteParameter("CSegmentPanel::NfyHit_mCButInvertPRBS",
                 [&](ConditionList& conditions) { return mDs->SetPRxSLogic(logic, conditions); });
}

void CSegmentPanel::ChooseDensity(int density) {
  WriteParameter("CSegmentPanel::NfyEltSelected_mCBoxDensity", [&](ConditionList& conditions) {
    return mDs->SetPRxSDensity(static_cast<PRxSDensity>(density), conditions);
  });
}

void CSegmentPanel::Validate_mSTEdErrors(const char* text) {
  WriteParameter("CSegmentPanel::NfyValidate_mSTEdErrors",
                 [&](ConditionList& conditions) { return mDs->SetPRxSErrors(LeadingNumber(text), conditions); });
}

void CSegmentPanel::Validate_mSTEdNumber(const char* text) {
  WriteParameter("CSegmentPanel::NfyValidate_mSTEdNumber",
                 [&](ConditionList& conditions) { return mDs->SetPRxSExtendedNumber(LeadingNumber(text), conditions); });
}

void CSegmentPanel::ChoosePrxsType(int type) {
  if (mDs == nullptr) return;
  ConditionList conditions;
  FWBlocker blocker("CSegmentPanel::NfyEltSelected_mCBoxPRxSType", conditions);
  if (blocker.Block() != 0) return;
  if (!PrxsQuiet()) {
    mWindow->CheckRval(LoadPolynoms(conditions), conditions);
    CheckSegmentLength(1);
    CounterGuard ownChange(mOwnChange);
    mWindow->CheckRval(mDs->SetPRxSSubType(static_cast<PRxSSubType>(type), conditions), conditions);
  }
  ShowPrxsRows();
}

void CSegmentPanel::PadExpHeader() {
  std::string header = mExpHeader->GetText();
  if (static_cast<int>(header.size()) < mExpHeader->GetMaxLength())
    header.append(static_cast<std::size_t>(mExpHeader->GetMaxLength()) - header.size(), '0');
  mExpHeader->SetText(header.c_str());
}

void CSegmentPanel::Validate_mSTEdExpHeader() {
  if (mDs == nullptr) return;
  ConditionList conditions;
  FWBlocker blocker("CSegmentPanel::NfyValidate_mSTEdExpHeader", conditions);
  if (blocker.Block() != 0) return;
  PadExpHeader();
  CounterGuard ownChange(mOwnChange);
  mWindow->CheckRval(mDs->SetSFI5Headers(mExpHeader->GetText(), mHeaderBase, conditions), conditions);
}

void CSegmentPanel::ChooseBase(int base) {
  if (mRebuilding || mDs == nullptr) return;
  ConditionList conditions;
  FWBlocker blocker("CSegmentPanel::NfyEltSelected_mCBoxBase", conditions);
  if (blocker.Block() != 0) return;
  PadExpHeader();
  const int digits = mExpHeader->GetMaxLength();
  if ((base == 1 && digits == 32) || (base == 0 && digits == 8)) return;
  Dstring framing = mFraming->GetText();
  Dstring header = mExpHeader->GetText();
  const long from = base == 1 ? 0 : 1;
  VyrSegmentDs::ConvertBase(base, from, framing);
  VyrSegmentDs::ConvertBase(base, from, header);
  const int length = base == 1 ? digits * 4 : digits / 4;
  mFraming->SetMaxLength(length);
  mFraming->SetText(framing.c_str());
  mExpHeader->SetMaxLength(length);
  mExpHeader->SetText(header.c_str());
  int result = 0;
  {
    CounterGuard ownChange(mOwnChange);
    result = mDs->SetSFI5Headers(header, base, conditions);
  }
  // The stored base follows once the segment has it.
  if (result == 0) mHeaderBase = base;
  mWindow->CheckRval(result, conditions);
}

int CSegmentPanel::KeyExpHeader(char32_t ch) {
  if (ch < 0x20 || ch > 0x7e) return 0;
  const char typed = static_cast<char>(std::toupper(static_cast<int>(ch)));
  const char* accepted = ChosenId(mBase) == 1 ? "01" : "0123456789ABCDEF";
  if (std::strchr(accepted, typed) == nullptr) {
    NDMsw::Beep();
    return 1;
  }
  std::string text = mExpHeader->GetText();
  const int at = mExpHeader->GetInsertionPoint();
  // A full header is typed over.
  if (static_cast<int>(text.size()) >= mExpHeader->GetMaxLength() && at < static_cast<int>(text.size())) {
    text.erase(static_cast<std::size_t>(at), 1);
    mExpHeader->SetText(text.c_str());
    mExpHeader->SetInsertionPoint(at);
  }
  mExpHeader->Insert(std::string(1, typed));
  return 1;
}

int CSegmentPanel::_EltSelectedPolynom(NDRes* source, int nfy, void*) {
  auto* panel = static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy));
  panel->ChoosePolynom(ChosenLabel(static_cast<NDCBox*>(source)));
  return 0;
}

int CSegmentPanel::_HitInvert(NDRes* source, int nfy, void*) {
  static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy))->HitInvert();
  return 0;
}

int CSegmentPanel::_EltSelectedPrxsType(NDRes* source, int nfy, void*) {
  auto* panel = static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy));
  panel->ChoosePrxsType(ChosenId(static_cast<NDCBox*>(source)));
  return 0;
}

int CSegmentPanel::_EltSelectedDensity(NDRes* source, int nfy, void*) {
  auto* panel = static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy));
  panel->ChooseDensity(ChosenId(static_cast<NDCBox*>(source)));
  return 0;
}

int CSegmentPanel::_EltSelectedBase(NDRes* source, int nfy, void*) {
  auto* panel = static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy));
  panel->ChooseBase(ChosenId(static_cast<NDCBox*>(source)));
  return 0;
}

int CSegmentPanel::_Validate_mSTEdErrors(NDRes* source, int nfy, void* data) {
  auto* panel = static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy));
  panel->Validate_mSTEdErrors(static_cast<NDSTEdValidateNfy*>(data)->text);
  return 0;
}

int CSegmentPanel::_Validate_mSTEdNumber(NDRes* source, int nfy, void* data) {
  auto* panel = static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy));
  panel->Validate_mSTEdNumber(static_cast<NDSTEdValidateNfy*>(data)->text);
  return 0;
}

int CSegmentPanel::_Validate_mSTEdExpHeader(NDRes* source, int nfy, void*) {
  static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy))->Validate_mSTEdExpHeader();
  return 0;
}

int CSegmentPanel::_KeyExpHeader(NDRes* source, int nfy, void* data) {
  auto* panel = static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy));
  const auto* event = static_cast<const NDEventRec*>(data);
  return event != nullptr && event->key == 0 ? panel->KeyExpHeader(event->ch) : 0;
}
