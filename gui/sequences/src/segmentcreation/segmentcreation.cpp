// segmentcreation.cpp - a sequence cell's new or picked segment
#include "sequences/segmentcreation.h"

#include <cstdlib>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndresources.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/smallrecords.h"
#include "panelcore/vyrparamds.h"
#include "segments/editor/segmentpropertiesdialog.h"
#include "segments/editor/segmentsavename.h"
#include "segments/filepickdata.h"
#include "segments/filepickdialog.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"

namespace {

constexpr int kCancelled = -20;

bool BeginsWith(const Dstring& text, const char* head) {
  return std::string(text.c_str()).compare(0, std::string(head).size(), head) == 0;
}

// Plays the named segment in the cell.
int PlaySegment(const SegmentCell& cell, const Dstring& plain, ConditionList& conditions) {
  NDWaitCursor wait;
  return CPortInfo::GetSequence()->SetSegment(cell.block, cell.port, plain, conditions, SeqSegNamed);
}

// Saves and closes the new segment: 0 saved, 1 the save failed and was shown (offer again).
int SaveNewSegment(unsigned editNumber, ConditionList& conditions) {
  const int saved = VyrSegmentPool::Save(editNumber, conditions);
  if (saved == -19) return saved;
  if (saved != 0) {
    FrontdeskInst::ShowErrorDlg(conditions, saved);
    conditions.remove();
  }
  if (int result = VyrSegmentPool::Close(editNumber, conditions)) return result;
  return saved != 0 ? 1 : 0;
}

// The answer to the question whether the segment may be made under this name: 0 go on, 1 ask
// for another name, or a result to end with.
int CheckNewSegmentName(const Dstring& name, ConditionList& conditions) {
  unsigned exists = 0;
  if (int result = VyrSegmentPool::Exists(name, exists, conditions)) return result;
  if (exists) {
    const int answer = AskSegmentNameQuestion("StrROverwrite", name);
    if (answer == nd_answer::kNo) return 1;
    if (answer != nd_answer::kYes) return kCancelled;
  }
  if (!BeginsWith(name, "GlobalSegments")) return 0;
  const Dstring plain = PlainSegmentName(name);
  if (int result = VyrSegmentPool::Exists("LocalSegments/" + plain, exists, conditions)) return result;
  if (!exists) return 0;
  const int answer = AskSegmentNameQuestion("StrRSegmentGlobalAlsoLocalChangeName", plain);
  if (answer == nd_answer::kYes) return 1;
  return answer == nd_answer::kNo ? 0 : kCancelled;
}

}  // namespace

int ReadPortMux(unsigned long port, double& mux, ConditionList& conditions) {
  Dstring header;
  header.sprintf(":%s:SGEN:%s%lu:MUX", FrontdeskInst::GetAppHandle().c_str(), "PDAT", port);
  if (VyrParamDs* source = Dte::GetDsByName(header)) return source->d(mux, conditions);
  Dstring answer;
  if (int result = FrontdeskInst::Call(header + "?", answer, conditions)) return result;
  mux = std::strtod(answer.c_str(), nullptr);
  return 0;
}

Dstring ProposedSegmentName(const Dstring& name, Dstring portName, unsigned long block, unsigned long port,
                            PortNameBlanks blanks) {
  if (name.length() != 0) return BeginsWith(name, "Segments") ? "Local" + name : name;
  portName.toUpper();
  if (blanks == PortNameBlanks::ToUnderscore)
    for (unsigned long i = 0; i < portName.length(); ++i)
      if (portName[i] == ' ') portName[i] = '_';
  Dstring proposal;
  proposal.sprintf("LocalSegments/%s%lu.%lu", portName.c_str(), block, port);
  return proposal;
}

int NewCellSegmentProperties(const SegmentCell& cell, const Dstring& name, PortNameBlanks blanks,
                             SegmentProperties& properties, ConditionList& conditions) {
  Dstring portName;
  if (int result = CPortInfo::GetPortName("PDAT", cell.port, portName, conditions)) return result;
  properties.mName = ProposedSegmentName(name, portName, cell.block, cell.port, blanks);
  properties.mCoding = "01";
  if (int result = CPortInfo::GetNumTerms("PDAT", cell.port, properties.mWidth, conditions)) return result;
  double mux = 1.0;
  if (int result = ReadPortMux(cell.port, mux, conditions)) return result;
  const unsigned long length = CPortInfo::GetSequence()->GetBlockLength(cell.block);
  properties.mLength = static_cast<unsigned long>(mux * static_cast<double>(length) + 0.5);
  return 0;
}

int CreateCellSegment(const SegmentCell& cell, const Dstring& name, PortNameBlanks blanks, ConditionList& conditions) {
  FWBlocker blocker(cell.blockerName, conditions);
  if (int result = blocker.Block()) return result;
  SegmentProperties properties;
  if (int result = NewCellSegmentProperties(cell, name, blanks, properties, conditions)) return result;
  while (true) {
    if (DataeditSegmentPropertiesDialog::LoadProcess(&properties, 1) == nullptr) return 0;
    const int check = CheckNewSegmentName(properties.mName, conditions);
    if (check == 1) continue;
    if (check != 0) return check;
    unsigned editNumber = 0;
    {
      NDWaitCursor wait;
      if (int result = VyrSegmentPool::Create(&properties, editNumber, conditions)) return result;
    }
    const int saved = SaveNewSegment(editNumber, conditions);
    if (saved == 1) continue;
    if (saved != 0) return saved;
    return PlaySegment(cell, PlainSegmentName(properties.mName), conditions);
  }
}

int SelectCellSegment(const SegmentCell& cell, PortNameBlanks blanks, ConditionList& conditions) {
  FWBlocker blocker(cell.blockerName, conditions);
  if (int result = blocker.Block()) return result;
  FilePickData record;
  record.SetInitialPath("Segments");
  record.SetMode(FP_SELECT_SEGMENT);
  while (true) {
    if (FilepickFilePick::LoadProcess(&record) != 0 || record.GetNumFilenames() == 0) return 0;
    const Dstring picked = record.GetFilename(0);
    const Dstring plain = PlainSegmentName(picked);
    unsigned exists = 0;
    if (BeginsWith(picked, "GlobalSegments")) {
      if (int result = VyrSegmentPool::Exists("LocalSegments/" + plain, exists, conditions)) return result;
      if (exists) {
        const int answer = AskSegmentNameQuestion("StrRSegmentGlobalAlsoLocal", plain);
        if (answer == nd_answer::kYes) return PlaySegment(cell, plain, conditions);
        if (answer != nd_answer::kNo) return kCancelled;
        record.SetInitialPath("GlobalSegments");
        record.SetSaveFilename(plain);
        continue;
      }
    }
    if (int result = VyrSegmentPool::Exists(plain, exists, conditions)) return result;
    if (exists) return PlaySegment(cell, plain, conditions);
    std::string text;
    NDStrR::Format(text, NDStrR::Load("seqedit", "StrRSegmentNotExistWantCreate").c_str(), {picked.c_str()});
    if (NDAlrtW::ShowQuestion(text.c_str()) != nd_answer::kYes) return kCancelled;
    return CreateCellSegment(cell, picked, blanks, conditions);
  }
}
