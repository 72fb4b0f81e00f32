// segeditadmin.cpp - the segment editor's table of editors and the way commands reach them
#include "rigmodel/kesssegeditadmin.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "segments/editor/clientpeers.h"
#include "segments/editor/clipboard.h"
#include "segments/editor/patternlayout.h"
#include "rigmodel/transactionitem.h"
#include "segments/editor/segeditorcall.h"
#include "segments/editor/segsubedit.h"
#include "settingsdb/stsegment.h"
#include "settingsdb/kessdbinterface.h"

namespace {

constexpr int kSegEditLastSetSubCode = 18;
constexpr int kSegEditLastQuerySubCode = 23;
constexpr int kSegEditFirstSearchSubCode = 18;
constexpr int kSegEditFirstFindSubCode = 21;
constexpr int kSegEditCopyQuerySubCode = 10;

// Close, save and copy change nothing a sequence uses.
bool SegEditMarksSequence(int subCode) { return subCode != 1 && subCode != 2 && subCode != 8; }

std::uint64_t SegEditHostKey(int client) {
  std::uint32_t address = 0;
  return FindClientPeerAddress(client, address) ? address : PrivateClipboardKey();
}

}  // namespace

KessSegEditAdmin::KessSegEditAdmin(int client)
    : clipboard_(AcquireClipboard(SegEditHostKey(client))) {}

KessSegEditAdmin::~KessSegEditAdmin() {
  ReleaseClipboard(clipboard_);
  for (SegSubEdit* editor : editors_) delete editor;
}

void KessSegEditAdmin::GetClipboardInfo(std::uint32_t& width, std::uint32_t& length,
                                         std::uint64_t& size) const {
  std::lock_guard<std::mutex> hold(ClipboardLock());
  width = clipboard_->Width();
  length = clipboard_->Length();
  size = clipboard_->Size();
}

bool KessSegEditAdmin::SetClipboardInfo(std::uint32_t width, std::uint32_t length,
                                        std::uint64_t size) {
  std::lock_guard<std::mutex> hold(ClipboardLock());
  if (size != TraceRowLayout(length, width, clipboard_->Coding().length()).dataSize) return false;
  clipboard_->Reshape(width, length, size);
  return true;
}

ExState KessSegEditAdmin::SetCommand(int opCode, int subCode, DataParcel& input,
                                     DataParcel& side, ConditionList& conditions) {
  if (SegEditMarksSequence(subCode)) SetSequenceChanged();
  return QueueTransActionItem(0, opCode, subCode, input, side, this, conditions);
}

ExState KessSegEditAdmin::ExecuteItem(TransActionItem* item, ConditionList& conditions) {
  if (item->subCode >= 1 && item->subCode <= kSegEditLastSetSubCode) return 0;
  SegEditorCall call(*this, item->input, item->side, conditions);
  return call.Refuse("VECTOR_EDITOR_INVALID_FUNCTION_SUBCODE");
}

ExState KessSegEditAdmin::CheckItem(TransActionItem* item, ConditionList& conditions) {
  SegEditorCall call(*this, item->input, item->side, conditions);
  return call.Perform(item->subCode);
}

ExState KessSegEditAdmin::QueryCommand(int /*opCode*/, int subCode, DataParcel& input,
                                       DataParcel& side, DataParcel& output,
                                       ConditionList& conditions) {
  SegEditorCall call(*this, input, side, conditions);
  if (subCode < 1 || subCode > kSegEditLastQuerySubCode || subCode == kSegEditCopyQuerySubCode)
    return call.Refuse("VECTOR_EDITOR_INVALID_FUNCTION_SUBCODE");
  if (subCode >= kSegEditFirstFindSubCode)
    return FindPattern(subCode, input, side, output, conditions);
  if (subCode >= kSegEditFirstSearchSubCode)
    return FindError(subCode, input, side, output, conditions);
  DataItem answer;
  const ExState state = call.Answer(subCode, answer);
  if (state < 2) output.append(answer);
  return state;
}

ExState KessSegEditAdmin::GetEditor(unsigned long number, SegSubEdit*& editor,
                                    ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  if (number < 1 || number > kEditorCount) {
    loader.ConditionToken("VECTOR_EDITOR_INDEX_OUT_OF_RANGE");
  } else if (editors_[number] == nullptr) {
    loader.ConditionToken("VECTOR_EDITOR_INDEX_NOT_IN_USE");
  } else {
    editor = editors_[number];
    return 0;
  }
  loader.ConditionDone();
  return 2;
}

unsigned KessSegEditAdmin::FindEditor(const Dstring& name, const Dstring& folder) const {
  for (unsigned number = 1; number <= kEditorCount; ++number) {
    const SegSubEdit* editor = editors_[number];
    if (editor != nullptr && editor->GetName() == name && editor->GetFolder() == folder)
      return number;
  }
  return 0;
}

unsigned KessSegEditAdmin::AddEditor(const Dstring& owner, STSegment* segment,
                                     const Dstring& name, const Dstring& folder) {
  for (unsigned number = 1; number <= kEditorCount; ++number) {
    if (editors_[number] != nullptr) continue;
    editors_[number] = new SegSubEdit(owner, segment, name, folder, GetDbInterface());
    return number;
  }
  return 0;
}

void KessSegEditAdmin::RemoveEditor(unsigned number) {
  delete editors_[number];
  editors_[number] = nullptr;
}

void KessSegEditAdmin::CloseEditorsOfHandle(const Dstring& handle) {
  for (unsigned number = 1; number <= kEditorCount; ++number) {
    SegSubEdit* editor = editors_[number];
    if (editor == nullptr || !(editor->GetOwner() == handle)) continue;
    for (int open = editor->GetOpenCount(); open > 0; --open)
      editor->GetDatabase()->PassBack(editor->GetSegment());
    if (!IsPseudoSegmentPath(editor->GetClientPath())) SetSequenceChanged();
    RemoveEditor(number);
  }
}
