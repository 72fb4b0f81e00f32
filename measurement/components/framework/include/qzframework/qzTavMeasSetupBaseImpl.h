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

 protected:
  // Runs the read; a thrown status (any other exception: E_FAIL) is reported and returned.
  HRESULT Get(const std::function<void()>& read);
  // Asks, stores with the write, announces; as Get for failures.
  HRESULT Put(DISPID dispid, const std::function<void()>& write);
  HRESULT Ask(DISPID dispid);
  void Announce(DISPID dispid);
  HRESULT Reported(HRESULT status);
  HRESULT GetText(BSTR* value, const std::function<std::string()>& read);
  HRESULT GetFlag(VARIANT_BOOL* value, const std::function<bool()>& read);

 private:
  HRESULT PutSettingName(bool analyzer, BSTR name, DISPID dispid);
  HRESULT SettingsList(bool analyzer, std::vector<std::string>& names);
  HRESULT SettingsCount(bool analyzer, short* count);
  HRESULT SettingsName(bool analyzer, short index, BSTR* name);
};
