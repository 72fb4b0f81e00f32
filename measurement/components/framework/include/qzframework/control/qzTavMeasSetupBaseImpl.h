// qzTavMeasSetupBaseImpl.h - the setup support object: measurement creation, server connection,
// systems, start delay and setting names of a measurement control, with the get and put
// protocol that asks the container before a change and announces it after
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "com/variant.h"
#include "qzframework/qzTavMeasurementBaseSupport.h"

// DISPIDs of the properties announced by the setters.
constexpr DISPID kDispidServer = 0x3AFC;
constexpr DISPID kDispidServerPort = 0x3AFD;
constexpr DISPID kDispidAnalyzerSystem = 0x3B00;
constexpr DISPID kDispidGeneratorSystem = 0x3B01;
constexpr DISPID kDispidDelayStartSystem = 0x3B02;
constexpr DISPID kDispidUseAnalyzerSettings = 0x3B03;
constexpr DISPID kDispidAnalyzerSystemSetting = 0x3B04;
constexpr DISPID kDispidUseGeneratorSettings = 0x3B05;
constexpr DISPID kDispidGeneratorSystemSetting = 0x3B06;
constexpr DISPID kDispidStartDelay = 0x3B07;
constexpr DISPID kDispidMaxComparedBits = 0x3B60;
constexpr DISPID kDispidMaxError = 0x3B61;
constexpr DISPID kDispidUseMaxError = 0x3B62;
constexpr DISPID kDispidSetTermInvolved = 0x3B6A;
constexpr DISPID kDispidSetPortInvolved = 0x3B6C;
constexpr DISPID kDispidGridPrecision = 0x3B6E;
constexpr DISPID kDispidMeasurementType = 0x3E4E;
constexpr DISPID kDispidDisplayThresholdUnits = 0x3E4F;

// Getters: E_POINTER for a null result; a failure is reported as COM error information and
// returned, the result written only on success. Setters: unless events are frozen the container
// is asked first (S_FALSE: nothing changes); after storing, the control becomes dirty, the setup
// changed, and the change is announced.
class CqzTavMeasSetupBaseImpl : public IqzTavMeasurementBaseSupportImpl {
 public:
  HRESULT CreateMeasurement(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem, BSTR delaySystem,
                            double delay);
  // With the connection parameters the platform wrapper holds.
  HRESULT CreateMeasEx();

  HRESULT get_Server(BSTR* server);
  HRESULT put_Server(BSTR server);
  HRESULT get_ServerPort(BSTR* port);
  HRESULT put_ServerPort(BSTR port);
  HRESULT get_AnalyzerSystem(BSTR* system);
  HRESULT put_AnalyzerSystem(BSTR system);
  HRESULT get_GeneratorSystem(BSTR* system);
  HRESULT put_GeneratorSystem(BSTR system);
  HRESULT get_DelayStartSystem(BSTR* system);
  // E_INVALIDARG for a blank text; stores it trimmed.
  HRESULT put_DelayStartSystem(BSTR system);
  HRESULT get_StartDelay(double* delay);
  HRESULT put_StartDelay(double delay);
  HRESULT get_UseAnalyzerSettings(VARIANT_BOOL* use);
  HRESULT put_UseAnalyzerSettings(VARIANT_BOOL use);
  HRESULT get_UseGeneratorSettings(VARIANT_BOOL* use);
  HRESULT put_UseGeneratorSettings(VARIANT_BOOL use);
  HRESULT get_AnalyzerSystemSetting(BSTR* name);
  // Nothing while not connected or unchanged; the name must be in the system's settings list
  // (compared without case) and is stored as given.
  HRESULT put_AnalyzerSystemSetting(BSTR name);
  HRESULT get_GeneratorSystemSetting(BSTR* name);
  HRESULT put_GeneratorSystemSetting(BSTR name);
  HRESULT GetAnalyzerSettingsCount(short* count);
  // E_INVALIDARG with a text as last error for an index outside the list.
  HRESULT GetAnalyzerSettingsName(short index, BSTR* name);
  HRESULT GetGeneratorSettingsCount(short* count);
  HRESULT GetGeneratorSettingsName(short index, BSTR* name);
  HRESULT IsFWSConnected(VARIANT_BOOL* connected);
  HRESULT put_Offline(VARIANT_BOOL offline);
  HRESULT get_Offline(VARIANT_BOOL* offline);

  // The comparison limits; put_MaxComparedBits does nothing for the current value.
  HRESULT get_MaxComparedBits(double* bits);
  HRESULT put_MaxComparedBits(double bits);
  HRESULT get_MaxError(double* errors);
  HRESULT put_MaxError(double errors);
  HRESULT get_UseMaxError(VARIANT_BOOL* use);
  HRESULT put_UseMaxError(VARIANT_BOOL use);
  // The analyzer's ports and terminals as the data manager lists them. An index or id outside
  // the lists: E_FAIL (ids by index, -1 written) or E_INVALIDARG, with a text as last error.
  HRESULT GetAnalyzerPortCount(short* count);
  HRESULT GetAnalyzerTermCount(short portId, short* count);
  HRESULT GetPortId(short index, short* portId);
  HRESULT GetTerminalId(short index, short portId, short* termId);
  HRESULT GetAnalyzerPortName(short portId, BSTR* name);
  HRESULT GetAnalyzerTermName(short portId, short termId, BSTR* name);
  HRESULT GetTermInvolved(short portId, short termId, VARIANT_BOOL* involved);
  HRESULT SetTermInvolved(short portId, short termId, VARIANT_BOOL involved);
  HRESULT GetPortInvolved(short portId, VARIANT_BOOL* involved);
  HRESULT SetPortInvolved(short portId, VARIANT_BOOL involved);
  // Offline the attributes' period, else the instrument's; stored into the attributes.
  HRESULT get_MeasPeriod(double* period);
  HRESULT get_GridPrecision(std::int32_t* precision);
  HRESULT put_GridPrecision(std::int32_t precision);
  // 0 to 2 while connected; a new type rebuilds the port list and fits the threshold units.
  HRESULT put_MeasurementType(std::int32_t type);
  HRESULT get_MeasurementType(std::int32_t* type);
  // Refused when the units do not fit the measurement type.
  HRESULT put_DisplayThresholdUnits(std::int32_t units);
  HRESULT get_DisplayThresholdUnits(std::int32_t* units);
  HRESULT GetMeasThresholdPrecision(std::int32_t units, double* precision);
  HRESULT GetMeasTimingPrecision(std::int32_t units, double* precision);
  HRESULT GetMeasRatioPrecision(std::int32_t units, double* precision);
  HRESULT GetMeasPowerPrecision(std::int32_t units, double* precision);
  HRESULT GetMeasFreqPrecision(double* precision);

 protected:
  // Runs the read; a thrown status (any other exception: E_FAIL) is reported and returned.
  HRESULT Get(const std::function<void()>& read);
  // Asks, stores with the write, announces; as Get for failures.
  HRESULT Put(DISPID dispid, const std::function<void()>& write);
  HRESULT Reported(HRESULT status);
  HRESULT GetText(BSTR* value, const std::function<std::string()>& read);
  HRESULT GetFlag(VARIANT_BOOL* value, const std::function<bool()>& read);
  HRESULT GetNumber(double* value, const std::function<double()>& read);
  HRESULT GetShort(short* value, const std::function<short()>& read);
  // The text as last error, reported; E_INVALIDARG.
  HRESULT Invalid(const std::string& text);
  // A failing id from a list: -1 written, the text as last error; ReportLastError's code.
  HRESULT Missing(short* id, const std::string& text);

 private:
  HRESULT PutSettingName(bool analyzer, BSTR name, DISPID dispid);
  HRESULT SettingsList(bool analyzer, std::vector<std::string>& names);
  HRESULT SettingsCount(bool analyzer, short* count);
  HRESULT SettingsName(bool analyzer, short index, BSTR* name);
  // The setup's status: a negative one is reported and returned.
  HRESULT Status(const std::function<std::int32_t()>& call);
  std::int32_t ApplyType(std::int32_t type);
};
