// qzTavMeasEventBaseSupport.h - how a measurement control tells its container: property-notify
// sinks, the events of its event interface fired through its connection point, view and data
// notices, and its dirty flag
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/connection.h"
#include "qzModelLinkage.h"
#include "qzframework/qzTavMeasurementBaseSupport.h"

// DISPIDs of the control's event interface.
constexpr DISPID kDispidOnMeasurementComplete = 20000;
constexpr DISPID kDispidOnMeasDataAvailable = 20001;
constexpr DISPID kDispidOnMeasurementState = 20002;
constexpr DISPID kDispidOnMeasurementProgress = 20003;

// Invokes the member as a method on every dispatch sink of the point, with the arguments in
// reverse order (arguments[0] is the last); failures of single sinks are ignored. result (cleared
// first) holds the last sink's answer; it stays empty without sinks. Nothing for a null point.
void FireDispatchEvent(const com::ConnectionPoint* point, DISPID member, VARIANT* arguments, UINT count,
                       VARIANT& result);

// The control's event proxy: each event with its arguments; the 32-bit answer of the last sink
// (0 when there is none or it answered no number).
class CqzMeasEventProxy {
 public:
  void SetConnectionPoint(const com::ConnectionPoint* point) { point_ = point; }
  std::int32_t FireMeasurementComplete(std::int32_t value);
  std::int32_t FireMeasDataAvailable(std::int32_t value);
  std::int32_t FireMeasurementState(std::int32_t state);
  std::int32_t FireMeasurementProgress(std::int32_t type, const std::string& text, double progress);

 private:
  std::int32_t FireNumber(DISPID member, std::int32_t value);

  const com::ConnectionPoint* point_ = nullptr;
};

// The event support object of a control T. T gives FindPoint(iid) → com::ConnectionPoint* (null
// when it has none), GetEventProxy() → CqzMeasEventProxy&, FireViewChange(), GetRequiresSave(),
// SetRequiresSave(bool) and SendOnDataChange(DWORD).
template <class T>
class CqzTavMeasEventBaseSupport : public IqzTavMeasEventBaseSupport, public NqzTools::CqzModelLinkageImpl<T> {
 public:
  // S_FALSE as soon as one sink refuses; the later sinks are not asked.
  HRESULT FireOnRequestEdit(DISPID dispid) override {
    for (const com::ComPtr<IUnknown>& sink : PropertySinks())
      if (static_cast<IPropertyNotifySink*>(sink.Get())->OnRequestEdit(dispid) == S_FALSE) return S_FALSE;
    return S_OK;
  }
  HRESULT FireOnChanged(DISPID dispid) override {
    for (const com::ComPtr<IUnknown>& sink : PropertySinks())
      static_cast<IPropertyNotifySink*>(sink.Get())->OnChanged(dispid);
    return S_OK;
  }
  std::int32_t FireMeasurementComplete(std::int32_t value) override {
    return this->Model()->GetEventProxy().FireMeasurementComplete(value);
  }
  void FireViewChange() override { this->Model()->FireViewChange(); }
  bool GetRequiresSave() override { return this->Model()->GetRequiresSave(); }
  void SetRequiresSave(bool dirty) override { this->Model()->SetRequiresSave(dirty); }
  void SendOnDataChange(DWORD adviseFlags) override { this->Model()->SendOnDataChange(adviseFlags); }

 private:
  std::vector<com::ComPtr<IUnknown>> PropertySinks() {
    const com::ConnectionPoint* point = this->Model()->FindPoint(IPropertyNotifySink::Iid());
    return point != nullptr ? point->Sinks() : std::vector<com::ComPtr<IUnknown>>{};
  }
};

// The base of a control class T over its support interface I: answers GetEventSupport with its
// event support object, linked to the control on every call.
template <class T, class I>
class CqzTavMeasEventBaseSupportImpl : public I {
 public:
  IqzTavMeasEventBaseSupport* GetEventSupport() override {
    eventSupport_.SetModel(static_cast<T*>(this));
    return &eventSupport_;
  }

 private:
  CqzTavMeasEventBaseSupport<T> eventSupport_;
};
