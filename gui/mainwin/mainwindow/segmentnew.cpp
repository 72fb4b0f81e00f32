// segmentnew.cpp - a new segment: named in the properties dialog until the name passes the
// questions, created in the pool, then opened in the segment editor (pattern data) or saved
#include <string>

#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndmsw.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/smallrecords.h"
#include "panelcore/startupchoice.h"
#include "segments/editor/segmentpropertiesdialog.h"
#include "segments/editor/segmentsavename.h"
#include "segments/vyrsegmentpool.h"
#include "segmentsupport.h"

namespace {

SegmentProperties* RunSegmentPropertiesDialog(SegmentProperties* properties, int mode) {
  return DataeditSegmentPropertiesDialog::LoadProcess(properties, mode);
}

}  // namespace

MainWinMainWindow::SegmentPropertiesDialog MainWinMainWindow::mSegmentPropertiesDialog = RunSegmentPropertiesDialog;

namespace {

// What the questions on a chosen name decided.
enum class NameVerdict { Accept, AskAgain, Cancel };

// The user's verdict on the name of a new segment; a failed query is returned.
int JudgeName(const Dstring& name, NameVerdict& verdict, ConditionList& conditions) {
  verdict = NameVerdict::Accept;
  unsigned exists = 0;
  if (int result = VyrSegmentPool::Exists(name, exists, conditions)) return result;
  if (exists != 0) {
    const int answer = AskAboutSegment("seqedit", "StrROverwrite", name);
    if (answer != nd_answer::kYes) {
      verdict = answer == nd_answer::kNo ? NameVerdict::AskAgain : NameVerdict::Cancel;
      return 0;
    }
  }
  const Dstring bare = PlainSegmentName(name);
  const bool global = std::string(name.c_str()).rfind(kGlobalSegments, 0) == 0;
  bool found = false;
  if (int result = SequenceUsesSegmentIn(global ? "LocalSegments" : kGlobalSegments, bare, found, conditions)) return result;
  if (!found) return 0;
  const int answer = AskAboutSegment(
      "seqedit", global ? "StrRSegmentGlobalAlsoLocalChangeName" : "StrRSegmentLocalAlsoGlobalChangeName", bare);
  if (answer == nd_answer::kYes) verdict = NameVerdict::AskAgain;
  if (answer == nd_answer::kCancel) verdict = NameVerdict::Cancel;
  return 0;
}

// A created segment: pattern data opens in the editor, other kinds are saved; the editor number
// is closed either way (not after -19 on the save).
int FinishCreated(const SegmentProperties& properties, unsigned editNumber, unsigned long port, unsigned long block,
                  ConditionList& conditions) {
  Dstring path;
  if (int result = VyrSegmentPool::RealPath(properties.mName, path, conditions)) return result;
  if (properties.mKind == 1) {
    OpenSegmentEditor(path, port, block);
  } else if (int saved = VyrSegmentPool::Save(editNumber, conditions)) {
    if (saved == panelcore::kLockedByOtherClient) return saved;
    FrontdeskInst::ShowErrorDlg(conditions, saved);
    conditions.length(0);
  }
  return VyrSegmentPool::Close(editNumber, conditions);
}

int Create(const SegmentProperties& properties, unsigned& editNumber, ConditionList& conditions) {
  NDMsw::SetWaitCursor(1);
  const int result = VyrSegmentPool::Create(&properties, editNumber, conditions);
  NDMsw::SetWaitCursor(0);
  return result;
}

}  // namespace

int MainWinMainWindow::NewSegment(ConditionList& conditions, Dstring& name, SegmentProperties* properties,
                                  unsigned long port, unsigned long block) {
  FWBlocker blocker("MainWinMainWindow::NewSegment", conditions);
  if (int result = blocker.Block()) return result;
  unsigned editNumber = 0;
  if (properties != nullptr) {
    if (int result = Create(*properties, editNumber, conditions)) return result;
    return FinishCreated(*properties, editNumber, port, block, conditions);
  }
  if (mSegmentPropertiesDialog == nullptr) {
    conditions.append(Condition{0, ERROR, "The segment properties dialog is not available."});
    return 1;
  }
  SegmentProperties entered;
  entered.mName = name;
  for (;;) {
    if (mSegmentPropertiesDialog(&entered, 1) == nullptr) return 0;
    NameVerdict verdict = NameVerdict::Accept;
    if (int result = JudgeName(entered.mName, verdict, conditions)) return result;
    if (verdict == NameVerdict::Cancel) return panelcore::kCancelledByUser;
    if (verdict == NameVerdict::AskAgain) continue;
    const int created = Create(entered, editNumber, conditions);
    if (created == panelcore::kLockedByOtherClient) return created;
    if (created == 0) break;
    FrontdeskInst::ShowErrorDlg(conditions, created);  // the dialog comes back with the values entered
    conditions.length(0);
  }
  name = entered.mName;
  return FinishCreated(entered, editNumber, port, block, conditions);
}
