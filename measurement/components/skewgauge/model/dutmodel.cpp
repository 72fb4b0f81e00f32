// dutmodel.cpp - the output timing model's parts and their wiring behind the gatekeeper
#include "skewgauge/qzDUTMeasModel.h"

namespace {

constexpr CLSID kOutputTimingClass = {0xA6C230CA, 0xA36A, 0x11D4, {0x81, 0x36, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};

}  // namespace

CqzDUTMeasModel::CqzDUTMeasModel() : CqzMeasModelBase("CqzDUTMeasModel") { parts_.dataMgr.SetModel(this); }

CqzDUTMeasModel::~CqzDUTMeasModel() {
  // Ports and terminals first, while the attributes they observe still exist.
  parts_.dataMgr.RemoveAll();
}

void CqzDUTMeasModel::Initalize() {
  GateModelSubjects();
  parts_.dataMgr.Initalize();
  LockUpdates(false);
}

void CqzDUTMeasModel::Finalize() { parts_.dataMgr.Finalize(); }

CLSID CqzDUTMeasModel::GetClassId() { return kOutputTimingClass; }
