// noticesink.h - a container's property-notify sink that logs each request and change by DISPID
// and answers each request as the test says
#pragma once

#include <string>
#include <vector>

#include "com/connection.h"

using NoticeLog = std::vector<std::string>;

class NoticeSink : public com::Object<IPropertyNotifySink> {
 public:
  NoticeSink(NoticeLog& log, const HRESULT& answer) : log_(log), answer_(answer) {}
  HRESULT OnChanged(DISPID dispid) override {
    log_.push_back("changed " + std::to_string(dispid));
    return S_OK;
  }
  HRESULT OnRequestEdit(DISPID dispid) override {
    log_.push_back("request " + std::to_string(dispid));
    return answer_;
  }

  // A new sink advised on the control's property-notify connection point.
  static HRESULT AdviseOn(IUnknown* control, NoticeLog& log, const HRESULT& answer) {
    com::ComPtr<IConnectionPointContainer> container;
    HRESULT result = control->QueryInterface(IConnectionPointContainer::Iid(), container.ReceiveVoid());
    com::ComPtr<IConnectionPoint> point;
    if (SUCCEEDED(result)) result = container->FindConnectionPoint(IPropertyNotifySink::Iid(), point.Receive());
    com::ComPtr<NoticeSink> sink;
    sink.Attach(new NoticeSink(log, answer));
    DWORD cookie = 0;
    if (SUCCEEDED(result)) result = point->Advise(sink.Get(), &cookie);
    return result;
  }

 private:
  NoticeLog& log_;
  const HRESULT& answer_;
};
