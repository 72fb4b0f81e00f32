// segpan.cpp - a cell of the sequence editor's grid: the segment a block plays on a port, its
// vector count, and the segment menu (special segments, new, select, open)
#include <cstdint>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndrlib.h"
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

NDPFld SegPan::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void SegPan::CppRegister() { RegisterAs("SegPan", VyrPanel::Class()); }

SegPan::SegPan() : SegPan(Class(), nullptr) {}

SegPan::SegPan(NDRClas* klass, const NDResConstruct* construct) : VyrKitClass<SegPan, VyrPanel>(klass, construct) {}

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
  mSegName = seqedit::AddLabel(this, {{10, 2}, {88, 16}}, "MswLightBlue", "SegMenu");
  mSegVectors = seqedit::AddLabel(this, {{10, 18}, {88, 16}}, "MswLightGray", "SegMenu");
  return Refresh(conditions);
}

int SegPan::DestructCompWidgets(ConditionList&) {
  seqedit::RemoveLabel(this, mSegName);
  seqedit::RemoveLabel(this, mSegVectors);
  return 0;
}

void SegPan::ShowSegment() {
  const CSequence* sequence = CPortInfo::GetSequence();
  if (sequence && mSegName) mSegName->SetText(sequence->GetSegment(GetBlockNum(), GetPortNum()).c_str());
}

int SegPan::Refresh(ConditionList& conditions) {
  ShowSegment();
  return NfyViewDataUpdatedMux(conditions);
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
