// segmentsavename.cpp - the choice of the name a segment is saved under
#include "segments/editor/segmentsavename.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndresources.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/portinfo.h"
#include "segments/filepickdata.h"
#include "segments/filepickdialog.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"

namespace {

constexpr const char* kSaveNameModule = "seqedit";
constexpr const char* kGlobalDirectory = "GlobalSegments";

}  // namespace

int AskSegmentNameQuestion(const char* string, const Dstring& text) {
  NDAlrtRequest request{NDAlrtRequest::Kind::Custom, "", {}};
  NDStrR::Format(request.text, NDStrR::Load(kSaveNameModule, string).c_str(), {text.c_str()});
  request.info.button1 = nd_answer::kYes;
  request.info.button2 = nd_answer::kNo;
  request.info.button3 = nd_answer::kCancel;
  request.info.defaultButton = nd_answer::kYes;
  request.info.escapeAnswer = nd_answer::kCancel;
  return NDAlrtW::Run(request);
}

Dstring PlainSegmentName(const Dstring& path) {
  const std::string text = path.c_str();
  const std::size_t slash = text.find('/');
  return slash == std::string::npos ? path : Dstring(text.substr(slash + 1).c_str());
}

namespace {

// Whether the plain name, used by a named segment of the sequence, exists in the directory.
int SequenceNameInOtherDirectory(const char* directory, const Dstring& plain, bool& clash, ConditionList& conditions) {
  clash = false;
  const CSequence* sequence = CPortInfo::GetSequence();
  if (!sequence) return 0;
  for (unsigned long b = 1; b <= sequence->GetNumBlocks(); ++b)
    for (unsigned long p = 1; p <= sequence->GetNumPorts(); ++p) {
      if (sequence->GetType(b, p) != SeqSegNamed || sequence->GetSegment(b, p) != plain) continue;
      unsigned exists = 0;
      if (int result = VyrSegmentPool::Exists(Dstring(directory) + "/" + plain, exists, conditions)) return result;
      if (exists) {
        clash = true;
        return 0;
      }
    }
  return 0;
}

}  // namespace

int ChooseSegmentSaveName(const Dstring& directory, Dstring plain, Dstring& chosen, SaveNameChoice& choice,
                          ConditionList& conditions) {
  while (true) {
    FilePickData record;
    record.SetInitialPath(directory);
    record.SetMode(FP_SAVE_SEGMENT);
    record.SetSaveFilename(plain);
    unsigned picked = 1;
    {
      NDWaitCursor wait;
      picked = FilepickFilePick::LoadProcess(&record);
    }
    if (picked != 0) {
      choice = SaveNameChoice::PickerCancelled;
      return 0;
    }
    chosen = record.GetSaveFilename();
    if (chosen.length() == 0) {
      choice = SaveNameChoice::NothingChosen;
      return 0;
    }
    const std::string path = chosen.c_str();
    plain = PlainSegmentName(chosen);
    unsigned exists = 0;
    if (int result = VyrSegmentPool::Exists(chosen, exists, conditions)) return result;
    if (exists) {
      const int answer = AskSegmentNameQuestion("StrROverwrite", chosen);
      if (answer == nd_answer::kNo) continue;
      if (answer == nd_answer::kCancel) {
        choice = SaveNameChoice::UserCancelled;
        return 0;
      }
    }
    const bool global = path.compare(0, std::string(kGlobalDirectory).size(), kGlobalDirectory) == 0;
    bool clash = false;
    if (int result = SequenceNameInOtherDirectory(global ? "LocalSegments" : kGlobalDirectory, plain, clash, conditions))
      return result;
    if (clash) {
      const int answer = AskSegmentNameQuestion(global ? "StrRSegmentGlobalAlsoLocalChangeName" : "StrRSegmentLocalAlsoGlobalChangeName", plain);
      if (answer == nd_answer::kYes) continue;
      if (answer == nd_answer::kCancel) {
        choice = SaveNameChoice::UserCancelled;
        return 0;
      }
    }
    choice = SaveNameChoice::Chosen;
    return 0;
  }
}
