// vyrsegmentds.cpp - the segment data source: opening, closing, saving, shape and coding queries
#include "segments/vyrsegmentds.h"

#include <cstdarg>

#include "basetypes/conditionlist.h"
#include "panelcore/commandtext.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/scpiquote.h"
#include "segmentcommand.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentpool.h"

VyrSegmentDs::VyrSegmentDs(const Dstring& name) : mName(name) {
  VyrSegmentPool::mSegmentRepository.append(this);
}

VyrSegmentDs::~VyrSegmentDs() {
  RWOrdered& repository = VyrSegmentPool::mSegmentRepository;
  for (std::size_t i = 0; i < repository.entries(); ++i) {
    if (repository[i] == this) {
      repository.removeAt(i);
      break;
    }
  }
}

Dstring VyrSegmentDs::EditorCommand(const char* format, ...) const {
  va_list arguments;
  va_start(arguments, format);
  Dstring path;
  path.sprintf(":EDIT:SEGM%lu", mEditNumber);
  Dstring command = HandleCommandV(path.c_str(), format, arguments);
  va_end(arguments);
  return command;
}

SegmentBuffer* VyrSegmentDs::BufferAt(std::size_t index) const {
  return static_cast<SegmentBuffer*>(mBuffers[index]);
}

SegmentBuffer* VyrSegmentDs::FirstBuffer() const {
  return mBuffers.entries() != 0 ? BufferAt(0) : nullptr;
}

int VyrSegmentDs::Open(ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentDs::Open", conditions);
  if (int result = blocker.Block()) return result;
  mDirty = 0;
  const bool first = mOpenCount == 0;
  int result = OpenEditor(conditions);
  if (result == 0 && first) {
    Dstring path;
    result = VyrSegmentPool::RealPath(mName, path, conditions);
    if (result == 0) {
      // A segment without a file yet opens dirty; that the file is missing is expected, so the
      // check neither shows nor logs it.
      Dstring answer;
      const Dstring check = HandleCommand(":MMEM:INF? %s", ScpiQuoted(path).c_str());
      mDirty = FrontdeskInst::Probe(check, answer) != 0 ? 1 : 0;
    }
  }
  return result;
}

int VyrSegmentDs::OpenEditor(ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentDs::OpenEditor", conditions);
  if (int result = blocker.Block()) return result;
  int result = 0;
  if (mOpenCount == 0) {
    long number = 0;
    result = QueryDecimal(HandleCommand(":EDIT:SEGM:OPEN? %s", ScpiQuoted(mName).c_str()), number, conditions);
    if (result == 0) mEditNumber = static_cast<unsigned long>(number);
  }
  if (mEditNumber != 0) ++mOpenCount;
  return result;
}

int VyrSegmentDs::Close(ConditionList& conditions) {
  if (mOpenCount > 0 && --mOpenCount > 0) return 0;
  Dstring answer;
  const int result = FrontdeskInst::Call(EditorCommand(":CLOS"), answer, conditions);
  if (result == 0) mEditNumber = 0;
  return result;
}

int VyrSegmentDs::Save(ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentDs::Save", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = Write(conditions)) return result;
  Dstring answer;
  const int result = FrontdeskInst::Call(EditorCommand(":SAVE"), answer, conditions);
  if (result == 0) mDirty = 0;
  return result;
}

int VyrSegmentDs::SaveAs(const Dstring& name, ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentDs::SaveAs", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = Write(conditions)) return result;
  Dstring answer;
  return FrontdeskInst::Call(EditorCommand(":SAVE %s", ScpiQuoted(name).c_str()), answer, conditions);
}

int VyrSegmentDs::QueryNumber(const char* tail, long& value, ConditionList& conditions) const {
  return QueryDecimal(EditorCommand("%s", tail), value, conditions);
}

int VyrSegmentDs::GetLength(long& length, ConditionList& conditions, unsigned force) {
  if (force == 0 && FirstBuffer() != nullptr) {
    length = static_cast<long>(FirstBuffer()->CachedSegmentLength());
    return 0;
  }
  return QueryNumber(":PATT:LENG?", length, conditions);
}

int VyrSegmentDs::GetWidth(long& width, ConditionList& conditions, unsigned force) {
  if (force == 0 && FirstBuffer() != nullptr) {
    width = FirstBuffer()->CachedWidth();
    return 0;
  }
  return QueryNumber(":PATT:WIDT?", width, conditions);
}

int VyrSegmentDs::GetCoding(Dstring& coding, ConditionList& conditions, unsigned force) {
  if (force == 0 && FirstBuffer() != nullptr) {
    coding = FirstBuffer()->CachedCoding();
    return 0;
  }
  return QueryFirstItem(EditorCommand(":PATT:COD?"), coding, "GUI_SEGMENTDS_BAD_CODING", UnparsedAnswer::Refused, conditions);
}

int VyrSegmentDs::GetStateWidth(long& bits, ConditionList& conditions, unsigned force) {
  if (force == 0 && FirstBuffer() != nullptr) {
    bits = FirstBuffer()->CachedStateWidth();
    return 0;
  }
  Dstring coding;
  if (int result = GetCoding(coding, conditions, 1)) return result;
  if (coding.length() == 0) return 0;
  bits = StateWidthOf(coding);
  return 0;
}

long VyrSegmentDs::StateWidthOf(const Dstring& coding) {
  long width = 0;
  while ((1ul << width) < coding.length()) ++width;
  return width;
}

int VyrSegmentDs::Notify(VyrSegmentDsModificationEnum kind, ConditionList& conditions, const StateRange* range) {
  if (mSuppressNotification != 0 && kind != SEGMENT_MOD_ALL) return 0;
  mLastModification = kind;
  if (range != nullptr) mLastModifiedRange = *range;
  // Nobody to tell: the walk (a copy of the empty list) is left out of every state set.
  return NumViews() != 0 ? Update(conditions, 1) : 0;
}

bool VyrSegmentDs::HasRegistration(VyrDsView* view, DsNfyProc proc, void* client) const {
  RWOrdered copy;
  CopyNfyList(copy);
  bool found = false;
  for (std::size_t i = 0; i < copy.entries() && !found; ++i) {
    const auto* entry = static_cast<const DsNfyListEntry*>(copy[i]);
    found = view != nullptr ? entry->GetView() == view
                            : entry->GetView() == nullptr && entry->GetProc() == proc && entry->GetClient() == client;
  }
  copy.clearAndDestroy();
  return found;
}
