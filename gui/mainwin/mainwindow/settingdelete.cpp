// settingdelete.cpp - settings chosen in the file picker deleted from the server's store, each
// after its question unless "Yes To All" was answered
#include <string>

#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/scpiquote.h"
#include "mainwin/filepicking.h"

namespace {

constexpr int kYesToAll = 4;

// Whether to delete name: Yes (2), "Yes To All" (4, with several names) or No (1, the default).
int AskDelete(const Dstring& name, bool several) {
  NDAlrtRequest request{NDAlrtRequest::Kind::Custom, "", {}};
  NDStrR::Format(request.text, NDStrR::Load("MainWin", "StrRDeleteSetting").c_str(), {name.c_str()});
  request.info.button1 = nd_answer::kYes;
  request.info.button2 = several ? kYesToAll : nd_answer::kNo;
  request.info.button3 = several ? nd_answer::kNo : 0;
  if (several) request.info.label2 = "Yes To All";
  request.info.defaultButton = nd_answer::kNo;
  request.info.escapeAnswer = nd_answer::kNo;
  return NDAlrtW::Run(request);
}

}  // namespace

int MainWinMainWindow::DeleteSetting(ConditionList& conditions) {
  FWBlocker blocker("MainWinMainWindow::DeleteSetting", conditions);
  if (int result = blocker.Block()) return result;
  FilePickData record;
  if (!PickFiles(record, "Settings", FP_DELETE_SETTING, nullptr, FP_SELECT_MULTIPLE) || record.GetNumFilenames() == 0)
    return 0;
  const bool several = record.GetNumFilenames() > 1;
  bool all = false;
  int last = 0;
  for (unsigned long i = 0; i < record.GetNumFilenames(); ++i) {
    const Dstring& name = record.GetFilename(i);
    if (!all) {
      const int answer = AskDelete(name, several);
      if (answer == kYesToAll) all = true;
      else if (answer != nd_answer::kYes) continue;
    }
    NDMsw::SetWaitCursor(1);
    Dstring answer;
    last = FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + ":MMEM:SETT:DEL " + ScpiQuoted(name), answer, conditions);
    NDMsw::SetWaitCursor(0);
  }
  return last;
}
