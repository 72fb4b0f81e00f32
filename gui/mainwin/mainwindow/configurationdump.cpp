// configurationdump.cpp - the system's configuration written to a file of the server's
// computer, detailed or short, as the dump dialog chooses; the choice is kept for the next dump
#include "basetypes/conditionlist.h"
#include "mainwin/dumpconfiguration.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndmsw.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/profiles.h"
#include "panelcore/scpiquote.h"
#include "profiletext.h"

namespace {

// The stored mode, 0 when the key is missing.
int ReadDumpMode(unsigned long& mode, ConditionList& conditions) {
  int exists = 0;
  mode = 0;
  int result = VYRSystemProfile::Exists("DUMPCONF_MODE", exists, conditions);
  if (result == 0 && exists != 0) result = VYRSystemProfile::GetValue("DUMPCONF_MODE", mode, conditions);
  return result;
}

}  // namespace

void MainWinMainWindow::DumpConfiguration() {
  ConditionList conditions;
  FWBlocker blocker("MainWinMainWindow::DumpConfiguration", conditions);
  if (blocker.Block() != 0) return;
  MainWinDumpConfigurationTransferBuffer buffer;
  unsigned long mode = 0;
  int read = ReadProfileText("DUMPCONF_FILE", "", buffer.mFilename, conditions);
  if (read == 0) read = ReadDumpMode(mode, conditions);
  if (read != 0) {
    panelcore::ShowFailure(conditions, read);
    return;
  }
  buffer.mDetailed = mode != 0 ? 1 : 0;
  if (MainWinDumpConfiguration::LoadProcess(&buffer) == nullptr) return;
  panelcore::ShowFailure(conditions, VYRSystemProfile::SetValue("DUMPCONF_FILE", buffer.mFilename, conditions));
  panelcore::ShowFailure(conditions, VYRSystemProfile::SetValue("DUMPCONF_MODE", static_cast<unsigned long>(buffer.mDetailed),
                                                                conditions));
  const Dstring command = FrontdeskInst::GetAppHandle() + ":SYST:CINF " + (buffer.mDetailed != 0 ? "DET" : "SHOR") + "," +
                          ScpiQuoted(buffer.mFilename);
  NDMsw::SetWaitCursor(1);
  Dstring answer;
  const int result = FrontdeskInst::Call(command, answer, conditions);
  NDMsw::SetWaitCursor(0);
  panelcore::ShowFailure(conditions, result);
}
