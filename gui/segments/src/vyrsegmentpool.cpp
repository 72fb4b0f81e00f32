// vyrsegmentpool.cpp - the shared segment data sources, their refresh and segment-level commands
#include "segments/vyrsegmentpool.h"

#include <cstring>

#include "basetypes/conditionlist.h"
#include "panelcore/commandtext.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/scpiquote.h"
#include "panelcore/smallrecords.h"
#include "segmentcommand.h"
#include "segments/vyrsegmentds.h"

RWOrdered VyrSegmentPool::mSegmentRepository;

namespace {

bool IsAnalyzerMemory(const Dstring& name) { return std::strncmp(name.c_str(), "Analyzer", 8) == 0; }

VyrSegmentDs* PooledAt(std::size_t index) {
  return static_cast<VyrSegmentDs*>(VyrSegmentPool::mSegmentRepository[index]);
}

int Send(const Dstring& command, ConditionList& conditions) {
  Dstring answer;
  return FrontdeskInst::Call(command, answer, conditions);
}

}  // namespace

void VyrSegmentPool::Init() {
  mSegmentRepository.clear();
  if (CoreSources::mDirtyFlagDs != nullptr)
    CoreSources::mDirtyFlagDs->RegisterProc(NfyViewDataUpdatedDirtyFlag, NfyMatchDirtyFlag, nullptr);
}

void VyrSegmentPool::End() {
  if (CoreSources::mDirtyFlagDs != nullptr)
    CoreSources::mDirtyFlagDs->UnregisterProc(NfyViewDataUpdatedDirtyFlag, NfyMatchDirtyFlag, nullptr);
  mSegmentRepository.clear();
}

VyrSegmentDs* VyrSegmentPool::AllocDs(const Dstring& name) {
  if (!IsAnalyzerMemory(name)) {
    if (VyrSegmentDs* shared = GetSegmentDsByName(name)) {
      shared->Use();
      return shared;
    }
  }
  return new VyrSegmentDs(name);
}

void VyrSegmentPool::FreeDs(VyrSegmentDs* ds) { ds->Release(); }

VyrSegmentDs* VyrSegmentPool::GetSegmentDsByName(const Dstring& name) {
  return GetSegmentDsByNameAndView(name, nullptr);
}

VyrSegmentDs* VyrSegmentPool::GetSegmentDsByNameAndView(const Dstring& name, VyrDsView* view) {
  for (std::size_t i = 0; i < mSegmentRepository.entries(); ++i) {
    VyrSegmentDs* ds = PooledAt(i);
    if (ds->GetSegmentName() == name && (view == nullptr || ds->HasRegistration(view, nullptr, nullptr))) return ds;
  }
  return nullptr;
}

VyrSegmentDs* VyrSegmentPool::GetSegmentDsByNameAndProc(const Dstring& name,
                                                        int (*proc)(VyrDs*, void*, ConditionList&), void* data) {
  for (std::size_t i = 0; i < mSegmentRepository.entries(); ++i) {
    VyrSegmentDs* ds = PooledAt(i);
    if (ds->GetSegmentName() == name && (proc == nullptr || ds->HasRegistration(nullptr, proc, data))) return ds;
  }
  return nullptr;
}

int VyrSegmentPool::RegisterView(const Dstring& name, VyrDsView* view, ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentPool::RegisterView", conditions);
  if (int result = blocker.Block()) return result;
  return AllocDs(name)->RegisterView(view, conditions);
}

int VyrSegmentPool::UnregisterView(VyrSegmentDs* ds, VyrDsView* view, ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentPool::UnregisterView", conditions);
  if (int result = blocker.Block()) return result;
  const int result = ds->UnregisterView(view, conditions);
  ds->Release();
  return result;
}

int VyrSegmentPool::Sync(ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentPool::Sync", conditions);
  if (int result = blocker.Block()) return result;
  for (std::size_t i = 0; i < mSegmentRepository.entries(); ++i)
    if (int result = PooledAt(i)->Write(conditions)) return result;
  return 0;
}

int VyrSegmentPool::Sync(const Dstring& name, ConditionList& conditions) {
  VyrSegmentDs* ds = GetSegmentDsByName(name);
  return ds != nullptr ? Sync(ds, conditions) : 0;
}

int VyrSegmentPool::Sync(VyrSegmentDs* ds, ConditionList& conditions) { return ds->Write(conditions); }

int VyrSegmentPool::UpdateAll(ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentPool::UpdateAll", conditions);
  if (int result = blocker.Block()) return result;
  for (std::size_t i = 0; i < mSegmentRepository.entries(); ++i)
    if (int result = PooledAt(i)->UpdateAll(conditions)) return result;
  return 0;
}

int VyrSegmentPool::NfyMatchDirtyFlag(VyrDs*, void*, const Dstring& header) {
  return header == ":EDIT:SEGM:CLOS" ? 1 : 0;
}

int VyrSegmentPool::NfyViewDataUpdatedDirtyFlag(VyrDs*, void*, ConditionList& conditions) {
  return UpdateAll(conditions);
}

int VyrSegmentPool::Exists(const Dstring& name, unsigned& exists, ConditionList& conditions) {
  Dstring answer;
  const int result =
      FrontdeskInst::Call(HandleCommand(":EDIT:SEGM:EXIS? %s", ScpiQuoted(name).c_str()), answer, conditions);
  if (result != 0) return result;
  exists = answer == "TRUE" ? 1 : 0;
  return 0;
}

int VyrSegmentPool::Delete(const Dstring& name, ConditionList& conditions) {
  return Send(HandleCommand(":EDIT:SEGM:DEL %s", ScpiQuoted(name).c_str()), conditions);
}

int VyrSegmentPool::Save(unsigned editNumber, ConditionList& conditions) {
  return Send(HandleCommand(":EDIT:SEGM%u:SAVE", editNumber), conditions);
}

int VyrSegmentPool::Close(unsigned editNumber, ConditionList& conditions) {
  return Send(HandleCommand(":EDIT:SEGM%u:CLOS", editNumber), conditions);
}

int VyrSegmentPool::RealPath(const Dstring& name, Dstring& path, ConditionList& conditions) {
  return QueryFirstItem(HandleCommand(":EDIT:SEGM:RPAT? %s", ScpiQuoted(name).c_str()), path,
                        "GUI_SEGMENTPOOL_BAD_REALPATH", UnparsedAnswer::TakenAsItStands, conditions);
}

int VyrSegmentPool::GetType(const Dstring& name, SegmentType& type, ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentPool::GetType", conditions);
  if (int result = blocker.Block()) return result;
  VyrSegmentDs* ds = AllocDs(name);
  // The type needs the editor only; the file check of a full open would be thrown away.
  int result = ds->OpenEditor(conditions);
  if (result == 0) {
    result = ds->GetType(type, conditions);
    if (int closed = ds->Close(conditions)) result = closed;
  }
  ds->Release();
  return result;
}

namespace {

// Opens the record's segment in a pooled data source, applies the record (or reads into
// readInto) and closes it again, whose failure replaces the result; the source is released also
// when the open failed. applied is the result of the record step alone (0 when not opened).
int ThroughDataSource(const SegmentProperties* properties, SegmentProperties* readInto, int& applied,
                      ConditionList& conditions) {
  VyrSegmentDs* ds = VyrSegmentPool::AllocDs(properties->mName);
  int result = ds->Open(conditions);
  applied = 0;
  if (result == 0) {
    applied = readInto != nullptr ? ds->GetProperties(readInto, conditions) : ds->SetProperties(properties, conditions);
    result = applied;
    if (int closed = ds->Close(conditions)) result = closed;
  }
  ds->Release();
  return result;
}

}  // namespace

int VyrSegmentPool::Open(const Dstring& name, SegmentProperties* properties, unsigned& editNumber,
                         ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentPool::Open", conditions);
  if (int result = blocker.Block()) return result;
  long number = 0;
  if (int result = QueryDecimal(HandleCommand(":EDIT:SEGM:OPEN? %s", ScpiQuoted(name).c_str()), number, conditions))
    return result;
  editNumber = static_cast<unsigned>(number);
  int applied = 0;
  return ThroughDataSource(properties, properties, applied, conditions);
}

int VyrSegmentPool::Create(const SegmentProperties* properties, unsigned& editNumber, ConditionList& conditions) {
  editNumber = 0;
  FWBlocker blocker("VyrSegmentPool::Create", conditions);
  if (int result = blocker.Block()) return result;
  const Dstring& name = properties->mName;
  unsigned exists = 0;
  if (int result = Exists(name, exists, conditions)) return result;
  if (exists != 0) {
    if (int result = Delete(name, conditions)) return result;
  }
  static const char* const kTypeWords[] = {"MEM", "PRBS", "PRWS", "SFI5"};
  const unsigned long kind = properties->mKind;
  const char* word = kind >= 2 && kind <= 4 ? kTypeWords[kind - 1] : "MEM";
  long number = 0;
  const Dstring create = HandleCommand(":EDIT:SEGM:CRE? %s,%s", ScpiQuoted(name).c_str(), word);
  if (int result = QueryDecimal(create, number, conditions)) return result;
  editNumber = static_cast<unsigned>(number);
  int applied = 0;
  const int through = ThroughDataSource(properties, nullptr, applied, conditions);
  // Only properties that could not be applied make the segment go again; a failing open or
  // close of the data source leaves it with the caller's editor.
  if (applied == 0) return through;
  int result = Close(editNumber, conditions);
  editNumber = 0;
  unsigned stillThere = 0;
  if (int queried = Exists(name, stillThere, conditions)) return queried;
  if (result == 0) result = through;
  if (stillThere != 0) {
    if (int deleted = Delete(name, conditions)) result = deleted;
  }
  return result;
}
