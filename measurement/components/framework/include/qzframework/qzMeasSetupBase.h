// qzMeasSetupBase.h - a measurement component's instrument-side settings: server and systems,
// settings files, measurement type and unit precisions; the one place that turns them into
// platform calls, and their part of the control's stream
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/comtypes.h"
#include "qzGate.h"
#include "qzValueSubject.h"

class CqzPlugNPlayBase;
class CqzPlugNPlayState;
class IqzErrorSupport;
struct IStream;
struct VARIANT;
struct QzUnitQuantities;

enum MeasTypeEnums : std::int32_t { MeasTypeElectrical = 0, MeasTypeOptical = 1, MeasTypeAll = 2 };
enum ThresholdUnitEnums : std::int32_t { Volts = 0, Watts = 1, dBm = 2 };
enum TimingUnitEnums : std::int32_t { UnitInterval = 0, Seconds = 1 };
enum RatioUnitsEnums : std::int32_t { RatioLinear = 0, RatioDB = 1 };
enum PowerUnitsEnums : std::int32_t { PowerLinear = 0, PowerDB = 1 };

// The control's properties by DISPID, as the setup reads and writes them for streaming and
// display texts; each answers a status.
class IqzPropertyAccess {
 public:
  virtual HRESULT GetProperty(std::int32_t dispid, VARIANT* value) = 0;
  virtual HRESULT PutProperty(std::int32_t dispid, const VARIANT& value) = 0;

 protected:
  ~IqzPropertyAccess() = default;
};

// What the connection dialog shows and, after OK, what the user chose.
struct QzConnectRequest {
  std::string analyzer;
  std::string generator;
  std::string server;
  std::string port;
};
// Shows the connection dialog: IDOK (server and port as chosen), IDCANCEL, or -2.
using QzConnectDialog = std::function<int(QzConnectRequest&)>;

// The framework part of a setup. Operations that return a status report their own failures by
// it; the others throw the failing 32-bit status after its text became the model's last error.
// The component's model reaches it through CqzMeasSetupBase_t, which fills the protected hooks.
class CqzMeasSetupBase {
 public:
  using NameList = std::vector<std::string>;
  static constexpr std::int32_t kNoServer = static_cast<std::int32_t>(0xE0110007u);
  static constexpr std::int32_t kDialogRefused = static_cast<std::int32_t>(0xE0150001u);

  CqzMeasSetupBase(CqzPlugNPlayBase& wrapper, CqzPlugNPlayState& state, IqzErrorSupport& errors);
  virtual ~CqzMeasSetupBase();
  CqzMeasSetupBase(const CqzMeasSetupBase&) = delete;
  CqzMeasSetupBase& operator=(const CqzMeasSetupBase&) = delete;

  virtual void Initialise();

  // Server, port and systems live in the platform wrapper.
  std::string GetServer() const;
  void PutServer(const std::string& server);
  std::string GetServerPort() const;
  void PutServerPort(const std::string& port);
  std::string GetAnalyzerSystem() const;
  void PutAnalyzerSystem(const std::string& system);
  std::string GetGeneratorSystem() const;
  void PutGeneratorSystem(const std::string& system);
  std::string GetDelayStartSystem() const;
  void PutDelayStartSystem(const std::string& system);
  double GetStartDelay() const;
  void PutStartDelay(double delay);

  bool GetUseGeneratorSettings() const { return useGeneratorSettings_; }
  void PutUseGeneratorSettings(bool use);
  std::string GetGeneratorSystemSetting();
  // 1 and nothing else for the name already held.
  std::int32_t PutGeneratorSystemSetting(const std::string& name);
  void GetGeneratorSettingsNames(NameList& names);
  bool GetUseAnalyzerSettings() const { return useAnalyzerSettings_; }
  void PutUseAnalyzerSettings(bool use);
  std::string GetAnalyzerSystemSetting();
  std::int32_t PutAnalyzerSystemSetting(const std::string& name);
  void GetAnalyzerSettingsNames(NameList& names);

  // Closes the current measurement and creates one from the settings the wrapper holds: 1 while
  // offline, kNoServer when the server is not there.
  std::int32_t Connect();
  std::int32_t CreateMeasurement(const std::string& server, const std::string& port, const std::string& analyzer,
                                 const std::string& generator, const std::string& delaySystem, double delay);

  NqzTools::CqzSimpleSubject<MeasTypeEnums>& GetMeasurementTypeSubject() { return measurementType_; }
  NqzTools::CqzGatekeeper& GetGatekeeper() { return gatekeeper_; }
  virtual std::int32_t ApplyMeasurementType(MeasTypeEnums type);
  MeasTypeEnums ReadMeasurementType();
  // The instrument's resolution in a unit, asked once and kept; defaults while not connected.
  double GetThresholdPrecision(ThresholdUnitEnums unit);
  double GetTimingPrecision(TimingUnitEnums unit);
  double GetRatioPrecision(RatioUnitsEnums unit);
  double GetPowerPrecision(PowerUnitsEnums unit);
  double GetFrequencyPrecision();
  virtual std::int32_t UpdateAllUnits();

  bool* GetOfflineFlag() { return &offline_; }
  // The wrapper's last status, its text into text.
  std::int32_t GetPlatformError(std::string& text);

  // Lists of the browsable properties: the names and cookies 0, 1, ... of a DISPID.
  std::int32_t GetPredefinedStrings(std::int32_t dispid, NameList& names, std::vector<std::int32_t>& cookies);
  std::int32_t GetPredefinedValue(std::int32_t dispid, std::int32_t cookie, VARIANT* value);
  std::int32_t GetDisplayString(IqzPropertyAccess* control, std::int32_t dispid, std::string& text);
  virtual void RebuildPredefinedStrings();
  virtual bool BuildPredefinedStrings(std::int32_t dispid);
  virtual void BuildPersistedDispids();
  const std::vector<std::int32_t>& PersistedDispids() const { return persisted_; }

  // The properties of the list, each in the variant stream form.
  std::int32_t SaveProperties(IqzPropertyAccess* control, IStream* stream, const std::vector<std::int32_t>& dispids);
  std::int32_t LoadProperties(IqzPropertyAccess* control, IStream* stream, const std::vector<std::int32_t>& dispids);
  std::int32_t PersistConnection(IqzPropertyAccess* control, IStream* stream, bool save);
  HRESULT PersistSave(IStream* stream, std::int32_t version);
  HRESULT PersistLoad(IStream* stream, std::int32_t version);
  void SetConnectDialog(QzConnectDialog dialog) { connectDialog_ = std::move(dialog); }

  virtual double GetMaxComparedBits() = 0;
  virtual void PutMaxComparedBits(double bits) = 0;
  virtual bool GetUseMaxError() = 0;
  virtual void PutUseMaxError(bool use) = 0;
  virtual double GetMaxError() = 0;
  virtual void PutMaxError(double errors) = 0;

  void LoadGeneratorSettings();
  void LoadAnalyzerSettings();

  // The data manager's ports and terminals: counts (-1 for an unknown port), ids by zero-based
  // index (-1 when missing), names (false when missing).
  virtual std::int16_t GetPortCount() = 0;
  virtual std::int16_t GetPortIdAt(std::int16_t index) = 0;
  virtual std::int16_t GetTerminalCount(std::int16_t port) = 0;
  virtual std::int16_t GetTerminalIdAt(std::int16_t index, std::int16_t port) = 0;
  virtual bool GetPortName(std::int16_t port, std::string& name) = 0;
  virtual bool GetTerminalName(std::int16_t port, std::int16_t terminal, std::string& name) = 0;
  // Involved flags of a terminal (sent to the instrument) and of a port; statuses.
  virtual std::int32_t SetTermInvolved(std::int16_t port, std::int16_t terminal, bool involved) = 0;
  virtual std::int32_t GetTermInvolved(std::int16_t port, std::int16_t terminal, bool& involved) = 0;
  virtual std::int32_t SetPortInvolved(std::int16_t port, bool& involved) = 0;
  virtual std::int32_t GetPortInvolved(std::int16_t port, bool& involved) = 0;
  // After a new measurement type: the port list emptied (observers see it empty), read again
  // for the type, the units re-applied (a failure only recorded) and every terminal involved.
  std::int32_t RebuildPortList(MeasTypeEnums type);

 protected:
  // The model's services, filled by the template from the component's model.
  virtual int ShowMessage(const std::string& text, const std::string& caption, unsigned type, int answer) = 0;
  virtual void LockUpdates() = 0;
  virtual void UnlockUpdates() = 0;
  virtual void ClearPortsAndTerminals() = 0;
  // The wrapper's port list into the data manager, involved flags from the instrument.
  virtual std::int32_t FillPortList(MeasTypeEnums type) = 0;
  // Whether a create whose port list cannot be read ends with that failure; by default the
  // failure is reported and the create goes on.
  virtual bool PortListFailureEndsCreate() const { return false; }
  virtual std::int32_t SyncInvolved(bool involveAll) = 0;
  virtual IqzPropertyAccess* Control() = 0;
  virtual IStream* ServerStream() = 0;
  virtual IStream* PortStream() = 0;
  virtual bool HasControlWindow() = 0;
  virtual bool IsSilent() = 0;
  virtual HRESULT PersistSaveComponent(IStream* stream, std::int32_t version);
  virtual HRESULT PersistLoadComponent(IStream* stream, std::int32_t version);

  bool IsConnected() const;
  // The wrapper's last status and text become the model's last error; the status.
  std::int32_t ReportPlatformFailure();
  // UpdateAllUnits where a failure, returned or thrown, is only reported.
  void UpdateAllUnitsReportingFailure();
  // Reports and throws a negative status; returns any other.
  std::int32_t Check(std::int32_t status);
  // Stores a list for the DISPID when it is not empty; whether one is held now.
  bool StoreList(std::int32_t dispid, NameList list);
  void AppendPersisted(std::int32_t dispid) { persisted_.push_back(dispid); }
  void ReplacePersisted(std::vector<std::int32_t> dispids) { persisted_ = std::move(dispids); }

  CqzPlugNPlayBase& wrapper_;
  CqzPlugNPlayState& state_;
  IqzErrorSupport& errors_;
  double maxComparedBits_ = 1000.0;
  bool useMaxError_ = false;
  double maxError_ = 1000.0;

 private:
  std::int32_t ConnectAfterLoad();
  bool AgreesToLoad(bool use, const std::string& name, const char* system, const char* caption);
  double Precision(std::map<std::int32_t, double>& cache, std::int32_t unit, const QzUnitQuantities& table);
  void StoreType(MeasTypeEnums type);
  std::int32_t DelayFailure(std::int32_t status);
  std::int32_t PropertyFailure();
  std::int32_t StreamOne(IStream* stream, std::int32_t dispid, bool save, const char* failure);

  NameList analyzerSettingsNames_;
  NameList generatorSettingsNames_;
  std::string analyzerSystemSetting_;
  std::string generatorSystemSetting_;
  std::map<std::int32_t, NameList> predefined_;
  std::vector<std::int32_t> persisted_;
  bool useGeneratorSettings_ = false;
  bool useAnalyzerSettings_ = false;
  bool offline_ = true;
  NqzTools::CqzGatekeeper gatekeeper_;
  NqzTools::CqzSimpleSubject<MeasTypeEnums> measurementType_{MeasTypeElectrical};
  std::map<std::int32_t, double> thresholdPrecisions_;
  std::map<std::int32_t, double> timingPrecisions_;
  std::map<std::int32_t, double> ratioPrecisions_;
  std::map<std::int32_t, double> powerPrecisions_;
  double frequencyPrecision_ = 0;
  QzConnectDialog connectDialog_;
};
