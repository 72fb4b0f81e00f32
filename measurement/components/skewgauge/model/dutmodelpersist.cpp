// dutmodelpersist.cpp - the output timing model's load and paste: the instrument's catch-up after a
// load, a failed paste as E_FAIL
#include "qzframework/model/qzComponentModelImpl.h"
#include "skewgauge/qzDUTMeasModel.h"

HRESULT CqzDUTMeasModel::AfterLoad() { return NqzModelParts::SyncAfterLoadKeepingInvolvedStatus(*this); }

HRESULT CqzDUTMeasModel::PasteData() {
  const HRESULT result = CqzComponentModel_t::PasteData();
  return FAILED(result) ? E_FAIL : result;
}

template class CqzComponentModel_t<CqzDUTMeasModel, CqzDUTModelTypes>;
