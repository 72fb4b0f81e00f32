// selftestreports.cpp - module self tests and power-on reports as records of the message queue
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "moduleaddressing.h"
#include "portlayer/io_types.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/propertyvalues.h"
#include "sessions/instrument/sessioncalls.h"

namespace {

constexpr unsigned kCollectionPasses = 300;
constexpr unsigned long kStartSelfTest = 0x10000;
constexpr int kRequiredBiosQuery = 2;

void PauseOneSecond() { std::this_thread::sleep_for(std::chrono::seconds(1)); }

KessConfiguration::CollectionPause collectionPause = PauseOneSecond;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

ExState RefuseTimeout(ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("FWFW_HWDRIVER_TIMEOUT");
  loader.ConditionArgument(5ul);
  loader.ConditionDone();
  return 2;
}

// The test texts of the property and the BIOS texts of the addressed modules, collected and
// made the message queue's records.
ExState ReportModuleTexts(KessConfiguration& configuration, const char* property,
                          unsigned long mode, unsigned long group, unsigned long module,
                          ConditionList& conditions) {
  std::vector<Dstring> tests;
  std::vector<Dstring> bios;
  ExState state =
      configuration.CollectModuleMessages(property, mode, group, module, tests, conditions);
  if (state < 2)
    Raise(state, configuration.CollectModuleMessages(prName_BIOS_INFO_MSG, mode, group, module,
                                                     bios, conditions));
  if (state < 2)
    Raise(state, configuration.BuildSelfTestRecords(tests, bios, group, module, conditions));
  return state;
}

}  // namespace

void KessConfiguration::SetCollectionPause(CollectionPause pause) {
  collectionPause = pause != nullptr ? pause : PauseOneSecond;
}

ExState KessConfiguration::ParseTestArguments(const DataParcel& side, unsigned long& mode,
                                              unsigned long& group, unsigned long& module,
                                              ConditionList& conditions) {
  if (QueuedItemCount() > 1) return Refuse(conditions, "KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED");
  if (side.length() != 1 && side.length() != 3)
    return Refuse(conditions, "PROP_WRONG_NR_OF_ARGUMENTS");
  Dstring tag;
  side[0].GetTag(tag);
  if (!(tag == Dstring("C") || tag == Dstring("CNN")))
    return Refuse(conditions, "KESS_PARSER_INVALID_ARGUMENT");
  side[0].GetValue(mode);
  group = 0;
  module = 0;
  if (side.length() == 3) {
    side[1].GetValue(group);
    side[2].GetValue(module);
    if (group < 1 || group > GetEntryCount())
      return Refuse(conditions, "KESS_INVALID_CLOCK_GROUP_SUFFIX");
    if (CheckModuleSuffix(module, group, conditions) >= 2) return 2;
  }
  return 0;
}

ExState KessConfiguration::StartModuleSelfTest(unsigned long group, unsigned long module,
                                               ConditionList& conditions) {
  ExState state = BeginTransaction(conditions);
  if (state >= 2) return state;
  for (const AddressedModule& at : AddressedModules(*this, group, module)) {
    DstringList info;
    Raise(state, ListModuleInfo(GetModuleName(static_cast<unsigned>(at.group - 1),
                                              static_cast<unsigned>(at.module - 1)),
                                info, conditions));
    if (state >= 2) break;
    DataParcel start = UnsignedParcel(kStartSelfTest);
    Raise(state, SetProperty(prName_USR_CMD, ModuleSignal(*this, at), start, conditions));
    if (state >= 2) break;
  }
  Raise(state, EndTransaction(VcRcKeepRecord, conditions));
  return state;
}

ExState KessConfiguration::CollectModuleMessages(const char* property, unsigned long mode,
                                                 unsigned long group, unsigned long module,
                                                 std::vector<Dstring>& texts,
                                                 ConditionList& conditions) {
  const std::vector<AddressedModule> modules = AddressedModules(*this, group, module);
  texts.assign(modules.size(), Dstring());
  std::vector<bool> answered(modules.size(), false);
  std::size_t missing = modules.size();
  ExState state = 0;
  for (unsigned pass = 1;; ++pass) {
    for (std::size_t i = 0; i < modules.size(); ++i) {
      if (answered[i]) continue;
      DataParcel value = UnsignedParcel(mode);
      Raise(state, GetProperty(property, ModuleSignal(*this, modules[i]), value, conditions));
      if (state >= 2) return state;
      Dstring text;
      // The text is the parcel's last item: the module driver replaces the mode item with it.
      if (value.length() > 0 && value[value.length() - 1].GetValue(text) != 0) text = Dstring();
      if (text.length() > 0) {
        texts[i] = text;
        answered[i] = true;
        --missing;
      }
    }
    if (missing > 0 && pass == kCollectionPasses) return RefuseTimeout(conditions);
    collectionPause();
    if (missing == 0) return state;
  }
}

ExState KessConfiguration::ReportHead(unsigned long group, unsigned long module, DstringList& info,
                                      std::vector<std::string>& texts, std::string& head,
                                      ConditionList& conditions) {
  const auto g = static_cast<unsigned>(group - 1);
  const auto m = static_cast<unsigned>(module - 1);
  ExState state = ListModuleInfo(GetModuleName(g, m), info, conditions);
  if (state >= 2) return state;
  // The module kind names the product, unless the front end of an S2346A or S2349A module
  // (whose kind may carry an option) says it is the module's lesser sibling.
  Dstring product = InfoText(info, kModuleKindField);
  const Dstring type = InfoText(info, kModuleTypeField);
  Dstring sibling;
  Raise(state, ModuleTypeText(group, module, type, sibling, conditions));
  if (state >= 2) return state;
  if (sibling != type) {
    product = sibling;
    for (std::string& text : texts) text = Replaced(text, type.c_str(), product.c_str());
  }
  head = "(" + std::to_string(group) + "," + std::to_string(module) + "," +
         InfoText(info, kModuleFrameField).c_str() + "," +
         InfoText(info, kModuleSlotField).c_str() + ",'" + product.c_str() + "','";
  return state;
}

template <class Texts, class Tail>
ExState KessConfiguration::QueueModuleRecords(unsigned long group, unsigned long module,
                                              Texts texts, Tail tail, ConditionList& conditions) {
  messageQueue_.clear();
  const std::vector<AddressedModule> modules = AddressedModules(*this, group, module);
  ExState state = 0;
  for (std::size_t i = 0; i < modules.size() && state < 2; ++i) {
    std::vector<std::string> moduleTexts = texts(i);
    DstringList info;
    std::string head;
    Raise(state, ReportHead(modules[i].group, modules[i].module, info, moduleTexts, head,
                            conditions));
    if (state >= 2) break;
    messageQueue_.push_back(Dstring((head + tail(i, info, moduleTexts)).c_str()));
  }
  return state;
}

ExState KessConfiguration::BuildSelfTestRecords(const std::vector<Dstring>& tests,
                                                const std::vector<Dstring>& bios,
                                                unsigned long group, unsigned long module,
                                                ConditionList& conditions) {
  const auto texts = [&](std::size_t i) {
    std::string biosText = i < bios.size() ? bios[i].c_str() : "";
    std::string testText = i < tests.size() ? tests[i].c_str() : "";
    if (group == 0 && biosText == "Offline") testText = "Offline";
    return std::vector<std::string>{biosText, testText};
  };
  const auto tail = [](std::size_t, const DstringList&, const std::vector<std::string>& t) {
    const bool passed = t[1] == "Offline" || t[1] == "No error";
    return std::string(passed ? "Passed" : "Failed") + "','" + t[0] + "','" + t[1] + "')";
  };
  return QueueModuleRecords(group, module, texts, tail, conditions);
}

ExState KessConfiguration::GetBiosVerdict(const Dstring& type, const Dstring& version,
                                          Dstring& verdict, Dstring& expected,
                                          ConditionList& conditions) {
  verdict = "BIOS: Not supported module";
  expected = Dstring();
  DataParcel input;
  input.append(DataItem(type));
  input.append(DataItem(version));
  DataParcel answer;
  if (GetSystemInfo(kRequiredBiosQuery, input, answer, conditions) >= 2) return 0;
  if (answer.length() > 0) answer[0].GetValue(expected);
  long current = 0;
  if (answer.length() > 1) answer[1].GetValue(current);
  verdict = current != 0 ? "BIOS: Update not needed" : "BIOS: Update needed";
  return 0;
}

ExState KessConfiguration::BuildBiosRevisionRecords(const std::vector<Dstring>& versions,
                                                    const std::vector<Dstring>& bios,
                                                    unsigned long group, unsigned long module,
                                                    ConditionList& conditions) {
  const auto texts = [&](std::size_t i) {
    return std::vector<std::string>{i < bios.size() ? bios[i].c_str() : ""};
  };
  const auto tail = [&](std::size_t i, const DstringList& info,
                        const std::vector<std::string>& t) {
    Dstring verdict;
    Dstring expected;
    GetBiosVerdict(InfoText(info, kModuleTypeField), i < versions.size() ? versions[i] : Dstring(),
                   verdict, expected, conditions);
    return std::string(verdict.c_str()) + "','" + t[0] + "','Expected version: " +
           expected.c_str() + "')";
  };
  return QueueModuleRecords(group, module, texts, tail, conditions);
}

ExState KessConfiguration::RunBiosRevisionTest(const DataParcel& side, ConditionList& conditions) {
  unsigned long mode = 0, group = 0, module = 0;
  ExState state = ParseTestArguments(side, mode, group, module, conditions);
  if (state >= 2) return state;
  std::vector<Dstring> versions;
  for (const AddressedModule& at : AddressedModules(*this, group, module)) {
    DataParcel value;
    Raise(state, GetProperty(prName_BIOS_VERS, ModuleSignal(*this, at), value, conditions));
    Dstring version;
    if (value.length() > 0) value[0].GetValue(version);
    versions.push_back(version);
    if (state >= 2) return state;
  }
  std::vector<Dstring> bios;
  Raise(state, CollectModuleMessages(prName_BIOS_INFO_MSG, mode, group, module, bios, conditions));
  if (state < 2) Raise(state, BuildBiosRevisionRecords(versions, bios, group, module, conditions));
  return state;
}

ExState KessConfiguration::RunModuleSelfTest(const DataParcel& side, ConditionList& conditions) {
  unsigned long mode = 0, group = 0, module = 0;
  ExState state = ParseTestArguments(side, mode, group, module, conditions);
  if (state >= 2) return state;
  FwIoMode ioMode = static_cast<FwIoMode>(1);
  CallInSession(conditions, &FirmwareInterface::GetIoMode, ioMode);
  CallInSession(conditions, &FirmwareInterface::SetIoMode, static_cast<FwIoMode>(1));
  Raise(state, StartModuleSelfTest(group, module, conditions));
  CallInSession(conditions, &FirmwareInterface::SetIoMode, ioMode);
  if (state < 2)
    Raise(state, ReportModuleTexts(*this, prName_SELF_TEST_MSG, mode, group, module, conditions));
  return state;
}

ExState KessConfiguration::PowerOnStatus(const DataParcel& side, ConditionList& conditions) {
  unsigned long mode = 0, group = 0, module = 0;
  ExState state = ParseTestArguments(side, mode, group, module, conditions);
  if (state != 0) return state;
  return ReportModuleTexts(*this, prName_PON_TEST_MSG, mode, group, module, conditions);
}
