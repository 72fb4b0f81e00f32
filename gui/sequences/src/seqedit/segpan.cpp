// segpan.cpp - a cell of the sequence editor's grid: the segment a block plays on a port, its
// vector count, and the segment menu (special segments, new, select, open)
#include <cstdint>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndfield.h"
#include "oikit/ndres.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/csequence.h"
#include "sequences/segmentcreation.h"
#include "sequences/seqedit/seqeditpanels.h"
#include "sequences/seqedit/seqeditlabels.h"

namespace {

constexpr unsigned short kFirstSpecial = 34;  // PAUSE; 40 DONTCARE
constexpr unsigned short kLastSpecial = 40;
constexpr unsigned short kNewSegment = 101;
constexpr unsigned short kSelectSegment = 102;
constexpr unsigned short kOpenSegment = 299;

SegPan::OpenSegmentProc gOpenSegment = nullptr;

bool Begins(const std::string& text, const char* head) { return text.compare(0, std::string(head).size(), head) == 0; }

}  // namespace

NDPFld SegPan::OiFields[10] = {};

void SegPan::CppRegister() {
  static const char* const names[] = {"mIconSegPanel",  "mIconSegPanel1", "mIconSegPanel2",
                                      "mIconSegPanel3", "mIconSegPanel4", "mIconSegPanel5",
                                      "mIconSegPanel6", "mIconSegPanel7", "mIconSegPanel8"};
  for (int i = 0; i < 9; ++i)
    OiFields[i] = {names[i], ND_FIELD_OFFSET(SegPan, mIconSegPanel) + long(i * sizeof(NDRes*)), nd_field::kRef, 2, 0, 0};
  OiFields[9] = {nullptr, 0, nd_field::kEnd, 0, 0, 0};
  RegisterAs("SegPan", VyrPanel::Class());
}

SegPan::SegPan() : SegPan(Class(), nullptr) {}

SegPan::SegPan(NDRClas* klass, const NDResConstruct* construct) : VyrKitClass<SegPan, VyrPanel>(klass, construct) {
  LookUpResourceWidgets();
}

SegPan::~SegPan() {
  if (!mMuxHeader.empty()) Dte::UnregisterProc(Dstring(mMuxHeader.c_str()), _NfyViewDataUpdatedMux, this);
}

void SegPan::LookUpResourceWidgets() {
  mPortPic = GetNamedWgt("PortPic");
  mSegWidth = GetNamedWgt("SegWidth");
  mSegLength = GetNamedWgt("SegLength");
}

NDRes* SegPan::GetIcon(unsigned, unsigned, unsigned, unsigned) const {
  return dynamic_cast<NDIcon*>(mIconSegPanel[0]) ? mIconSegPanel[0] : nullptr;
}

void SegPan::SetOpenSegmentProc(OpenSegmentProc proc) { gOpenSegment = proc; }

SequencePan* SegPan::GetSequencePan() const {
  auto* row = dynamic_cast<BlockPan*>(GetParent());
  return row ? row->GetSequencePan() : nullptr;
}

unsigned long SegPan::GetBlockNum() const {
  auto* row = dynamic_cast<BlockPan*>(GetParent());
  return row ? row->GetBlockNum() : 0;
}

unsigned long SegPan::GetPortNum() const {
  const SequencePan* panel = GetSequencePan();
  return (panel ? panel->GetStartPortOffset() : 0) + mPortNum;
}

void SegPan::NfyInit() {
  VyrPanel::NfyInit();
  ConditionList conditions;
  BuildCompWidgets(conditions);
}

void SegPan::NfyEnd() {
  ConditionList conditions;
  DestructCompWidgets(conditions);
  VyrPanel::NfyEnd();
}

int SegPan::BuildCompWidgets(ConditionList& conditions) {
  LookUpResourceWidgets();
  mSegName = seqedit::AddLabel(this, {{10, 2}, {88, 16}}, "MswLightBlue", "SegMenu");
  if (ShowSegment(conditions)) mSegVectors = seqedit::AddLabel(this, {{10, 18}, {88, 16}}, "MswLightGray", "SegMenu");
  const int result = MuxNfy(kRegister, conditions);
  NfyViewDataUpdatedMux(conditions);
  return result;
}

int SegPan::DestructCompWidgets(ConditionList& conditions) {
  seqedit::RemoveLabel(this, mSegName);
  seqedit::RemoveLabel(this, mSegVectors);
  return MuxNfy(kUnregister, conditions);
}

bool SegPan::ShowSegment(ConditionList& conditions) {
  const CSequence* sequence = CPortInfo::GetSequence();
  const Dstring text = sequence ? sequence->GetSegment(GetBlockNum(), GetPortNum()) : Dstring();
  unsigned long terms = 0;
  if (CPortInfo::GetNumTerms("PDAT", GetPortNum(), terms, conditions) != 0) return false;
  if (auto* picture = dynamic_cast<NDIArea*>(mPortPic)) picture->SetIcon(dynamic_cast<NDIcon*>(GetIcon(0, 0, 0, 0)));
  if (mSegName) mSegName->SetText(text.c_str());
  return true;
}

int SegPan::Refresh(ConditionList& conditions) {
  ShowSegment(conditions);
  const int result = MuxNfy(kRegister, conditions);
  NfyViewDataUpdatedMux(conditions);
  return result;
}

int SegPan::MuxNfy(NfyEnum kind, ConditionList& conditions) {
  Dstring header;
  header.sprintf(":%s:SGEN:%s%u:MUX", FrontdeskInst::GetAppHandle().c_str(), "PDAT", unsigned(GetPortNum()));
  unsigned long terms = 0;
  const int result = CPortInfo::GetNumTerms("PDAT", GetPortNum(), terms, conditions);
  // One registration at a time: one left from before (another port after a scroll) goes first.
  if (!mMuxHeader.empty()) Dte::UnregisterProc(Dstring(mMuxHeader.c_str()), _NfyViewDataUpdatedMux, this);
  mMuxHeader.clear();
  if (result == 0 && kind == kRegister) {
    Dte::RegisterProc(header, _NfyViewDataUpdatedMux, this, 0);
    mMuxHeader = header.c_str();
  }
  return result;
}

int SegPan::_NfyViewDataUpdatedMux(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<SegPan*>(client)->NfyViewDataUpdatedMux(conditions);
}

int SegPan::NfyViewDataUpdatedMux(ConditionList& conditions) {
  unsigned long terms = 0;
  if (int result = CPortInfo::GetNumTerms("PDAT", GetPortNum(), terms, conditions)) return result;
  double mux = 1.0;
  ConditionList ignored;
  if (ReadPortMux(GetPortNum(), mux, ignored) != 0) mux = 1.0;
  const CSequence* sequence = CPortInfo::GetSequence();
  const unsigned long length = sequence ? sequence->GetBlockLength(GetBlockNum()) : 0;
  Dstring text;
  text.sprintf("%lu vectors", CellVectors(mux, length));
  if (mSegVectors) mSegVectors->SetText(text.c_str());
  return 0;
}

int SegPan::CreateSegment(const Dstring& name, ConditionList& conditions) {
  return CreateCellSegment({GetBlockNum(), GetPortNum(), "SegPan::CreateSegment"}, name, PortNameBlanks::ToUnderscore,
                           conditions);
}

int SegPan::SelectSegment(ConditionList& conditions) {
  return SelectCellSegment({GetBlockNum(), GetPortNum(), "SegPan::SelectSegment"}, PortNameBlanks::ToUnderscore,
                           conditions);
}

unsigned long SegPan::NfyGetMenuItemState(unsigned short id) {
  ConditionList conditions;
  Dstring type;
  if (CPortInfo::GetPortType("PDAT", GetPortNum(), type, conditions) != 0) return 0;
  const CSequence* sequence = CPortInfo::GetSequence();
  const bool named = sequence && sequence->GetType(GetBlockNum(), GetPortNum()) == SeqSegNamed;
  const unsigned long base = seqedit::BaseState();
  using seqedit::kHidden;
  if (type == "INPUT_PORT") {
    switch (id) {
      case 35:
      case 36:
      case kNewSegment:
      case kSelectSegment: return base;
      case kOpenSegment: return named && gOpenSegment ? base : kHidden;
      default: return id >= kFirstSpecial && id <= kLastSpecial ? kHidden : 0;
    }
  }
  Dstring answer;
  if (FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CONF?", answer, conditions) != 0) return 0;
  const std::string a = answer.c_str();
  const bool capture = Begins(a, "\"CAPT");
  const bool expected = Begins(a, "\"ECAP") || Begins(a, "\"CCAP") || Begins(a, "\"ECO");
  const bool dontCare = Begins(a, "\"ECAP") || Begins(a, "\"CCAP");
  switch (id) {
    case 34: return base;
    case 35:
    case 36: return kHidden;
    case 37: return capture ? base : kHidden;
    case 38:
    case 39:
    case kNewSegment:
    case kSelectSegment: return expected ? base : kHidden;
    case 40: return dontCare ? base : kHidden;
    case kOpenSegment: return expected && named && gOpenSegment ? base : kHidden;
    default: return 0;
  }
}

unsigned int SegPan::NfyItemHit(unsigned short id) {
  const bool special = id >= kFirstSpecial && id <= kLastSpecial;
  if (!special && id != kNewSegment && id != kSelectSegment && id != kOpenSegment) return 0;
  const SequencePan* panel = GetSequencePan();
  if (id != kOpenSegment && panel && panel->IsReadOnly()) return 1;
  ConditionList conditions;
  FWBlocker blocker("SegPan::NfyItemHit", conditions);
  int result = blocker.Block();
  if (result == 0) {
    CSequence* sequence = CPortInfo::GetSequence();
    if (special) {
      NDWaitCursor wait;
      result = sequence->SetSegment(GetBlockNum(), GetPortNum(), "", conditions, id - 33);
    } else if (id == kNewSegment) {
      result = CreateSegment("", conditions);
    } else if (id == kSelectSegment) {
      result = SelectSegment(conditions);
    } else if (gOpenSegment && sequence->GetType(GetBlockNum(), GetPortNum()) == SeqSegNamed) {
      result = gOpenSegment(conditions, sequence->GetSegment(GetBlockNum(), GetPortNum()), GetPortNum());
    }
  }
  seqedit::ShowFailure(result, conditions);
  return 1;
}
