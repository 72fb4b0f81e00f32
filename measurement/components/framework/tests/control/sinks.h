// sinks.h - a property-notify sink and a dispatch sink of a control's events that record what
// they are told
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "com/bstr.h"
#include "com/connection.h"

using Log = std::vector<std::string>;

class PropertySink : public com::Object<IPropertyNotifySink> {
 public:
  PropertySink(std::string name, HRESULT answer, Log& log) : name_(std::move(name)), answer_(answer), log_(log) {}
  HRESULT OnChanged(DISPID dispid) override {
    log_.push_back(name_ + " changed " + std::to_string(dispid));
    return S_OK;
  }
  HRESULT OnRequestEdit(DISPID dispid) override {
    log_.push_back(name_ + " request " + std::to_string(dispid));
    return answer_;
  }

 private:
  std::string name_;
  HRESULT answer_;
  Log& log_;
};

constexpr IID kEventsIid = {0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};

// Answers the events' interface as its dispatch interface; records each call as "member flags
// locale iid-null named: argument types and values".
class EventSink : public com::Object<IDispatch> {
 public:
  EventSink(std::int32_t answer, Log& log) : answer_(answer), log_(log) {}
  HRESULT QueryInterface(REFIID iid, void** object) override {
    return com::Object<IDispatch>::QueryInterface(iid == kEventsIid ? IDispatch::Iid() : iid, object);
  }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID member, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                 UINT*) override {
    std::string call = std::to_string(member) + " " + std::to_string(flags) + " " + std::to_string(lcid) + " " +
                       (iid == IID_NULL ? "null" : "iid") + " " + std::to_string(params->cNamedArgs) + ":";
    for (UINT i = 0; i < params->cArgs; ++i) {
      const VARIANT& argument = params->rgvarg[i];
      if (argument.vt == VT_I4) call += " i4 " + std::to_string(argument.lVal);
      if (argument.vt == VT_R8) call += " r8 " + std::to_string(argument.dblVal);
      if (argument.vt == VT_BSTR) call += " bstr " + com::Utf8FromBstr(argument.bstrVal);
    }
    log_.push_back(call);
    result->vt = VT_I4;
    result->lVal = answer_;
    return S_OK;
  }

 private:
  std::int32_t answer_;
  Log& log_;
};

// Connects a new sink, made from the arguments and the log, to the object's connection point of
// the interface; the advise cookie, 0 when it could not be connected.
template <class Sink, class... Args>
DWORD ConnectSink(IUnknown* object, const IID& iid, Log& log, Args&&... args) {
  com::ComPtr<IConnectionPointContainer> container;
  if (FAILED(object->QueryInterface(IConnectionPointContainer::Iid(), container.ReceiveVoid()))) return 0;
  com::ComPtr<IConnectionPoint> point;
  if (FAILED(container->FindConnectionPoint(iid, point.Receive()))) return 0;
  com::ComPtr<Sink> sink;
  sink.Attach(new Sink(std::forward<Args>(args)..., log));
  DWORD cookie = 0;
  return SUCCEEDED(point->Advise(sink.Get(), &cookie)) ? cookie : 0;
}
