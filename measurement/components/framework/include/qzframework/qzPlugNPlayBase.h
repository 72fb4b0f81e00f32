// qzPlugNPlayBase.h - a component's one road to the instrument: the platform calls every
// measurement needs, each traced, its status checked and its failure text reported
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "qzframework/qzPlatformCalls.h"
#include "qzframework/qzViStatusHandler.h"

class CqzLogger;

// Holds the sessions of the analyzer, generator and delayed-start systems and the measurement
// handle. Every operation runs under the object's mutex, so that the run worker and the control's
// thread may share it. A failing call returns the failure code given at construction; its text
// (for an instrument refusal, the instrument's error queue) has gone to the error sink.
//
//   CqzEYEPlugNPlay plug(&model);
//   if (plug.CreateMeasurement("KESS", "127.0.0.1", "2203", "DEMO", "DEMO", "", 0) >= 0) ...
class CqzPlugNPlayBase : public IqzErrorSource {
 public:
  // What the components' wrappers return for a failing call.
  static constexpr std::int32_t kFailureCode = static_cast<std::int32_t>(0xE0110001u);
  // The most records one result query takes; a larger request is refused as out of memory.
  static constexpr std::int32_t kMaxRecords = 1 << 24;
  using NameList = std::vector<std::string>;
  // Shows a message to the user where the owner allows it (a silent run does not).
  using MessageService = std::function<void(const std::string&)>;

  CqzPlugNPlayBase(IqzErrorSupport* sink, std::int32_t failureCode, const QzPlatformCalls& calls);
  virtual ~CqzPlugNPlayBase();
  CqzPlugNPlayBase(const CqzPlugNPlayBase&) = delete;
  CqzPlugNPlayBase& operator=(const CqzPlugNPlayBase&) = delete;

  // The text of a status; always true.
  bool GetErrorText(std::int32_t status, std::string& text) override;

  virtual std::int32_t OpenSession(const std::string& server, const std::string& port, std::int32_t& session);
  virtual std::int32_t SelectSystem(const std::string& system, const std::string& kind, std::int32_t& session);
  virtual std::int32_t TestConnection(const std::string& server, const std::string& port);
  virtual std::int32_t CreateMeasurement(const std::string& kind, const std::string& server,
                                         const std::string& port, const std::string& analyzer,
                                         const std::string& generator, const std::string& delayed,
                                         double startDelay);
  virtual std::int32_t SetInvolved(std::int32_t port, std::int32_t terminal, bool involved);
  virtual std::int32_t GetInvolved(std::int32_t port, std::int32_t terminal, bool& involved);
  virtual std::int32_t GetSessionSystemList(std::int32_t session, NameList& list);
  virtual std::int32_t GetServerSystemList(const std::string& server, const std::string& port, NameList& list);
  virtual std::int32_t GetSystemList(NameList& list);
  virtual std::int32_t GetAnalyzerSettingList(NameList& list);
  virtual std::int32_t GetGeneratorSettingList(NameList& list);
  virtual std::int32_t MeasGo();
  virtual std::int32_t MeasPrepare();
  virtual std::int32_t MeasAbort();
  virtual std::int32_t MeasClose();
  virtual std::int32_t GetMeasState(std::string& state);
  virtual std::int32_t SetPortTerminal(std::int16_t port, std::int16_t terminal, std::int32_t value);
  virtual std::int32_t IsPortListValid(bool& valid);
  virtual std::int32_t RefreshPortList();
  virtual std::int32_t GetMeasPeriod(double& period);
  // With fromStatus the text of the given status; else the handler's status and text.
  virtual void GetLastStatus(std::int32_t& status, std::string& text, bool fromStatus);
  virtual std::string GetServer() const;
  virtual void SetServer(const std::string& server);
  virtual std::string GetServerPort() const;
  virtual void SetServerPort(const std::string& port);
  virtual std::string GetAnalyzerSystem() const;
  virtual void SetAnalyzerSystem(const std::string& system);
  virtual std::string GetGeneratorSystem() const;
  virtual void SetGeneratorSystem(const std::string& system);
  virtual std::string GetDelayedSystem() const;
  virtual void SetStartDelay(double delay);
  double GetStartDelay() const { return startDelay_; }
  // 1 when nothing needs to change, E_INVALIDARG for a system of neither session.
  virtual std::int32_t SetDelayedSystem(const std::string& system, double startDelay);
  virtual std::int32_t GetAnalyzerSettingName(std::string& name);
  virtual std::int32_t GetGeneratorSettingName(std::string& name);
  virtual std::int32_t GetDelayedSettingName(std::string& name);
  virtual std::int32_t LoadAnalyzerSetting(const std::string& name);
  virtual std::int32_t LoadGeneratorSetting(const std::string& name);
  virtual std::int32_t GetPortSpecies(std::int32_t port, std::string& species);
  // Fills the data manager with the measurement's output ports of the type (0 electrical,
  // 1 optical, 2 all) and their terminals, involved as the instrument says (readInvolved) or
  // all. DataMgr gives ClearPortsAndTerminals(bool), AddPort(name, id), GetPort(id),
  // AddTerminal(port, name, id, involved) and FinishPortList().
  template <class DataMgr>
  std::int32_t GetPortList(DataMgr& dataMgr, bool readInvolved, int type);
  virtual std::int32_t SetUsedPorts(const char* ports) = 0;
  virtual std::int32_t GetUsedPorts(std::string& ports) = 0;
  virtual std::int32_t GetMeasCapability(const std::string& kind, std::string& capability);
  virtual std::int32_t GetServerList(NameList& list, const std::string& kind);
  virtual std::int32_t GetServerFlag(const std::string& entry, const std::string& kind, bool& flag);
  virtual std::int32_t GetMeasResolution(std::int32_t quantity, double& value);
  virtual std::int32_t GetMeasProgress(double& progress);
  virtual std::int32_t CreateMeasurementHandle(std::int32_t generatorSession, std::int32_t delayedSession,
                                               double startDelay) = 0;

  void CloseAll();
  std::int32_t RecreateMeasurementHandle();
  void SetDelayedSystemName(const std::string& system);
  // True, with E_FAIL recorded, for a text that is empty or only blanks.
  bool CheckEmptyName(const std::string& text);
  // Appends the quoted names of a list answer; the list's new length, 0 for an answer without
  // any quote.
  static std::size_t SplitQuotedList(const std::string& answer, NameList& list);
  void SetMessageService(MessageService service);

  std::int32_t AnalyzerSession() const { return analyzerSession_; }
  std::int32_t GeneratorSession() const { return generatorSession_; }
  std::int32_t DelayedSession() const { return delayedSession_; }
  std::int32_t Measurement() const { return measurement_; }

 protected:
  static constexpr const char* kResource = "VXI::0::INSTR";
  // Every text answer goes here first: 5,000 characters, the NUL and one spare.
  static constexpr std::int32_t kAnswerSize = 5002;

  // Traces "<name> called...", calls, hands the status to the handler, traces
  // "<name> returned 0x%#08X" with the call's status; the handler's status.
  template <class Function, class... Args>
  std::int32_t Traced(const char* name, Function function, Args... args) {
    TraceCalled(name);
    const std::int32_t status = function(args...);
    handler_.HandleStatus(status);
    TraceReturned(name, status);
    return handler_.GetStatus();
  }
  // A list answer of the measurement's ports or terminals into names; the call's status.
  template <class Query, class... Args>
  std::int32_t ListQuery(const char* name, Query query, NameList& names, Args... args) {
    answer_[0] = '\0';
    const std::int32_t status = Traced(name, query, args..., kAnswerSize, AnswerBuffer());
    if (status >= 0) SplitQuotedList(Answer(), names);
    return status;
  }
  // Calls on the created measurement (analyzer session, measurement handle, then the rest).
  // A text answer is emptied on failure; a flag or a number is written only on success.
  template <class Query>
  std::int32_t MeasTextQuery(const char* name, Query query, std::string& text) {
    std::lock_guard<std::recursive_mutex> hold(mutex_);
    answer_[0] = '\0';
    const std::int32_t status = Traced(name, query, analyzerSession_, measurement_, kAnswerSize, AnswerBuffer());
    text = status >= 0 ? Answer() : std::string();
    return status;
  }
  template <class Query>
  std::int32_t MeasFlagQuery(const char* name, Query query, bool& flag) {
    std::lock_guard<std::recursive_mutex> hold(mutex_);
    std::int16_t answer = 0;
    const std::int32_t status = Traced(name, query, analyzerSession_, measurement_, &answer);
    if (status >= 0) flag = answer != 0;
    return status;
  }
  template <class Function, class... Args>
  std::int32_t MeasCall(const char* name, Function function, Args... args) {
    std::lock_guard<std::recursive_mutex> hold(mutex_);
    return Traced(name, function, analyzerSession_, measurement_, args...);
  }
  // A switch sent as "ENAB" or "DIS" and read back on unless the answer is exactly "DIS".
  template <class Setter>
  std::int32_t MeasSwitch(const char* name, Setter setter, bool enabled) {
    return MeasCall(name, setter, enabled ? "ENAB" : "DIS");
  }
  template <class Query>
  std::int32_t MeasSwitchQuery(const char* name, Query query, bool& enabled) {
    std::string mode;
    const std::int32_t status = MeasTextQuery(name, query, mode);
    if (status >= 0) enabled = mode != "DIS";
    return status;
  }
  // 0 when the columns hold count records; else, for a count out of range or arrays that cannot
  // be had, E_OUTOFMEMORY with the refusal as its text.
  template <class Columns>
  std::int32_t ReserveColumns(Columns& columns, std::int32_t count, const char* refusal) {
    if (count >= 0 && count <= kMaxRecords && columns.Reserve(static_cast<std::uint32_t>(count))) return 0;
    return RefuseColumns(refusal);
  }
  std::int32_t RefuseColumns(const char* refusal);
  void TraceCalled(const char* name);
  void TraceReturned(const char* name, std::int32_t value);
  std::int32_t RecordFailure();  // E_FAIL recorded on the handler
  std::string Answer() const { return answer_.data(); }
  char* AnswerBuffer() { return answer_.data(); }

  std::recursive_mutex mutex_;
  IqzErrorSupport* sink_;
  const QzPlatformCalls& calls_;
  CqzViStatusHandler handler_;
  std::int32_t analyzerSession_ = 0;
  std::int32_t generatorSession_ = 0;
  std::int32_t delayedSession_ = 0;
  std::int32_t measurement_ = 0;

 private:
  static bool CheckBlank(const std::string& text);
  std::int32_t SettingName(std::int32_t session, std::string& name);
  std::int32_t SettingList(std::int32_t session, NameList& list);
  std::int32_t OpenTemporaryForDiscovery(std::int32_t& session);
  void CloseDiscovery(std::int32_t session, std::int32_t status);
  void DrainInstrumentErrors(std::string& text);
  void AppendStatusMessage(std::int32_t status, std::string& text);

  std::string kind_ = "KESS";
  std::string server_ = "LOCALHOST";
  std::string port_ = "2203";
  std::string analyzerSystem_;
  std::string generatorSystem_;
  std::string delayedSystem_;
  double startDelay_ = 0;
  const char* group_ = "DATA";
  std::int16_t answerWord_ = 1;
  std::vector<char> answer_;
  std::unique_ptr<CqzLogger> logger_;
  MessageService messages_;
};

template <class DataMgr>
std::int32_t CqzPlugNPlayBase::GetPortList(DataMgr& dataMgr, bool readInvolved, int type) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  dataMgr.ClearPortsAndTerminals(true);
  NameList ports;
  const std::int32_t listed =
      ListQuery("qx38655_portNameList_Q", calls_.portNameList, ports, analyzerSession_, measurement_, group_);
  if (listed < 0) return listed;
  for (std::int32_t port = 1; port <= static_cast<std::int32_t>(ports.size()); ++port) {
    std::string species;
    GetPortSpecies(port, species);
    const int kind = species == "ELEC" ? 0 : species == "OPT" ? 1 : -1;
    if (type != 2 && type != kind) continue;
    answer_[0] = '\0';
    if (Traced("qx38655_portType_Q", calls_.portType, analyzerSession_, measurement_, group_, port, kAnswerSize,
               AnswerBuffer()) < 0)
      break;
    if (Answer() == "OUTPUT_PORT") dataMgr.AddPort(ports[static_cast<std::size_t>(port - 1)], port);
  }
  for (std::int32_t port = 1; port <= static_cast<std::int32_t>(ports.size()); ++port) {
    auto* found = dataMgr.GetPort(port);
    if (found == nullptr) continue;
    NameList terminals;
    if (ListQuery("qx38655_terminalNameList_Q", calls_.terminalNameList, terminals, analyzerSession_, measurement_,
                  group_, port) < 0)
      break;
    for (std::int32_t terminal = 1; terminal <= static_cast<std::int32_t>(terminals.size()); ++terminal) {
      bool involved = true;
      if (readInvolved && GetInvolved(port, terminal, involved) < 0) break;
      dataMgr.AddTerminal(found, terminals[static_cast<std::size_t>(terminal - 1)], terminal, involved);
    }
  }
  dataMgr.FinishPortList();
  return handler_.GetStatus();
}
