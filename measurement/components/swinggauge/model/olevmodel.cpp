// olevmodel.cpp - the output level model's parts, their wiring behind the gatekeeper and their
// order in the control's stream
#include "swinggauge/qzOLEVMeasModel.h"

#include "qzSubjectLock.h"
#include "qzframework/persist/qzModelParts.h"

namespace {

constexpr CLSID kOutputLevelClass = {0xD83A0231, 0xC32D, 0x4FB4, {0x85, 0x16, 0x39, 0x07, 0xB5, 0x3A, 0x6D, 0x1C}};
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
  auto lock = parts_.attributes.LockPassFail();
  lock.GetObject().SetThresholdUnits(unit);
}

void CqzOLEVMeasModel::Initalize() {
  GateModelSubjects();
  parts_.dataMgr.Initalize();
  LockUpdates(false);
}

void CqzOLEVMeasModel::Finalize() {
  parts_.dataMgr.Finalize();
  for (CqzOLEVDataMgr& copied : parts_.copied) copied.Finalize();
}

NqzModelParts::Parts<CqzOLEVDataMgr, CqzOLEVMeasModelAttributes> CqzOLEVMeasModel::StreamParts() {
  return {parts_.setup,     kSetupTag,          parts_.dataMgr, parts_.exportMgr, parts_.attributes,
          CqzOLEVMeasModelAttributes::kClassName, parts_.copied};
}

HRESULT CqzOLEVMeasModel::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  return PersistSaveWithParts(stream, clearDirty, version,
                              [&] { return NqzModelParts::Save(stream, clearDirty, version, StreamParts()); });
}

HRESULT CqzOLEVMeasModel::PersistLoad(IStream* stream, std::int32_t version) {
  return PersistLoadWithParts(
      stream, version, [&] { return NqzModelParts::Load(*this, stream, version, StreamParts()); },
      [&]() -> HRESULT {
        // Connected, the instrument takes each terminal's own involvement and is asked whether
        // its port list still holds.
        if (!parts_.runState.IsConnected()) return S_OK;
        HRESULT result = parts_.setup.SyncInvolved(false);
        bool valid = false;
        if (result >= 0) result = parts_.plug.IsPortListValid(valid);
        return result < 0 ? result : S_OK;
      });
}
