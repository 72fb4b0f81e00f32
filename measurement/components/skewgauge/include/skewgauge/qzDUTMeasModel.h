// qzDUTMeasModel.h - the output timing component's model: owns its live data, run state and
// attributes
#pragma once

#include <cstdint>

#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzPlugNPlayState.h"
#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"

class CqzDUTMeasModel : public CqzMeasModelBase {
 public:
  CqzDUTMeasModel();
  ~CqzDUTMeasModel() override;

  // Wires the parts behind the gatekeeper and delivers what waited since construction.
  void Initalize();
  void Finalize();

  CqzDUTDataMgr& GetDataMgr() { return parts_.dataMgr; }
  CqzPlugNPlayState& GetPlugNPlayState() { return parts_.runState; }
  CqzExportMgr& GetExportMgr() { return parts_.exportMgr; }
  CqzDUTMeasModelAttributes& GetDUTAttributes() { return parts_.attributes; }
  const CqzDUTMeasModelAttributes& GetDUTAttributes() const { return parts_.attributes; }
  CqzMeasModelAttributesBase& GetMeasAttributes() override { return parts_.attributes; }

  bool IsIdle() override { return parts_.runState.IsIdle(); }
  bool CanShowProperties() override { return IsIdle(); }
  // The pages come with the control.
  HRESULT ShowProperties() override { return E_NOTIMPL; }
  CLSID GetClassId() override;
  bool HasMeasuredData() override { return parts_.dataMgr.HasData(); }

 private:
  struct Parts {
    CqzDUTDataMgr dataMgr;
    CqzPlugNPlayState runState;
    CqzExportMgr exportMgr;
    CqzDUTMeasModelAttributes attributes;
  };
  // Built in this order, destroyed in reverse: the data manager last.
  Parts parts_;
};
