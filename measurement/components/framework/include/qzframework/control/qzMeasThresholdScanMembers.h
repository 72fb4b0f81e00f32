// qzMeasThresholdScanMembers.h - the threshold scan's members several controls answer alike on
// their setup: the scan's resolution and its low and high level, each set and read with its unit
#pragma once

#include <type_traits>

#include "com/comtypes.h"
#include "qzframework/qzMeasControlProtocol.h"
#include "qzframework/qzMeasSetupBase.h"

// One value of the scan: the DISPIDs of its setter (the one it announces) and of its getter, and
// the setup's setter and getter. Get is the setup's getter, double (Setup::*)(ThresholdUnitEnums&)
// or void (Setup::*)(double&, ThresholdUnitEnums&).
template <class Setup, class Get>
struct QzScanValue {
  DISPID dispid;
  DISPID getterDispid;
  void (Setup::*set)(double, ThresholdUnitEnums);
  Get get;
};

// How a control's scan members reach its setup, and whether a unit outside Volts .. dBm is
// refused before the setup sees it.
template <class Setup, class Get>
struct QzThresholdScanMembers {
  QzScanValue<Setup, Get> resolution;
  QzScanValue<Setup, Get> low;
  QzScanValue<Setup, Get> high;
  bool checkUnits;
};

// Base is the control's layer beneath (model_ with GetSetup(), the member protocol). A value set
// is always asked for and notified, as a setup change; a null unit out-pointer is not written.
template <class Base, auto Members>
class CqzMeasThresholdScanMembers : public Base {
 public:
  HRESULT SetThresholdResolution(double value, ThresholdUnitEnums units) override {
    return SetScan(Members.resolution.dispid, Members.resolution, value, units);
  }
  HRESULT GetThresholdResolution(double* value, ThresholdUnitEnums* units) override {
    return GetScan(Members.resolution, value, units);
  }
  HRESULT SetSampleLowLevelThreshold(double value, ThresholdUnitEnums units) override {
    return SetScan(Members.low.dispid, Members.low, value, units);
  }
  HRESULT GetSampleLowLevelThreshold(double* value, ThresholdUnitEnums* units) override {
    return GetScan(Members.low, value, units);
  }
  HRESULT SetSampleHighLevelThreshold(double value, ThresholdUnitEnums units) override {
    return SetScan(Members.high.dispid, Members.high, value, units);
  }
  HRESULT GetSampleHighLevelThreshold(double* value, ThresholdUnitEnums* units) override {
    return GetScan(Members.high, value, units);
  }

 protected:
  // One of the scan's values, set under the DISPID given (a member of the value in a fixed unit
  // has its own) and read with its unit.
  template <class Value>
  HRESULT SetScan(DISPID dispid, const Value& member, double value, ThresholdUnitEnums units) {
    return this->Guarded([&] {
      if (Members.checkUnits) this->CheckRange(units, dBm, "ThresholdUnits");
      return this->Change(dispid, QzChangeKind::kSetup, [&] { (this->model_->GetSetup().*member.set)(value, units); });
    });
  }
  template <class Value>
  HRESULT GetScan(const Value& member, double* value, ThresholdUnitEnums* units) {
    return this->Read(value, [&] {
      auto& setup = this->model_->GetSetup();
      ThresholdUnitEnums read = Volts;
      if constexpr (std::is_invocable_v<decltype(member.get), decltype(setup), double&, ThresholdUnitEnums&>)
        (setup.*member.get)(*value, read);
      else
        *value = (setup.*member.get)(read);
      if (units != nullptr) *units = read;
    });
  }
};
