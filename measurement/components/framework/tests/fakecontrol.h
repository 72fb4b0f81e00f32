// fakecontrol.h - stands in for the eye control's properties as the setup streams them: the
// connection and the three thresholds go to the setup (the fake model's or a real eye model's),
// every other property is kept as put
#pragma once

#include <cstdint>
#include <map>

#include "com/bstr.h"
#include "com/variant.h"
#include "fakemodel.h"

// Routes each property id either to the setup or to a map of kept VARIANTs, so code that streams
// properties through IqzPropertyAccess can run without a control. GetProperty and Put switch over
// the same nine ids and must stay in step, or a value put to the setup would be read back from the
// map. The setup is held by reference and has to outlive this object, while the map owns its
// copies until the destructor clears them.
template <class Setup = FakeEyeSetup>
class FakeControl : public IqzPropertyAccess {
 public:
  explicit FakeControl(Setup& setup) : setup_(setup) {}
  ~FakeControl() {
    for (auto& [dispid, value] : kept_) VariantClear(&value);
  }

  HRESULT GetProperty(std::int32_t dispid, VARIANT* value) override {
    // VariantInit overwrites without releasing, so the caller passes a variant that owns nothing
    // and clears the filled one afterwards.
    VariantInit(value);
    ThresholdUnitEnums unit = Volts;
    switch (dispid) {
      case 0x3AFC: return Text(setup_.GetServer(), value);
      case 0x3AFD: return Text(setup_.GetServerPort(), value);
      case 0x3B00: return Text(setup_.GetAnalyzerSystem(), value);
      case 0x3B01: return Text(setup_.GetGeneratorSystem(), value);
      case 0x3B02: return Text(setup_.GetDelayStartSystem(), value);
      case 0x3B07: return Real(setup_.GetStartDelay(), value);
      case 5: return Real(setup_.GetThresholdResolution(unit), value);
      case 6: return Real(setup_.GetThresholdRangeLow(unit), value);
      case 7: return Real(setup_.GetThresholdRangeHigh(unit), value);
      default:
        // A property never put reads as VT_R8 0; asking count first keeps operator[] from
        // inserting an entry.
        if (kept_.count(dispid) == 0) return Real(0, value);
        return VariantCopy(value, &kept_[dispid]);
    }
  }

  // A status the setup throws is the put's result, as the control's methods answer it.
  HRESULT PutProperty(std::int32_t dispid, const VARIANT& value) override {
    try {
      return Put(dispid, value);
    } catch (std::int32_t status) {
      return status;
    }
  }

 private:
  // The id alone decides whether bstrVal or dblVal is read; vt is not looked at, so callers must
  // pass the matching type.
  HRESULT Put(std::int32_t dispid, const VARIANT& value) {
    switch (dispid) {
      case 0x3AFC: setup_.PutServer(com::Utf8FromBstr(value.bstrVal)); return S_OK;
      case 0x3AFD: setup_.PutServerPort(com::Utf8FromBstr(value.bstrVal)); return S_OK;
      case 0x3B00: setup_.PutAnalyzerSystem(com::Utf8FromBstr(value.bstrVal)); return S_OK;
      case 0x3B01: setup_.PutGeneratorSystem(com::Utf8FromBstr(value.bstrVal)); return S_OK;
      case 0x3B02: setup_.PutDelayStartSystem(com::Utf8FromBstr(value.bstrVal)); return S_OK;
      case 0x3B07: setup_.PutStartDelay(value.dblVal); return S_OK;
      case 5: setup_.SetThresholdResolution(value.dblVal, Volts); return S_OK;
      case 6: setup_.SetThresholdRangeLow(value.dblVal, Volts); return S_OK;
      case 7: setup_.SetThresholdRangeHigh(value.dblVal, Volts); return S_OK;
      default:
        // A first put finds the zeroed, VT_EMPTY entry that operator[] made; a later one releases
        // the earlier value before the copy.
        VariantClear(&kept_[dispid]);
        return VariantCopy(&kept_[dispid], &value);
    }
  }

  static HRESULT Text(const std::string& text, VARIANT* value) {
    value->vt = VT_BSTR;
    value->bstrVal = com::BstrFromUtf8(text);
    return S_OK;
  }
  static HRESULT Real(double number, VARIANT* value) {
    value->vt = VT_R8;
    value->dblVal = number;
    return S_OK;
  }

  Setup& setup_;
  std::map<std::int32_t, VARIANT> kept_;
};
