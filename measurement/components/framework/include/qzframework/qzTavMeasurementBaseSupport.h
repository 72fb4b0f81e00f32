// qzTavMeasurementBaseSupport.h - the services a measurement control gives its support objects,
// and the base that forwards them from a support object to the control
#pragma once

#include <cstdint>
#include <string>

#include "com/comtypes.h"
#include "qzModelLinkage.h"

class CqzExportMgr;
class CqzMeasControlThreadBase;
class IqzMeasRunModel;
struct IDispatch;
namespace mfclite {
class CArchive;
}
using DISPID = LONG;

// The control's notices to its container: property-notify sinks, its events, view and data.
class IqzTavMeasEventBaseSupport {
 public:
  // S_FALSE when a sink refuses the change.
  virtual HRESULT FireOnRequestEdit(DISPID dispid) = 0;
  virtual HRESULT FireOnChanged(DISPID dispid) = 0;
  // Fires OnMeasurementComplete; the last sink's result.
  virtual std::int32_t FireMeasurementComplete(std::int32_t value) = 0;
  virtual void FireViewChange() = 0;
  virtual bool GetRequiresSave() = 0;
  virtual void SetRequiresSave(bool dirty) = 0;
  virtual void SendOnDataChange(DWORD adviseFlags) = 0;

 protected:
  ~IqzTavMeasEventBaseSupport() = default;
};

class IqzTavMeasurementBaseSupport {
 public:
  virtual ~IqzTavMeasurementBaseSupport() = default;
  virtual CLSID GetClsid() = 0;
  virtual IDispatch* GetDispatch() = 0;
  virtual CqzExportMgr* GetExportMgr() = 0;
  // The control's data export and its format sample, written into the archive.
  virtual HRESULT ExportDataToArchive(mfclite::CArchive& archive) = 0;
  virtual HRESULT ExportDataFormatSample(mfclite::CArchive& archive) = 0;
  // true takes one more level of the model's redraw lock, false releases one.
  virtual void SetModelFlag(bool lock) = 0;
  virtual IqzMeasRunModel* GetLinkedModel() = 0;
  virtual IqzMeasRunModel* GetModel() = 0;
  // Sets the model's last error as COM error information of the control's interface; its code.
  virtual HRESULT ReportLastError() = 0;
  virtual CqzMeasControlThreadBase* GetRunWorker() = 0;
  virtual IqzTavMeasEventBaseSupport* GetEventSupport() = 0;
  // The change notice of a property: nothing while events are frozen.
  virtual void SetViewValue(DISPID dispid) = 0;
  virtual HRESULT SaveWebPage(const std::string& path) = 0;
};

// A support object: every service goes to the control it is linked to (set before first use).
class IqzTavMeasurementBaseSupportImpl : public IqzTavMeasurementBaseSupport,
                                         public NqzTools::CqzModelLinkageImpl<IqzTavMeasurementBaseSupport> {
 public:
  CLSID GetClsid() override { return Model()->GetClsid(); }
  IDispatch* GetDispatch() override { return Model()->GetDispatch(); }
  CqzExportMgr* GetExportMgr() override { return Model()->GetExportMgr(); }
  HRESULT ExportDataToArchive(mfclite::CArchive& archive) override { return Model()->ExportDataToArchive(archive); }
  HRESULT ExportDataFormatSample(mfclite::CArchive& archive) override {
    return Model()->ExportDataFormatSample(archive);
  }
  void SetModelFlag(bool lock) override { Model()->SetModelFlag(lock); }
  IqzMeasRunModel* GetLinkedModel() override { return Model()->GetLinkedModel(); }
  IqzMeasRunModel* GetModel() override { return Model()->GetModel(); }
  HRESULT ReportLastError() override { return Model()->ReportLastError(); }
  CqzMeasControlThreadBase* GetRunWorker() override { return Model()->GetRunWorker(); }
  IqzTavMeasEventBaseSupport* GetEventSupport() override { return Model()->GetEventSupport(); }
  void SetViewValue(DISPID dispid) override { Model()->SetViewValue(dispid); }
  HRESULT SaveWebPage(const std::string& path) override { return Model()->SaveWebPage(path); }

 protected:
  // The container's permission for the change (S_FALSE: refused); not asked while the control's
  // events are frozen.
  HRESULT Ask(DISPID dispid);
  // A stored change: the control needs saving, the setup counts as changed, then the change,
  // view and data notices (the change notice not while the events are frozen).
  void Announce(DISPID dispid);
};
