// locationport.cpp - the error location's view of the analyzer through the firmware session
#include "serialtester/alignment/locationport.h"

#include <algorithm>

#include "basetypes/dataparcel.h"
#include "portlayer/io_config.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/frame/folders.h"
#include "serialtester/sequencer/sequencer.h"

namespace {

// Forwards the error location's reads, writes and control calls to the application's firmware
// session, with property calls addressed to the analyzer's user port built here. States are handed
// back to the caller, and grouped writes return the worst one met. Sequencer state kinds and the
// result folder come from the sequencer and the I/O configuration instead.
Dstring AnalyzerUserPort() { return LumiFirmwareAccess::UserPortOf(LumiFirmwareAccess::kAnalyzer); }

}  // namespace

ExState LumiFirmwareLocationPort::ReadUInt(const char* property, int mode, unsigned long& value,
                                           ConditionList& conditions) {
  return application_->FirmwareAccess().GetPropertyUInt(property, AnalyzerUserPort(), value, conditions,
                                                        mode);
}

ExState LumiFirmwareLocationPort::ReadParcel(const char* property, DataParcel& value,
                                             ConditionList& conditions) {
  return application_->FirmwareAccess().GetProperty(property, AnalyzerUserPort(), value, conditions);
}

ExState LumiFirmwareLocationPort::WriteItem(const char* property, const DataItem& value,
                                            WriteMode mode, ConditionList& conditions) {
  LumiFirmwareAccess& access = application_->FirmwareAccess();
  // This is the same call WriteTogether places between BeginTransaction and EndTransaction. A mode
  // that is neither kInTransaction nor kBypass falls through to the committed write.
  if (mode == kInTransaction) return access.SetPropertyItem(property, AnalyzerUserPort(), value, conditions);
  if (mode == kBypass) return access.SetPropertyItemBypass(property, AnalyzerUserPort(), value, conditions);
  return access.SetPropertyItemCommitted(property, AnalyzerUserPort(), value, conditions);
}

ExState LumiFirmwareLocationPort::WriteTogether(const std::vector<Write>& writes,
                                                ConditionList& conditions) {
  LumiFirmwareAccess& access = application_->FirmwareAccess();
  ExState worst = access.BeginTransaction(conditions);
  // If the transaction cannot be opened, nothing is written and no end is attempted.
  if (worst >= 2) return worst;
  // A failing write does not stop the loop, so the transaction is always closed below. Write
  // states 0, 2 and 1 followed by an end state of 0 return 2.
  for (const Write& write : writes)
    worst = std::max(worst, access.SetPropertyItem(write.first, AnalyzerUserPort(), write.second,
                                                   conditions));
  return std::max(worst, access.EndTransaction(conditions, 0));
}

ExState LumiFirmwareLocationPort::StopAnalyzer(ConditionList& conditions) {
  return application_->FirmwareAccess().StopModule(LumiFirmwareAccess::kAnalyzer, conditions);
}

ExState LumiFirmwareLocationPort::RestartAnalyzer(ConditionList& conditions) {
  return application_->FirmwareAccess().RestartModule(LumiFirmwareAccess::kAnalyzer, conditions);
}

int LumiFirmwareLocationPort::StateKind(int number) {
  // Without a sequencer every state number reports kind 0.
  return sequencer_ != nullptr ? sequencer_->StateKind(number) : 0;
}

void LumiFirmwareLocationPort::Report(int happening) { application_->Report(happening); }

std::string LumiFirmwareLocationPort::ResultFolder() {
  // Zero-filled so that the buffer is a valid empty string if the read leaves it untouched.
  char directory[IoConfig::kTextBytes] = {};
  IoConfig().Read_Lumivane_PatternDirectory(directory);
  return LumiFolder(directory);
}
