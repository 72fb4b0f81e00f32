// segmentlife.cpp - creating, opening, closing, saving, deleting and testing segments by path
#include <atomic>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "rigmodel/kesssegeditadmin.h"
#include "segments/editor/segeditorcall.h"
#include "segments/editor/segmentpath.h"
#include "segments/editor/segsubedit.h"
#include "segments/pseudosegments/analyzersegment.h"
#include "segments/pseudosegments/pseudosegmentpaths.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr unsigned long kSegExistsTrue = 0;
constexpr unsigned long kSegExistsFalse = 1;

// The segment type of a command's word index: PRBS, PRWS, MEMory, SFI5. A memory segment
// holds pattern data, the others are algorithmic: the compile refuses a segment whose
// semantic does not fit its type.
void ApplyCreatedType(STSegment* segment, std::uint64_t word) {
  if (word == 0) SegSetType(segment, SegTypePrbs);
  if (word == 1) SegSetType(segment, SegTypePrws);
  if (word == 2) SegSetType(segment, SegTypeMemory);
  if (word == 3) SegInitSFI5(segment);
  if (word <= 3) segment->SetSemantic(word == 2 ? 1 : 2);
}

}  // namespace

ExState SegEditorCall::TakeEditor(STSegment* segment, const Dstring& name,
                                  const Dstring& folder, const Dstring& clientPath,
                                  const Dstring& sentPath, unsigned& taken) {
  KESS_DBInterface* database = KessSegEditAdmin::GetDbInterface();
  taken = admin.FindEditor(name, folder);
  if (taken == 0) taken = admin.AddEditor(Handle(), segment, name, folder);
  if (taken == 0) {
    database->PassBack(segment);
    return Refuse("VECTOR_EDITOR_EXCEEDED_MAX_NO_SEG_EDITORS");
  }
  admin.GetEditor(taken, editor, conditions);
  if (!(editor->GetOwner() == Handle())) {
    database->PassBack(segment);
    ConditionListLoader loader(conditions);
    loader.ConditionToken("VECTOR_EDITOR_SHARING_VIOLATION");
    loader.ConditionArgument(sentPath);
    loader.ConditionDone();
    return 2;
  }
  editor->AddOpen();
  editor->SetClientPath(clientPath);
  return 0;
}

ExState SegEditorCall::CreateSegment(DataItem& answer) {
  if (side.length() != 2 || !HasArgument(0) || !HasArgument(1))
    return Refuse("VECTOR_EDITOR_NO_SEGMENT_TYPE_SPECIFIED");
  const Dstring path = Text(0);
  SegmentPath split;
  ExState state = StoredSegmentFolder(path, true, split, conditions);
  if (state >= 2) return state;
  STSegment* segment = nullptr;
  if (KessSegEditAdmin::GetDbInterface()->GetObject(split.name, split.folder, segment, 1, 1) == 0)
    return Refuse("VECTOR_EDITOR_INTERNAL_ERROR");
  unsigned taken = 0;
  state = TakeEditor(segment, split.name, split.folder, path, path, taken);
  if (state >= 2) return state;
  ApplyCreatedType(segment, Number(1));
  answer.SetValue(static_cast<unsigned long>(taken));
  return 0;
}

namespace {

// A fresh scratch segment of the folder under the next name of the counter.
STSegment* ScratchSegment(const char* format, std::atomic<unsigned>& counter, const char* folder,
                          Dstring& name) {
  name.sprintf(format, counter.fetch_add(1));
  STSegment* segment = nullptr;
  return KessSegEditAdmin::GetDbInterface()->GetObject(name, folder, segment, 1, 0) == 0
             ? nullptr
             : segment;
}

std::atomic<unsigned> analyzerSegmentCounter{0};

}  // namespace

ExState SegEditorCall::OpenAnalyzerSegment(const Dstring& path, const PseudoSegmentPath& classified,
                                           DataItem& answer) {
  Dstring name;
  STSegment* segment = ScratchSegment("__anaseg__%u", analyzerSegmentCounter, "Analyzer", name);
  if (segment == nullptr) return Refuse("VECTOR_EDITOR_INTERNAL_ERROR");
  // Without the word LOAD a connector whose error flag is 0 shows no errors unread.
  const bool useErrorFlag = !HasArgument(1);
  ExState state = BuildAnalyzerSegment(classified.port, classified.kind, segment, conditions,
                                       useErrorFlag);
  if (state >= 2) {
    KessSegEditAdmin::GetDbInterface()->PassBack(segment);
    return state;
  }
  SegSetType(segment, SegTypeMemory);
  unsigned taken = 0;
  state = TakeEditor(segment, name, "Analyzer", path, path, taken);
  if (state < 2) answer.SetValue(static_cast<unsigned long>(taken));
  return state;
}

ExState SegEditorCall::OpenSegment(DataItem& answer) {
  const Dstring path = Text(0);
  PseudoSegmentPath analyzer;
  ExState state = ClassifyAnalyzerPath(path, analyzer, conditions);
  if (state >= 2) return state;
  if (analyzer.exists) return OpenAnalyzerSegment(path, analyzer, answer);
  if (UnrolledFolderSwitchedOn()) {
    PseudoSegmentPath unrolled;
    state = ClassifyUnrolledPath(path, unrolled, conditions);
    if (state >= 2) return state;
    if (unrolled.exists) return OpenUnrolledSegment(path, unrolled, answer);
  }
  ResolvedSegment resolved;
  state = admin.ResolvePath(path, resolved, conditions);
  if (state >= 2) return state;
  STSegment* segment = nullptr;
  if (!resolved.path.stored || !resolved.exists ||
      KessSegEditAdmin::GetDbInterface()->GetObject(resolved.path.name, resolved.path.folder,
                                                    segment, 2, 0) == 0)
    return Refuse("VECTOR_EDITOR_NO_SUCH_SEGMENT");
  unsigned taken = 0;
  state = TakeEditor(segment, resolved.path.name, resolved.path.folder, resolved.resolvedPath,
                     path, taken);
  if (state >= 2) return state;
  if (SegGetType(segment) == SegTypeNone) SegSetType(segment, SegTypeMemory);
  answer.SetValue(static_cast<unsigned long>(taken));
  return 0;
}

ExState SegEditorCall::CloseEditor() {
  const ExState state = OpenEditor();
  if (state >= 2) return state;
  editor->GetDatabase()->PassBack(editor->GetSegment());
  if (editor->ReleaseOpen() > 0) return 0;
  if (!IsPseudoSegmentPath(editor->GetClientPath())) KessSegEditAdmin::SetSequenceChanged();
  admin.RemoveEditor(static_cast<unsigned>(number));
  editor = nullptr;
  return 0;
}

ExState SegEditorCall::SaveSegment() {
  ExState state = OpenEditor();
  if (state < 2) state = CutToDataSize(editor->GetSegment());
  if (state >= 2) return state;
  KESS_DBInterface* database = editor->GetDatabase();
  if (!HasArgument(0)) return database->SaveObject(editor->GetSegment(), conditions, 1) != 0 ? 2 : 0;
  SegmentPath split;
  state = StoredSegmentFolder(Text(0), true, split, conditions);
  if (state >= 2) return state;
  return database->SaveObjectAs(split.name, split.folder, editor->GetSegment(), conditions, 1) != 0
             ? 2
             : 0;
}

ExState SegEditorCall::DeleteSegment() {
  const Dstring path = Text(0);
  SegmentPath split;
  const ExState state = StoredSegmentFolder(path, false, split, conditions);
  if (state >= 2) return state;
  // An opened local segment has its editor under the setting's name, a created one under
  // that name upper-cased; either is in use.
  if (admin.FindEditor(split.name, split.storedFolder) != 0 ||
      admin.FindEditor(split.name, split.folder) != 0) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("VECTOR_EDITOR_SEGMENT_IN_USE");
    loader.ConditionArgument(path);
    loader.ConditionDone();
    return 2;
  }
  return KessSegEditAdmin::GetDbInterface()->RemoveObject(split.name, split.folder, conditions);
}

// Pseudo segments count whether or not the unrolled folder is switched on.
ExState SegEditorCall::QueryExists(DataItem& answer) {
  const Dstring path = Text(0);
  PseudoSegmentPath analyzer;
  PseudoSegmentPath unrolled;
  ExState state = ClassifyAnalyzerPath(path, analyzer, conditions);
  if (state < 2) state = ClassifyUnrolledPath(path, unrolled, conditions);
  ResolvedSegment resolved;
  if (state < 2) state = admin.ResolvePath(path, resolved, conditions);
  if (state >= 2) return state;
  const bool exists =
      analyzer.exists || unrolled.exists || (resolved.path.stored && resolved.exists);
  answer.SetValue(exists ? kSegExistsTrue : kSegExistsFalse);
  return 0;
}

ExState SegEditorCall::QueryResolvedPath(DataItem& answer) {
  if (!HasArgument(0)) {
    if (input.length() < 2) return Refuse("VECTOR_EDITOR_PARAMETERS");
    const ExState state = FindNumberedEditor();
    if (state < 2) answer.SetValue(editor->GetClientPath());
    return state;
  }
  const Dstring path = Text(0);
  PseudoSegmentPath analyzer;
  ExState state = ClassifyAnalyzerPath(path, analyzer, conditions);
  if (state >= 2) return state;
  PseudoSegmentPath unrolled;
  if (state < 2 && UnrolledFolderSwitchedOn()) state = ClassifyUnrolledPath(path, unrolled, conditions);
  if (state >= 2) return state;
  if (analyzer.exists || unrolled.exists) {
    answer.SetValue(path);
    return 0;
  }
  ResolvedSegment resolved;
  state = admin.ResolvePath(path, resolved, conditions);
  if (state >= 2) return state;
  if (!resolved.path.stored || !resolved.exists) return Refuse("VECTOR_EDITOR_NO_SUCH_SEGMENT");
  answer.SetValue(resolved.resolvedPath);
  return 0;
}
