// olevmodel.cpp - the output level model's parts and the limits' unit
#include "swinggauge/qzOLEVMeasModel.h"

#include "qzSubjectLock.h"
#include "qzframework/model/qzComponentModelImpl.h"

namespace {

// The export passes this id to its identity lines through GetClassId, so it has to stay stable.
constexpr CLSID kOutputLevelClass = {0xD83A0231, 0xC32D, 0x4FB4, {0x85, 0x16, 0x39, 0x07, 0xB5, 0x3A, 0x6D, 0x1C}};

}  // namespace

CqzOLEVMeasModel::CqzOLEVMeasModel(const QzPlatformCalls& calls, const QzOlevCalls& olev)
    : CqzComponentModel_t("CqzOLEVMeasModel", kOlevHelpId) {
  MakeParts(calls, olev);
}

// Released in this destructor, while the model's own members still exist; the base destructor runs
// only afterwards.
CqzOLEVMeasModel::~CqzOLEVMeasModel() { ReleaseParts(); }

CLSID CqzOLEVMeasModel::GetClassId() { return kOutputLevelClass; }

// Only the level limits take the unit; SetThresholdUnits passes over the ratio limits.
void CqzOLEVMeasModel::ApplyLimitUnits(ThresholdUnitEnums unit) {
  auto lock = GetAttributes().LockPassFail();
  lock.GetObject().SetThresholdUnits(unit);
}

// Instantiates the base template's members here, where the implementation header is included.
template class CqzComponentModel_t<CqzOLEVMeasModel, CqzOLEVModelTypes>;
