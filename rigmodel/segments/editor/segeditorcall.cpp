// segeditorcall.cpp - arguments, editor checks and the sub-code tables of one editor command
#include "segments/editor/segeditorcall.h"

#include <new>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "rigmodel/kesssegeditadmin.h"
#include "segments/editor/segsubedit.h"
#include "settingsdb/stsegment.h"

SegEditorCall::SegEditorCall(KessSegEditAdmin& admin_, DataParcel& input_, DataParcel& side_,
                             ConditionList& conditions_)
    : admin(admin_), input(input_), side(side_), conditions(conditions_) {}

const Dstring& SegEditorCall::Handle() const { return input[0].s(); }

bool SegEditorCall::HasArgument(unsigned long index) const {
  return index < side.length() && side[index].ValueType() != DInullT;
}

std::uint64_t SegEditorCall::Number(unsigned long index, std::uint64_t otherwise) const {
  if (index >= side.length()) return otherwise;
  const DataItem& item = side[index];
  if (item.ValueType() == DIuintT) return static_cast<std::uint32_t>(item.u());
  if (item.ValueType() == DIintT) return static_cast<std::uint32_t>(item.i());
  return otherwise;
}

Dstring SegEditorCall::Text(unsigned long index) const {
  if (index >= side.length() || side[index].ValueType() != DIstringT) return Dstring();
  return side[index].s();
}

SegRectangle SegEditorCall::Corners(unsigned long first) const {
  return SegRectangle(Number(first), Number(first + 1), Number(first + 2), Number(first + 3));
}

ExState SegEditorCall::Refuse(const char* token) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionDone();
  return 2;
}

ExState SegEditorCall::FindNumberedEditor() {
  number = input.length() > 1 && input[1].ValueType() == DIuintT ? input[1].u() : 0;
  return admin.GetEditor(number, editor, conditions);
}

ExState SegEditorCall::OpenEditor() {
  const ExState state = FindNumberedEditor();
  if (state >= 2) return state;
  if (editor->GetOwner() == Handle()) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("VECTOR_EDITOR_SUBEDITOR_MISUSE");
  loader.ConditionArgument(number);
  loader.ConditionArgument(editor->GetOwner());
  loader.ConditionDone();
  return 2;
}

ExState SegEditorCall::RequireChangeable() {
  if (editor->GetFolder() == "Unrolled") return Refuse("VECTOR_EDITOR_UNKNOWN_UNROLLED_OP");
  if (editor->GetFolder() == "Analyzer") return Refuse("VECTOR_EDITOR_UNKNOWN_ANALYSER_OP");
  return 0;
}

ExState SegEditorCall::Perform(int subCode) {
  switch (subCode) {
    case 1: return CloseEditor();
    case 2: return SaveSegment();
    case 3: return WritePatternData();
    case 4: return SetCoding();
    case 5: return SetParameter();
    case 6: return SetType();
    case 7: return RemoveParameter();
    case 8: return CopyRectangle();
    case 9: return PasteClipboard();
    case 10: return FillRectangle();
    case 11: return InvertRectangle();
    case 12: return MirrorRectangle();
    case 13: return InsertVectorsOrTraces();
    case 14: return DeleteVectorsOrTraces();
    case 15: return DeleteSegment();
    case 16: return ConvertCoding();
    case 17: return SerializeTraces();
    case 18: return DeserializeTrace();
    default: return Refuse("VECTOR_EDITOR_INVALID_FUNCTION_SUBCODE");
  }
}

ExState SegEditorCall::Answer(int subCode, DataItem& answer) {
  switch (subCode) {
    case 1: return OpenSegment(answer);
    case 2: return QueryPatternData(answer);
    case 6: return QueryParameterCount(answer);
    case 7: return QueryType(answer);
    case 8: return QueryParameter(answer);
    case 9: return QueryParameterList(answer);
    case 11: return QueryExists(answer);
    case 12: return CreateSegment(answer);
    case 13:
    case 14:
    case 15:
    case 16: return AnswerClipboard(subCode, answer);
    case 17: return QueryResolvedPath(answer);
    default: break;
  }
  // Coding, length and width, for every kind of editor.
  const ExState state = OpenEditor();
  if (state >= 2) return state;
  const STSegment* segment = editor->GetSegment();
  if (subCode == 3) {
    answer.SetValue(segment->GetCoding().ToDstring());
  } else if (subCode == 4) {
    answer.SetValue(static_cast<unsigned long>(segment->GetLength()));
  } else if (subCode == 5) {
    answer.SetValue(static_cast<unsigned long>(segment->GetWidth()));
  } else {
    return Refuse("VECTOR_EDITOR_INVALID_FUNCTION_SUBCODE");
  }
  return 0;
}

std::unique_ptr<unsigned char[]> AllocateZeroed(std::uint64_t size) {
  if (size > std::uint64_t{1} << 40) return nullptr;
  return std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[size ? size : 1]());
}

bool IsPseudoSegmentPath(const Dstring& path) {
  const Dstring head = path.Left(9);
  return head == "Analyzer/" || head == "Analyzer\\" || head == "Unrolled/" ||
         head == "Unrolled\\";
}
