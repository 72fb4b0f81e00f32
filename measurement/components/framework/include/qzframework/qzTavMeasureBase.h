// qzTavMeasureBase.h - the base dual interface of every measurement control (generated from its
// definition qzTavMeasureBase.members), its custom companion, its events and its members as they
// answer IDispatch
#pragma once

#include <vector>

#include "qzframework/qzTavMeasureBaseInterface.h"

namespace com {
struct InterfaceDecl;
}  // namespace com

// The custom companion: in no type library, called through its table only.
struct ITavMeasureBaseCustom : IUnknown {
  static constexpr IID Iid() {
    return {0xD8A8C109, 0x02DB, 0x4CE0, {0xAB, 0x8D, 0x2A, 0x6D, 0xFF, 0x7A, 0x21, 0x72}};
  }
  // The instance handle of the control's in-process server, whose message table holds the
  // component's error texts, and of the library of its resources.
  virtual HRESULT GetModuleInstance(HINSTANCE* instance) = 0;
  virtual HRESULT GetResourceInstance(HINSTANCE* instance) = 0;
  virtual HRESULT put_Offline(VARIANT_BOOL offline) = 0;
  virtual HRESULT get_Offline(VARIANT_BOOL* offline) = 0;
  // MeasTypeElectrical 0, MeasTypeOptical 1, MeasTypeAll 2.
  virtual HRESULT put_MeasurementType(LONG type) = 0;
  virtual HRESULT get_MeasurementType(LONG* type) = 0;
  // Volts 0, Watts 1, dBm 2.
  virtual HRESULT put_DisplayThresholdUnits(LONG units) = 0;
  virtual HRESULT get_DisplayThresholdUnits(LONG* units) = 0;
  virtual HRESULT GetMeasRatioPrecision(LONG units, double* precision) = 0;
  virtual HRESULT GetMeasPowerPrecision(LONG units, double* precision) = 0;
  virtual HRESULT GetMeasFreqPrecision(double* precision) = 0;
  // Volts 0, Watts 1, dBm 2; unit intervals 0, seconds 1.
  virtual HRESULT GetMeasThresholdPrecision(LONG units, double* precision) = 0;
  virtual HRESULT GetMeasTimingPrecision(LONG units, double* precision) = 0;
  // The export dialog, modal over the active window: S_OK when the user confirmed it, E_FAIL
  // otherwise. It exports nothing itself.
  virtual HRESULT ShowExportDialog() = 0;
};

// The events every control fires, as a sink's dispatch interface answers them (each component
// names its own event interface id); declared for the class's type information.
struct ITavMeasureEvents : IDispatch {
  virtual HRESULT OnMeasurementComplete(LONG status) = 0;
  virtual HRESULT OnMeasDataAvailable(LONG itemCount) = 0;
  virtual HRESULT OnMeasurementState(LONG state) = 0;
  virtual HRESULT OnMeasurementProgress(LONG type, BSTR status, double progress) = 0;
};

// The event interface's members with their DISPIDs 20000 to 20003.
std::vector<com::MemberDecl> TavMeasureEventMembers();

// The base interface's members as they answer IDispatch, for a component's own table to begin
// with. GetMeasData and GetLastMeasError take their outputs by reference (VT_BYREF variants).
std::vector<com::MemberDecl> TavMeasureBaseMembers();
