// diagnosticprogram.cpp - a diagnostic sequencer program loaded from a file into one module
#include <cstdio>
#include <memory>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/confinedfile.h"
#include "basetypes/vyrenvironment.h"
#include "hwengine/moduleio/confinedfile.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "rigmodel/transactionitem.h"
#include "sequencerules.h"

// The file name comes from a client: it is opened beneath the log directory, as memory files
// are, and read through the descriptor that was checked.
ExState SequenceParser::LoadDiagnosticSequence(const TransActionItem& item,
                                               ConditionList& conditions) {
  // The numbers are taken from the second input item on. A missing item leaves its 0, which the
  // group and module tests below refuse.
  unsigned long suffix[3] = {0, 0, 0};
  for (unsigned long i = 0; i < 3 && i + 1 < item.input.length(); ++i)
    item.input[i + 1].GetValue(suffix[i]);
  const unsigned long group = suffix[0], module = suffix[1], connector = suffix[2];
  KessConfiguration* configuration = GetConfiguration();
  // Without a configuration there are 0 groups, so each group number is refused here and the later
  // lines can use the pointer without testing it again.
  const unsigned groups = configuration != nullptr ? configuration->GetEntryCount() : 0;
  if (group == 0 || group > groups || group > moduleSets_.size())
    return ReportCondition(conditions, "KESS_INVALID_CLOCK_GROUP_SUFFIX");
  // The module must exist in the configuration and in the module set, as the two counts are kept
  // separately. The group test has to come first because both lookups use group - 1.
  if (module == 0 || module > configuration->GetEntryData(group - 1) ||
      module > moduleSets_[group - 1]->Count())
    return ReportCondition(conditions, "KESS_CFG_INVALID_MODULE_SUFFIX");
  // The clock module takes any connector suffix.
  if (module != 1 && (connector == 0 || connector > configuration->GetConnectorCount(
                                                        group - 1, module - 1)))
    return ReportCondition(conditions, "KESS_CFG_INVALID_PIN_SUFFIX");

  DataItem name = item.side.length() > 0 ? item.side[0] : DataItem(Dstring());
  name.SetTag(Dstring(""));
  Dstring text;
  name.GetValue(text);
  const Dstring& directory = VYREnvironment::GetEnv(VYRKESSLOGDIR);
  std::FILE* opened = nullptr;
  // A refused name gets its own condition; a file that merely could not be opened shows up as a
  // null handle further down.
  if (OpenConfinedRead(directory.c_str(), text.c_str(), opened) == Confined::kRefused)
    return RefuseOutsideDirectory(directory, text, conditions);
  // Owns the handle from here on, so it is closed on every return, including after the download.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(opened, std::fclose);
  if (!file) return ReportCondition(conditions, "SEQ_DIAG_FILE_OPEN_FAILED", text);
  // Suffixes count from 1 and the module set from 0. Connector 0, which only module 1 gets this
  // far with, stays 0 because subtracting 1 would wrap to a huge number.
  return moduleSets_[group - 1]->DownloadDiagnosticFile(
      static_cast<unsigned>(module - 1), static_cast<unsigned>(connector == 0 ? 0 : connector - 1),
      file.get(), Dstring((std::string(directory.c_str()) + "/" + text.c_str()).c_str()), ContextFirmware(),
      conditions);
}
