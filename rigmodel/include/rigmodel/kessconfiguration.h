// kessconfiguration.h - the configuration handler: clock-group model, discovery, op-28 commands
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "rigmodel/kessadmtransactionhdlg.h"

class ClockGrpInfoItem;
class DataItem;
class DataParcel;
class DstringList;

// The handler of the configuration commands (op code 28) and the owner of the model of the
// allocated system, which module discovery builds at start-up: the clock groups (from 0),
// each led by a clock module, their modules with name, type, kind and connector pin names,
// and per clock group the central signals of its clock module (signal 0 the clock module
// signal, 5 the clock generator, 6 the start/stop condition source). The accessors take
// 0-based indices and do not check them; the other handlers read the model through them.
//   KessConfiguration configuration;
//   if (configuration.DiscoverModules(handle, parser, conditions) >= 2) return 2;
//   unsigned modules = configuration.GetEntryData(0);
class KessConfiguration : public KessAdmTransActionHdlg {
public:
  KessConfiguration();
  ~KessConfiguration() override;

  // The model.
  virtual unsigned GetEntryCount() const;  // clock groups
  virtual unsigned GetEntryData(unsigned group) const;  // modules of the clock group
  virtual unsigned GetConnectorCount(unsigned group, unsigned module) const;
  virtual Dstring GetModuleTypeText(unsigned group, unsigned module) const;
  virtual Dstring& GetEntryString(unsigned group, unsigned index);
  // The connector's firmware pin as the firmware names it, "module:pin".
  virtual const Dstring* GetConnectorName(unsigned group, unsigned module, unsigned connector);
  Dstring GetModuleName(unsigned group, unsigned module) const;
  Dstring GetModuleKind(unsigned group, unsigned module) const;
  virtual unsigned GetSignalCount(unsigned group) const;
  int HasAnalyzer() const { return hasAnalyzer_; }
  int HasGenerator() const { return hasGenerator_; }

  // The connectors of R2338A and R2336A front ends, in clock-group, module and connector
  // order, which the application's start-up collects. Outside the lists the pin reads ""
  // and the indexes -1.
  void AppendR2338Connector(const Dstring& pin, int group, int module);
  void AppendR2336Connector(const Dstring& pin);
  unsigned GetR2338Count() const;
  Dstring GetR2338Pin(unsigned index) const;
  int GetR2338Group(unsigned index) const;
  int GetR2338Module(unsigned index) const;
  unsigned GetR2336Count() const;
  Dstring GetR2336Pin(unsigned index) const;

  using KessAdmTransActionHdlg::GetSystemInfo;
  // The firmware's system information query in the current context's session.
  static ExState GetSystemInfo(int query, DataParcel& input, DataParcel& output,
                               ConditionList& conditions);
  // The multiplexer and demultiplexer signals of the default port setups; empty when the
  // system has none.
  Dstring GetMuxSignal() const;
  Dstring GetDemuxSignal() const;

  // The run state that the dirty-flag poll saw last (1 at start).
  void SetLastRunState(unsigned long state) { lastRunState_ = state; }
  // While the system runs: whether the firmware's run state differs from the last one seen,
  // which it then becomes. Not running: no change.
  ExState RunStateChanged(int& changed, ConditionList& conditions);

  // The system settings of the clock groups' signals (sub codes 12 to 46 values, 48 to 76
  // attribute texts; queries 62 to 96 and 98 to 132), through the system property table.
  static bool IsSystemSetting(int subCode);
  static void RaiseSystemSetFlags(int subCode);
  ExState ExecuteSystemSetting(TransActionItem* item, ConditionList& conditions);
  ExState CheckSystemSetting(TransActionItem* item, ConditionList& conditions);
  ExState QuerySystemSetting(int subCode, DataParcel& input, DataParcel& side,
                             DataParcel& output, ConditionList& conditions);
  // Queries 54, 55 and 57: frequency check, continuous running, run state.
  ExState QuerySystemSwitch(int subCode, DataParcel& output, ConditionList& conditions);
  // The measured clock input frequency; refused while the system runs or without a signal.
  ExState DetectClockFrequency(const Dstring& property, unsigned group, int signalIndex,
                               DataItem& answer, ConditionList& conditions);
  ExState QueryPrbsRange(DataParcel& side, DataParcel& output, ConditionList& conditions);
  ExState QueryArmSources(DataParcel& output, ConditionList& conditions);
  ExState QueryCdrList(DataParcel& output, ConditionList& conditions);
  // The 0-based clock group of a node parcel: item 1 when it holds two items, else group 0.
  ExState ClockGroupOf(const DataParcel& node, unsigned& group, ConditionList& conditions) const;
  // The clock group's signal of a table row's kind; empty when the group has no such signal.
  Dstring RowSignal(unsigned group, int kind);

  // Use case of a module (set 11, query 35): the firmware writes when the item executes, the
  // scheme's use case and the sequence parser's words when it is checked.
  ExState ModuleRoleOf(unsigned long group, unsigned long module, int& role,
                       ConditionList& conditions);
  ExState ExecuteUseCase(TransActionItem* item, ConditionList& conditions);
  ExState CheckUseCase(TransActionItem* item, ConditionList& conditions);
  ExState QueryUseCase(DataParcel& input, DataParcel& output, ConditionList& conditions);
  // Queries 13 to 19: error counts, data streams, error memory and threshold of a connector.
  ExState QueryMeasurementData(int subCode, DataParcel& input, DataParcel& side,
                               DataParcel& output, ConditionList& conditions);
  // The clock, clock-and-data-recovery and front-end clock lock states, and their answer.
  ExState RefreshLockState(ConditionList& conditions);
  ExState QueryLockState(DataParcel& output, ConditionList& conditions);
  ExState SetConnectorSpecies(TransActionItem* item, ConditionList& conditions);

  // Transaction handler operations of op code 28.
  ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override;
  ExState CheckItem(TransActionItem* item, ConditionList& conditions) override;
  ExState SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                     ConditionList& conditions) override;
  ExState QueryCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                       DataParcel& output, ConditionList& conditions) override;
  // Module discovery for the handle (DiscoverModules).
  ExState StartUp(const Dstring& handle, ConditionList& conditions) override;
  // VC and RC of op code 28; SR of op codes 25 (connectors) and 28 (clock groups).
  ExState AnswerRequest(RequestMode mode, int opCode, int subCode, DataParcel& suffixes,
                        Dstring& text, ConditionList& conditions) override;
  ExState ConnectorSuffixRange(DataParcel& suffixes, Dstring& text, ConditionList& conditions);
  ExState ClockGroupSuffixRange(DataParcel& suffixes, Dstring& text);

  // Module discovery: builds the model from the firmware's module lists, defines every
  // connector as a signal under its pin id and registers its command texts. Runs once.
  ExState DiscoverModules(const Dstring& handle, ParserClass* parser, ConditionList& conditions);
  ExState AddModuleConnectors(const Dstring& handle, ParserClass* parser, unsigned group,
                              unsigned module, const Dstring& moduleName,
                              const Dstring& moduleType, const Dstring& moduleKind,
                              const DstringList& pins, ConditionList& conditions);
  // 1 an ordinary connector, 2 an auxiliary one (its suffix written), 0 no connector.
  static int ClassifyAuxConnector(const Dstring& pin, Dstring& suffix);
  ExState AddClockGroup(unsigned number, const Dstring& moduleName, const Dstring& moduleType,
                        const DstringList& pins, const Dstring& handle, ParserClass* parser,
                        ConditionList& conditions);
  ExState RegisterPinScpiStrings(const Dstring& handle, ParserClass* parser, const Dstring& pin,
                                 int opCode, unsigned group, unsigned module, unsigned connector,
                                 ConditionList& conditions);
  // kindOrIndex: the signal index for the system table; ignored for the connector table.
  ExState RegisterSignalScpiStrings(const Dstring& handle, ParserClass* parser,
                                    const Dstring& signal, int opCode, const DataParcel& node,
                                    int table, int offset, int kindOrIndex,
                                    ConditionList& conditions);
  ExState DefineSignal(const Dstring& signal, const Dstring& pinText, ConditionList& conditions);

  // The firmware's lists of the system, each in an administrative transaction of its own.
  ExState ListModuleNames(DstringList& names, ConditionList& conditions);
  ExState ListModuleInfo(const Dstring& module, DstringList& info, ConditionList& conditions);
  ExState ListModulePins(const Dstring& module, DstringList& pins, ConditionList& conditions);
  ExState ListModuleResources(const Dstring& module, DstringList& names,
                              ConditionList& conditions);
  ExState ListModuleResourceInfo(const Dstring& module, const Dstring& resource,
                                 DstringList& info, ConditionList& conditions);
  ExState ListModuleIdentity(const Dstring& module, DstringList& info, ConditionList& conditions);
  ExState ListSignalProperties(const Dstring& signal, DstringList& names,
                               ConditionList& conditions);

  // Information texts: short when the flag is 1, detailed when 0.
  ExState ConnectorInfoText(unsigned group, unsigned module, unsigned connector, int shortForm,
                            Dstring& text, ConditionList& conditions);
  ExState ModuleInfoText(unsigned group, unsigned module, int shortForm, Dstring& text,
                         ConditionList& conditions);
  ExState ClockGroupInfoText(unsigned group, int shortForm, Dstring& text,
                             ConditionList& conditions);
  ExState SystemInfoText(int shortForm, Dstring& text, ConditionList& conditions);

  // Suffix checks of the queries (numbers from 1).
  ExState CheckClockGroupSuffix(unsigned long group, ConditionList& conditions) const;
  ExState CheckModuleSuffix(unsigned long module, unsigned long group,
                            ConditionList& conditions) const;
  ExState CheckPinSuffix(unsigned long connector, unsigned long module, unsigned long group,
                         ConditionList& conditions) const;
  ExState CheckModule(unsigned long group, unsigned long module, ConditionList& conditions) const;
  ExState ResolvePin(const DataParcel& node, Dstring& pin, ConditionList& conditions) const;

  // Profile values of the settings database and the setting-relevant expression
  // (rigmodel/diagnostics/profilevalues.cpp); side: the command's arguments.
  ExState SetProfileValue(DataParcel& side, ConditionList& conditions);
  ExState RemoveProfileValue(DataParcel& side, ConditionList& conditions);
  ExState QueryProfileValue(DataParcel& side, DataParcel& output, ConditionList& conditions);
  ExState QueryProfileList(DataParcel& output, ConditionList& conditions);
  ExState SetSettingRelevantExpression(DataParcel& side, ConditionList& conditions);
  ExState QuerySettingRelevantExpression(DataParcel& output, ConditionList& conditions);

  // The :MMEMory catalog and the segment commands (rigmodel/massmemory/mmemcommands.cpp).
  // CheckSegmentPath: 1 accepted (a "Settings" folder path cut to its last part), 2 refused.
  static int CheckSegmentPath(Dstring& name);
  ExState QueryMmemList(const DataParcel& side, DataParcel& output, ConditionList& conditions);
  ExState QueryMmemInfo(const DataParcel& side, DataParcel& output, ConditionList& conditions);
  ExState QuerySegmentText(const DataParcel& side, DataParcel& output, ConditionList& conditions);
  ExState LoadSegment(const DataParcel& side, ConditionList& conditions);
  ExState SaveSegment(const DataParcel& side, ConditionList& conditions);

  // :CONFiguratio:PPN? (STARt 0 lists anew, NEXT 1 moves on; one listing per client) and the
  // settings-database exercises of :CONFiguratio:HHTest? (rigmodel/diagnostics/).
  ExState QueryPinRuns(DataParcel& side, DataParcel& output, ConditionList& conditions);
  // The client's listing goes with the client's handle: a listing never walked to its end is
  // not kept, and a later client of the same number does not find it.
  static void ForgetPinRuns(int client);
  ExState RunSettingsDatabaseTest(DataParcel& side, DataParcel& output, ConditionList& conditions);

  // Module self tests and power-on reports as records of the message queue
  // (rigmodel/diagnostics/selftestreports.cpp). Clock group and module 0: every module.
  ExState ParseTestArguments(const DataParcel& side, unsigned long& mode, unsigned long& group,
                             unsigned long& module, ConditionList& conditions);
  ExState StartModuleSelfTest(unsigned long group, unsigned long module,
                              ConditionList& conditions);
  // One text per addressed module, each at its module's place; at most 300 passes, paused
  // between passes, then FWFW_HWDRIVER_TIMEOUT.
  ExState CollectModuleMessages(const char* property, unsigned long mode, unsigned long group,
                                unsigned long module, std::vector<Dstring>& texts,
                                ConditionList& conditions);
  ExState BuildSelfTestRecords(const std::vector<Dstring>& tests,
                               const std::vector<Dstring>& bios, unsigned long group,
                               unsigned long module, ConditionList& conditions);
  ExState RunModuleSelfTest(const DataParcel& side, ConditionList& conditions);
  // :SYSTem:TEST:MODule:SREVisions: the BIOS version of every addressed module against the
  // version its type requires, one record each.
  ExState RunBiosRevisionTest(const DataParcel& side, ConditionList& conditions);
  ExState BuildBiosRevisionRecords(const std::vector<Dstring>& versions,
                                   const std::vector<Dstring>& bios, unsigned long group,
                                   unsigned long module, ConditionList& conditions);
  // "BIOS: Not supported module" with an empty expected version for a type that requires none.
  ExState GetBiosVerdict(const Dstring& type, const Dstring& version, Dstring& verdict,
                         Dstring& expected, ConditionList& conditions);
  ExState PowerOnStatus(const DataParcel& side, ConditionList& conditions);
  // :SYSTem:TEST:GLOBal (rigmodel/diagnostics/cablingtest.cpp): a gap between the modules of
  // a frame is reported; without one, the cabling of every module to its clock module and of
  // the clock modules among each other, one record per module.
  ExState RunGlobalTest(const DataParcel& side, ConditionList& conditions);
  ExState CheckSlotGaps(unsigned long mode, bool& gapFound, ConditionList& conditions);
  ExState CheckCabling(unsigned long mode, ConditionList& conditions);
  ExState CheckClockModule(unsigned group, std::string& text, ConditionList& conditions);
  ExState ResetSystemSelfTest(ConditionList& conditions);
  static unsigned long GetModuleSlotWidth(const Dstring& type);
  // The pause between two collection passes (1 s); tests put a shorter one in.
  using CollectionPause = void (*)();
  static void SetCollectionPause(CollectionPause pause);

protected:
  Dstring muxSignal_;
  Dstring demuxSignal_;

private:
  ExState QueryModel(int subCode, DataParcel& input, DataParcel& side, DataParcel& output,
                     ConditionList& conditions);
  ExState QueryConnector(int subCode, DataParcel& input, DataParcel& output,
                         ConditionList& conditions);
  ExState SetDiagProperty(int subCode, DataParcel& side, ConditionList& conditions);
  ExState GetDiagProperty(int subCode, DataParcel& side, DataParcel& output,
                          ConditionList& conditions);
  ExState WriteInfoFile(DataParcel& side, ConditionList& conditions);
  // The start of a module's report record, "(group,module,frame,slot,'product','", with the
  // module's information; the front-end product replaces the module type in the texts.
  ExState ReportHead(unsigned long group, unsigned long module, DstringList& info,
                     std::vector<std::string>& texts, std::string& head,
                     ConditionList& conditions);
  // Replaces the message queue with one record per addressed module: its head, then what
  // tail(index, information, texts) makes of the texts(index) of the module.
  template <class Texts, class Tail>
  ExState QueueModuleRecords(unsigned long group, unsigned long module, Texts texts, Tail tail,
                             ConditionList& conditions);
  // The module's type or kind text (base), with the front-end variants of the S2346A and
  // S2349A told apart by the product number of the module's first pin.
  ExState ModuleTypeText(unsigned group, unsigned module, const Dstring& base, Dstring& type,
                         ConditionList& conditions);
  ExState RegisterRecModeScpiString(ParserClass* parser, const Dstring& handle,
                                    const Dstring& signal, const Dstring& property,
                                    ConditionList& conditions);
  ExState AppendScpiString(const Dstring& property, const Dstring& signal, const Dstring& text,
                           ConditionList& conditions);

  std::vector<std::unique_ptr<ClockGrpInfoItem>> groups_;
  // The self-test records; a report replaces them, :SYSTem:MQUeue? takes the oldest.
  std::vector<Dstring> messageQueue_;
  int hasAnalyzer_ = 0;
  int hasGenerator_ = 0;
  struct FrontEndConnector {
    Dstring pin;
    int group;
    int module;
  };
  std::vector<FrontEndConnector> r2338_;
  std::vector<Dstring> r2336_;
  unsigned long lastRunState_ = 1;
  unsigned long clockPllState_ = 0;
  unsigned long cdrPllState_ = 0;
  int frontEndClockFlag_ = 0;
  std::vector<Dstring> frontEndClockSignals_;  // collected once
  bool frontEndSignalsCollected_ = false;
};
