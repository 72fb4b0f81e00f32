// segmenttype.cpp - a segment's type and its named parameters
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "rigmodel/kesssegeditadmin.h"
#include "segments/editor/segeditorcall.h"
#include "segments/editor/segsubedit.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

// Stored types by the word index of "PRBS", "PRWS", "MEMory", "SFI5".
constexpr int kTypeOfWord[] = {SegTypePrbs, SegTypePrws, SegTypeMemory, SegTypeSfi5};

bool IsPseudoSegmentEditor(const SegSubEdit& editor) {
  return editor.GetFolder() == "Unrolled" || editor.GetFolder() == "Analyzer";
}

}  // namespace

ExState SegEditorCall::SetType() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  const std::uint64_t word = Number(0);
  if (word >= std::size(kTypeOfWord)) return Refuse("VECTOR_EDITOR_UNKNOWN_SEGMENT_TYPE");
  SegSetType(editor->GetSegment(), kTypeOfWord[word]);
  return 0;
}

ExState SegEditorCall::QueryType(DataItem& answer) {
  const ExState state = OpenEditor();
  if (state >= 2) return state;
  const int type = SegGetType(editor->GetSegment());
  for (unsigned long word = 0; word < std::size(kTypeOfWord); ++word) {
    if (kTypeOfWord[word] != type) continue;
    answer.SetValue(word);
    return 0;
  }
  return Refuse("VECTOR_EDITOR_UNKNOWN_SEGMENT_TYPE");
}

ExState SegEditorCall::SetParameter() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  // The database's refusal is the command's; it adds no condition of its own.
  return editor->GetSegment()->SetParameter(STCString(Text(0)), STCString(Text(1))) != 0 ? 2 : 0;
}

ExState SegEditorCall::QueryParameter(DataItem& answer) {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  STCString value;
  editor->GetSegment()->GetParameter(STCString(Text(0)), value);
  answer.SetValue(value.ToDstring());
  return 0;
}

ExState SegEditorCall::RemoveParameter() {
  ExState state = OpenEditor();
  if (state < 2) state = RequireChangeable();
  if (state >= 2) return state;
  if (editor->GetSegment()->RemParameter(STCString(Text(0))) != 0)
    return Refuse("VECTOR_EDITOR_COULDNT_DELETE_PARAMETER");
  return 0;
}

ExState SegEditorCall::QueryParameterCount(DataItem& answer) {
  const ExState state = OpenEditor();
  if (state >= 2) return state;
  answer.SetValue(IsPseudoSegmentEditor(*editor) ? 0ul
                                                 : editor->GetSegment()->NrOfParaEntries());
  return 0;
}

ExState SegEditorCall::QueryParameterList(DataItem& answer) {
  const ExState state = OpenEditor();
  if (state >= 2) return state;
  Dstring joined;
  if (!IsPseudoSegmentEditor(*editor)) {
    STCStringList names;
    editor->GetSegment()->ListOfParaNames(names);
    for (std::size_t i = 0; i < names.length(); ++i) {
      if (i > 0) joined += ',';
      joined.appendbin(names[i].data(), static_cast<unsigned long>(names[i].length()));
    }
  }
  answer.SetValue(joined);
  return 0;
}
