// olevmodel.cpp - the output level model's parts, their wiring behind the gatekeeper and their
// order in the control's stream
#include "swinggauge/qzOLEVMeasModel.h"

#include "qzSubjectLock.h"
#include "qzframework/persist/qzFramedItem.h"
#include "qzframework/persist/qzPersistItem.h"
#include "qzframework/persist/qzStreamFields.h"
#include "swinggauge/qzOLEVFramed.h"

namespace {

constexpr CLSID kOutputLevelClass = {0xD83A0231, 0xC32D, 0x4FB4, {0x85, 0x16, 0x39, 0x07, 0xB5, 0x3A, 0x6D, 0x1C}};
constexpr const char* kExportTag = "CqzExportMgr";
constexpr const char* kSetupTag = "CqzOLEVMeasSetup";

}  // namespace

CqzOLEVMeasModel::Parts::Parts(CqzOLEVMeasModel& model, const QzPlatformCalls& calls, const QzOlevCalls& olev)
    : plug(&model, calls, olev), measMgr(model, plug), setup(model) {}

CqzOLEVMeasModel::CqzOLEVMeasModel(const QzPlatformCalls& calls, const QzOlevCalls& olev)
    : CqzMeasModelBase("CqzOLEVMeasModel"), parts_(*this, calls, olev) {
  SetDefaultHelpId(kOlevHelpId);
  parts_.dataMgr.SetModel(this);
}

CqzOLEVMeasModel::~CqzOLEVMeasModel() {
  // Ports and terminals first, while the attributes they observe still exist.
  parts_.copied.clear();
  parts_.dataMgr.RemoveAll();
}

CLSID CqzOLEVMeasModel::GetClassId() { return kOutputLevelClass; }

void CqzOLEVMeasModel::ApplyLimitUnits(ThresholdUnitEnums unit) {
  NqzTools::CqzClassSubjectLock<CqzOLEVMeasModelAttributes::LimitsSubject> lock(parts_.attributes.GetPassFailAnalysis());
  lock.GetObject().SetThresholdUnits(unit);
}

void CqzOLEVMeasModel::Initalize() {
  CqzOLEVMeasModelAttributes& attributes = parts_.attributes;
  attributes.PublishAll();
  NqzTools::CqzGate* gate = GetGatekeeper().GetGate();
  attributes.GetGatekeeper().AttachGate(gate);
  GetUpdateListsSubject().AttachGate(gate);
  GetSyncStateSubject().AttachGate(gate);
  parts_.dataMgr.Initalize();
  LockUpdates(false);
}

void CqzOLEVMeasModel::Finalize() {
  parts_.dataMgr.Finalize();
  for (CqzOLEVDataMgr& copied : parts_.copied) copied.Finalize();
}

HRESULT CqzOLEVMeasModel::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    HRESULT result = CqzMeasModelBase::PersistSave(stream, clearDirty, version);
    CqzVersionedItem<CqzMeasSetupBase> setup{parts_.setup};
    if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, setup, kSetupTag);
    if (SUCCEEDED(result))
      result = CqzPersistItem::Save(stream, clearDirty, version, parts_.dataMgr, CqzOLEVDataMgr::kClassName);
    CqzOLEVFramed<CqzExportMgr> exportSettings{parts_.exportMgr};
    if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, exportSettings, kExportTag);
    if (SUCCEEDED(result))
      result = CqzPersistItem::Save(stream, clearDirty, version, parts_.attributes,
                                    CqzOLEVMeasModelAttributes::kClassName);
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, std::int32_t(parts_.copied.size()));
    for (CqzOLEVDataMgr& copied : parts_.copied)
      if (SUCCEEDED(result))
        result = CqzPersistItem::Save(stream, clearDirty, version, copied, CqzOLEVDataMgr::kClassName);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzOLEVMeasModel::PersistLoad(IStream* stream, std::int32_t version) {
  UpdateLock lock(GetGatekeeper());
  try {
    HRESULT result = CqzMeasModelBase::PersistLoad(stream, version);
    const bool sync = IsSynchronized();
    CqzVersionedItem<CqzMeasSetupBase> setup{parts_.setup};
    if (SUCCEEDED(result)) result = CqzPersistItem::Load(stream, version, setup, kSetupTag);
    if (SUCCEEDED(result))
      result = CqzPersistItem::Load(stream, version, parts_.dataMgr, CqzOLEVDataMgr::kClassName);
    CqzOLEVFramed<CqzExportMgr> exportSettings{parts_.exportMgr};
    if (SUCCEEDED(result)) result = CqzPersistItem::Load(stream, version, exportSettings, kExportTag);
    if (SUCCEEDED(result))
      result = CqzPersistItem::Load(stream, version, parts_.attributes, CqzOLEVMeasModelAttributes::kClassName);
    if (FAILED(result)) return result;
    parts_.copied.clear();
    std::int32_t count = 0;
    result = NqzPersist::Read(stream, count);
    if (SUCCEEDED(result) && count < 0) result = NqzPersist::kDocfileCorrupt;
    // Each set is at least its two tags.
    if (SUCCEEDED(result)) result = NqzPersist::CheckCountFits(stream, std::uint64_t(count), 2 * CqzPersistItem::kTagSize);
    for (std::int32_t k = 0; k < count && SUCCEEDED(result); ++k)
      result = CqzPersistItem::Load(stream, version, AppendCopiedSet(), CqzOLEVDataMgr::kClassName);
    if (FAILED(result)) return result;
    // Connected, the instrument takes each terminal's own involvement and is asked whether its
    // port list still holds.
    if (parts_.runState.IsConnected()) {
      result = parts_.setup.SyncInvolved(false);
      bool valid = false;
      if (result >= 0) result = parts_.plug.IsPortListValid(valid);
      if (result < 0) return result;
    }
    GetSyncStateSubject().SetValue(sync);
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}
