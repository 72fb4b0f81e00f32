// portpan.cpp - the heading of a port column: number, name, terminals and direction
#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/seqedit/seqeditlabels.h"
#include "sequences/seqedit/seqeditpanels.h"

NDPFld PortPan::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void PortPan::CppRegister() { RegisterAs("PortPan", VyrPanel::Class()); }

PortPan::PortPan() : PortPan(Class(), nullptr) {}

PortPan::PortPan(NDRClas* klass, const NDResConstruct* construct) : VyrKitClass<PortPan, VyrPanel>(klass, construct) {}

unsigned long PortPan::GetPortNum() const {
  auto* panel = dynamic_cast<SequencePan*>(GetParent());
  return (panel ? panel->GetStartPortOffset() : 0) + mPortNum;
}

unsigned long PortPan::GetStartBlockOffset() const {
  auto* panel = dynamic_cast<SequencePan*>(GetParent());
  return panel ? panel->GetStartBlockOffset() : 0;
}

void PortPan::NfyInit() {
  VyrPanel::NfyInit();
  ConditionList conditions;
  BuildCompWidgets(conditions);
}

void PortPan::NfyEnd() {
  ConditionList conditions;
  DestructCompWidgets(conditions);
  VyrPanel::NfyEnd();
}

int PortPan::BuildCompWidgets(ConditionList& conditions) {
  return ShowPort("PortPan::BuildCompWidgets", true, conditions);
}

int PortPan::DestructCompWidgets(ConditionList&) {
  seqedit::RemoveLabel(this, mPortName);
  return 0;
}

int PortPan::Refresh(ConditionList& conditions) { return ShowPort("PortPan::Refresh", false, conditions); }

int PortPan::ShowPort(const char* caller, bool create, ConditionList& conditions) {
  FWBlocker blocker(caller, conditions);
  if (int result = blocker.Block()) return result;
  const unsigned long port = GetPortNum();
  Dstring name;
  Dstring type;
  unsigned long terms = 0;
  if (int result = CPortInfo::GetPortName("PDAT", port, name, conditions)) return result;
  if (int result = CPortInfo::GetNumTerms("PDAT", port, terms, conditions)) return result;
  if (int result = CPortInfo::GetPortType("PDAT", port, type, conditions)) return result;
  if (create) mPortName = seqedit::AddLabel(this, {{15, 3}, {42, 16}}, "DefBgColor", nullptr);
  if (mPortName) mPortName->SetText(name.c_str());
  Dstring text;
  text.sprintf("%lu", port);
  if (NDWgt* number = GetNamedWgt("PortNum")) number->SetLabel(text.c_str());
  text.sprintf("(%lu,%s)", terms, type == "INPUT_PORT" ? "in" : "out");
  if (NDWgt* kind = GetNamedWgt("PortType")) kind->SetLabel(text.c_str());
  return 0;
}
