// segmentdelete.cpp - local segments chosen in the file picker deleted after their question;
// one open in an editor or used by the sequence is kept with a note
#include "basetypes/conditionlist.h"
#include "mainwin/filepicking.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndalrtw.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"
#include "segmentsupport.h"

namespace {

// Whether a segment cell of the sequence names the segment of that real path; a failed path
// query is returned.
int SequenceUses(const Dstring& name, bool& used, ConditionList& conditions) {
  used = false;
  const CSequence* sequence = CPortInfo::GetSequence();
  if (sequence == nullptr) return 0;
  for (unsigned long port = 1; port <= sequence->GetNumPorts(); ++port)
    for (unsigned long block = 1; block <= sequence->GetNumBlocks(); ++block) {
      if (sequence->GetType(block, port) != SeqSegNamed) continue;
      Dstring path;
      if (int result = VyrSegmentPool::RealPath(sequence->GetSegment(block, port), path, conditions)) return result;
      if (path == name) {
        used = true;
        return 0;
      }
    }
  return 0;
}

}  // namespace

int MainWinMainWindow::DeleteSegment(ConditionList& conditions) {
  FWBlocker blocker("MainWinMainWindow::DeleteSegment", conditions);
  if (int result = blocker.Block()) return result;
  FilePickData record;
  if (!PickFiles(record, "LocalSegments", FP_DELETE_SEGMENT, nullptr, FP_SELECT_MULTIPLE) ||
      record.GetNumFilenames() == 0)
    return 0;
  for (unsigned long i = 0; i < record.GetNumFilenames(); ++i) {
    const Dstring& name = record.GetFilename(i);
    if (VyrSegmentPool::GetSegmentDsByName(name) != nullptr) {
      TellAboutSegment("StrRSegmentInEditor", name);
      continue;
    }
    bool used = false;
    if (int result = SequenceUses(name, used, conditions)) return result;
    if (used) {
      TellAboutSegment("StrRSegmentInSequence", name);
      continue;
    }
    if (AskAboutSegment("mainwin", "StrRDeleteSegment", name, true) != nd_answer::kYes) continue;
    if (int result = VyrSegmentPool::Delete(name, conditions)) return result;
  }
  return 0;
}
