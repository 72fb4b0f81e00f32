// vyrmodule.cpp - the module picture base: registration, the title line from the module's short
// information, frame and slot, and the connection questions
#include "configviews/vyrmodule.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "parser/chanlist.h"

NDPFld VyrModule::OiFields[] = {{"mClockGroup", 0, nd_field::kShort, 2, 0, 0},
                                {"mModule", 0, nd_field::kShort, 2, 0, 0},
                                {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrModule::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrModule, mClockGroup);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrModule, mModule);
  RegisterAs("VyrModule", VyrPanel::Class());
}
VyrModule::VyrModule() : VyrModule(Class(), nullptr) {}
VyrModule::VyrModule(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrModule, VyrPanel>(klass, c) {}
VyrModule::VyrModule(const char* module, const char* name) : VyrKitClass<VyrModule, VyrPanel>(module, name) {
  ApplyLayoutFields(Class());
}

void ParseModuleTitle(const char* information, Dstring& model, Dstring& options) {
  model = "";
  options = "";
  if (information == nullptr || *information == '\0') return;
  const char* rest = information + 1;
  std::size_t end = std::strcspn(rest, "#,)");
  if (rest[end] == '\0') return;
  model = std::string(rest, end).c_str();
  while (rest[end] == '#') {
    rest += end + 1;
    end = std::strcspn(rest, "#,)");
    options += " #";
    options += std::string(rest, end).c_str();
  }
}

namespace {

// The decimal answer of a query; text that is no number reads as 0.
int AskNumber(const Dstring& command, long& value, ConditionList& conditions) {
  Dstring answer;
  const int result = FrontdeskInst::Call(command, answer, conditions);
  value = result == 0 ? std::strtol(answer.c_str(), nullptr, 10) : 0;
  return result;
}

Dstring ModuleCommand(int group, int module, const char* tail) {
  Dstring command;
  command.sprintf(":%s:CGR%u:MOD%u:%s", FrontdeskInst::GetAppHandle().c_str(), unsigned(group), unsigned(module),
                  tail);
  return command;
}

// A yes/no question of the instrument: ok is 1 when it answers exactly TRUE.
int AskTry(const Dstring& command, unsigned int& ok, ConditionList& conditions) {
  ok = 0;
  Dstring answer;
  const int result = FrontdeskInst::Call(command, answer, conditions);
  if (result == 0 && answer == "TRUE") ok = 1;
  return result;
}

}  // namespace

void VyrModule::NfyInit() {
  ShowTitle();
  VyrPanel::NfyInit();
}

void VyrModule::ShowTitle() {
  ConditionList conditions;
  FWBlocker blocker("VyrModule::NfyInit", conditions);
  if (blocker.Block() != 0) return;
  Dstring information;
  if (FrontdeskInst::Call(ModuleCommand(mClockGroup, mModule, "CINF? SHOR"), information, conditions) != 0) return;
  Dstring model;
  Dstring options;
  ParseModuleTitle(information.c_str(), model, options);
  long frame = 0;
  long slot = 0;
  if (AskNumber(ModuleCommand(mClockGroup, mModule, "FRAME?"), frame, conditions) != 0) return;
  if (AskNumber(ModuleCommand(mClockGroup, mModule, "SLOT?"), slot, conditions) != 0) return;
  auto* title = dynamic_cast<NDTArea*>(GetNamedWgt("VyrModuleTitleTemplate"));
  if (title == nullptr) return;
  std::string text;
  if (slot != 0) {
    NDStrR::Format(text, title->GetLabel(), {model.c_str(), options.c_str(), frame, slot});
  } else {
    const NDWgt* offline = GetNamedWgt("VyrModuleOfflineTitleTemplate");
    if (offline == nullptr) return;
    NDStrR::Format(text, offline->GetLabel(), {model.c_str(), options.c_str()});
  }
  title->SetLabel(text.c_str());
}

int VyrModule::GetConnectedTerm(unsigned int& found, unsigned long& port, unsigned long& terminal,
                                unsigned long clockGroup, unsigned long module, unsigned long connector,
                                ConditionList& conditions) {
  FWBlocker blocker("VyrModule::GetConnectedTerm", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  return FindConnectedTerm("PDAT", found, port, terminal, clockGroup, module, connector, conditions);
}

int FindConnectedTerm(const char* portClass, unsigned int& found, unsigned long& port, unsigned long& terminal,
                      unsigned long clockGroup, unsigned long module, unsigned long connector,
                      ConditionList& conditions) {
  found = 0;
  unsigned long ports = 0;
  if (const int result = CPortInfo::GetNumPorts(portClass, ports, conditions)) return result;
  int result = 0;
  for (unsigned long p = 1; p <= ports; ++p) {
    unsigned long terms = 0;
    if (const int failed = CPortInfo::GetNumTerms(portClass, p, terms, conditions)) return failed;
    for (unsigned long t = 1; t <= terms; ++t) {
      ChanList pins;
      result = CPortInfo::GetConnectedConns(portClass, p, t, pins, conditions);
      if (result != 0) continue;
      for (pins.Reset(); !pins.IsDone(); pins.Next()) {
        unsigned long g = 0, m = 0, c = 0;
        pins.CurrentItem(g, m, c);
        if (g == clockGroup && m == module && c == connector) {
          port = p;
          terminal = t;
          found = 1;
          return result;
        }
      }
    }
  }
  return result;
}

int ConnectionQuestions::CanConnectTerm(unsigned long clockGroup, unsigned long module, unsigned long connector,
                                        const char* portClass, unsigned long port, unsigned long terminal,
                                        unsigned int& ok, ConditionList& conditions) {
  Dstring command;
  command.sprintf(":%s:SGEN:CONN:%s%lu:TERM%lu:TRY? (@%02lu%02lu%03lu)", FrontdeskInst::GetAppHandle().c_str(),
                  portClass, port, terminal, clockGroup, module, connector);
  return AskTry(command, ok, conditions);
}

int ConnectionQuestions::CanConnectPort(unsigned long clockGroup, unsigned long module, unsigned long connector,
                                        const char* portClass, unsigned long port, unsigned int& ok,
                                        ConditionList& conditions) {
  Dstring command;
  command.sprintf(":%s:SGEN:CONN:%s%lu:TRY? (@%02lu%02lu%03lu)", FrontdeskInst::GetAppHandle().c_str(), portClass,
                  port, clockGroup, module, connector);
  return AskTry(command, ok, conditions);
}

int ConnectionQuestions::CanConnectPortArea(unsigned long clockGroup, unsigned long module, unsigned long connector,
                                            const char* portClass, unsigned int& ok, ConditionList& conditions) {
  Dstring command;
  command.sprintf(":%s:SGEN:CONN:%s:TRY? (@%02lu%02lu%03lu)", FrontdeskInst::GetAppHandle().c_str(), portClass,
                  clockGroup, module, connector);
  return AskTry(command, ok, conditions);
}
