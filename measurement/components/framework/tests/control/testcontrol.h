// testcontrol.h - a windowless control for the support objects: owns the run worker, records
// the events fired through its event support, and reports the model's last error as COM error
// information itself
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/errorinfo.h"
#include "qzframework/qzMeasControl.h"
#include "qzframework/qzTavMeasurementBaseImpl.h"
#include "qzframework/qzTavMeasurementBaseSupport.h"
#include "runmodel.h"

class TestEventSupport : public IqzTavMeasEventBaseSupport {
 public:
  explicit TestEventSupport(std::vector<std::string>& events) : events_(events) {}
  HRESULT FireOnRequestEdit(DISPID dispid) override {
    events_.push_back("request(" + std::to_string(dispid) + ")");
    return requestAnswer;
  }
  HRESULT FireOnChanged(DISPID dispid) override {
    events_.push_back("changed(" + std::to_string(dispid) + ")");
    return S_OK;
  }
  std::int32_t FireMeasurementComplete(std::int32_t value) override {
    events_.push_back("complete(" + std::to_string(value) + ")");
    return 0;
  }
  void FireViewChange() override { events_.push_back("view"); }
  bool GetRequiresSave() override { return dirty; }
  void SetRequiresSave(bool value) override { dirty = value; }
  void SendOnDataChange(DWORD) override { events_.push_back("datachange"); }

  HRESULT requestAnswer = S_OK;
  bool dirty = false;

 private:
  std::vector<std::string>& events_;
};

template <class Worker = CqzMeasControlThreadBase>
class TestControl : public IqzTavMeasurementBaseSupport {
  RunModel& model_;

 public:
  explicit TestControl(RunModel& model) : model_(model), eventSupport(model.events) { worker.SetModel(&model); }

  CLSID GetClsid() override { return CLSID{}; }
  IDispatch* GetDispatch() override { return nullptr; }
  CqzExportMgr* GetExportMgr() override { return nullptr; }
  HRESULT ExportDataToArchive(mfclite::CArchive&) override { return E_NOTIMPL; }
  HRESULT ExportDataFormatSample(mfclite::CArchive&) override { return E_NOTIMPL; }
  void SetModelFlag(bool lock) override { redrawLocks += lock ? 1 : -1; }
  IqzMeasRunModel* GetLinkedModel() override { return &model_; }
  IqzMeasRunModel* GetModel() override { return &model_; }
  HRESULT ReportLastError() override { return QzReportLastError(model_); }
  CqzMeasControlThreadBase* GetRunWorker() override { return &worker; }
  IqzTavMeasEventBaseSupport* GetEventSupport() override { return &eventSupport; }
  void SetViewValue(DISPID dispid) override { model_.events.push_back("view(" + std::to_string(dispid) + ")"); }
  HRESULT SaveWebPage(const std::string&) override { return E_NOTIMPL; }

  // The description of the thread's error information, taken.
  static std::string TakeErrorText() {
    com::ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.Receive()) != S_OK) return "";
    BSTR description = nullptr;
    info->GetDescription(&description);
    std::string text = com::Utf8FromBstr(description);
    SysFreeString(description);
    return text;
  }

  Worker worker;
  TestEventSupport eventSupport;
  int redrawLocks = 0;
};
