// segmentsaveas.cpp - saving the window's segment under another name: the name chosen in the file
// picker, the overwrite question and the question when the other segment directory holds a
// segment of the same name that the sequence uses
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndresources.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/startupchoice.h"
#include "segments/editor/segmentgridmanager.h"
#include "segments/filepickdata.h"
#include "segments/filepickdialog.h"
#include "segments/vyrsegmentpool.h"
#include "segmentwin/segmenteditwin.h"
#include "sequences/csequence.h"

namespace {

constexpr const char* kLocal = "LocalSegments";
constexpr const char* kGlobal = "GlobalSegments";
constexpr const char* kQuestionsModule = "seqedit";

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The part after the first "/", or the whole name without one.
std::string PlainName(const std::string& path) {
  const std::size_t slash = path.find('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The user's answer to the question of string name, filled with the argument.
int AskSaveQuestion(const char* name, const std::string& argument) {
  NDAlrtRequest request{NDAlrtRequest::Kind::Confirm, "", {}};
  NDStrR::Format(request.text, NDStrR::Load(kQuestionsModule, name).c_str(), {argument.c_str()});
  request.info.button1 = nd_answer::kYes;
  request.info.button2 = nd_answer::kNo;
  request.info.button3 = nd_answer::kCancel;
  request.info.defaultButton = nd_answer::kYes;
  return NDAlrtW::Run(request);
}

// Whether a named segment of a block of the sequence is called plain and the other directory
// than the chosen path's holds a segment of that name.
int NameClashes(const std::string& chosen, const std::string& plain, bool& clash, ConditionList& conditions) {
  clash = false;
  const CSequence* sequence = CPortInfo::GetSequence();
  if (!sequence) return 0;
  const Dstring other((std::string(StartsWith(chosen, kGlobal) ? kLocal : kGlobal) + "/" + plain).c_str());
  for (unsigned long b = 1; b <= sequence->GetNumBlocks(); ++b)
    for (unsigned long p = 1; p <= sequence->GetNumPorts(); ++p) {
      if (sequence->GetType(b, p) != SeqSegNamed || plain != sequence->GetSegment(b, p).c_str()) continue;
      unsigned exists = 0;
      if (int result = VyrSegmentPool::Exists(other, exists, conditions)) return result;
      if (exists) {
        clash = true;
        return 0;
      }
    }
  return 0;
}

}  // namespace

int DataeditSegmentEditWin::SaveSegmentAs(const Dstring& name, ConditionList& conditions) {
  FWBlocker blocker("DataeditSegmentEditWin::SaveSegmentAs", conditions);
  if (int result = blocker.Block()) return result;
  if (!mGrid) return 0;
  if (name.length() != 0) return mGrid->SaveSegmentAs(GetBlock(), GetPort(), name, conditions);
  Dstring current;
  if (int result = mGrid->GetSegmentName(GetBlock(), GetPort(), current, conditions)) return result;
  const std::string segment = current.c_str();
  const bool global = StartsWith(segment, kGlobal);
  const char* directory = global ? kGlobal : kLocal;
  std::string plain = global || StartsWith(segment, kLocal) ? PlainName(segment) : segment;
  for (;;) {
    FilePickData record;
    record.SetInitialPath(directory);
    record.SetMode(FP_SAVE_SEGMENT);
    record.SetSaveFilename(plain.c_str());
    unsigned cancelled = 0;
    {
      NDWaitCursor wait;
      cancelled = FilepickFilePick::LoadProcess(&record);
    }
    if (cancelled != 0 || record.GetNumFilenames() == 0 || record.GetFilename(0).length() == 0) return 0;
    const std::string chosen = record.GetFilename(0).c_str();
    plain = PlainName(chosen);
    unsigned exists = 0;
    if (int result = VyrSegmentPool::Exists(Dstring(chosen.c_str()), exists, conditions)) return result;
    if (exists) {
      const int answer = AskSaveQuestion("StrROverwrite", chosen);
      if (answer == nd_answer::kNo) continue;
      if (answer != nd_answer::kYes) return panelcore::kCancelledByUser;
    }
    bool clash = false;
    if (int result = NameClashes(chosen, plain, clash, conditions)) return result;
    if (clash) {
      const int answer = AskSaveQuestion(StartsWith(chosen, kGlobal) ? "StrRSegmentGlobalAlsoLocalChangeName"
                                                                     : "StrRSegmentLocalAlsoGlobalChangeName",
                                         plain);
      if (answer == nd_answer::kYes) continue;
      if (answer != nd_answer::kNo) return panelcore::kCancelledByUser;
    }
    return mGrid->SaveSegmentAs(GetBlock(), GetPort(), Dstring(chosen.c_str()), conditions);
  }
}
