// paramedwin.h - the parameter editor: one tool window per resource of the instrument (a
// connector, a module, a terminal or a port), with the layout that the resource's front end calls
// for, a combo box that re-targets it and the binding of its pages to the instrument
#pragma once

#include <memory>
#include <vector>

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"
#include "containers/rwordered.h"
#include "mainwin/frontendinfo.h"
#include "mainwin/mdichild.h"

class ConditionList;
class InstanceInfo;
class NDCBox;
class NDNBook;
class NDPanel;
class NDRes;
class NDWgt;
class ParamInstanceInfo;
class VyrDs;
class VyrDsCBox;
struct NDCBoxEltSelectedNfy;
struct NDEventRec;
struct NDNBookNfyActivate;

// One resource of the instrument as the editor lists it.
class AvailableResListEntry : public RWCollectable {
public:
  AvailableResListEntry() = default;
  AvailableResListEntry(const AvailableResListEntry&) = default;
  AvailableResListEntry& operator=(const AvailableResListEntry&) = default;
  ~AvailableResListEntry() override = default;

  ParameditResType mType = PARAMEDIT_NONE;
  Dstring mCmdPath;
  Dstring mLabel;       // shown in the resource combo box; key text of a descriptor
  Dstring mShortLabel;  // shown in a multiplier row
  unsigned mPortFlag = 0;
};

class ParameditParamEdWin : public MDIChild {
public:
  ParameditParamEdWin(const char* module, const char* window);
  ~ParameditParamEdWin() override;

  // The registry's open procedure, and the one of the replacement window of a re-target.
  static NDWin* LoadProc(InstanceInfo* info);
  static NDWin* LoadProc(InstanceInfo* info, ParameditParamEdWin* previous);
  // One descriptor per resource of the instrument; the filter is not consulted.
  static void QueryAllPossibleInstances(RWOrdered& list, unsigned (*filter)(InstanceInfo*));
  // Every resource of the instrument, in list order; the first failing query ends the walk.
  static int GetResList(RWOrdered& list, ConditionList& conditions);
  // Gives the window registry the procedures and the connection window its opener.
  static void Register();

  // The bound program header of a data widget; empty for another widget or an unbound one.
  static Dstring BoundHeader(NDWgt* wgt);
  // The layout of the kit module "paramedit" for a resource; "NONE" closes the window.
  static int GetResNameFromType(const CFrontendInfo* record, ParameditResType type, const Dstring& path,
                                Dstring& name, ConditionList& conditions);
  int GetResNameFromType(ParameditResType type, const Dstring& path, Dstring& name, ConditionList& conditions);
  // 1 when the answer of a connector details query names model with option (an empty option:
  // a module without options).
  static unsigned ModuleHasOption(const char* model, const char* option, const char* answer);
  // The wavelengths of the optical analyzer the modules' options allow: bit k for entry k of
  // 850, 1310 and 1550 nm; 0 when no option adds one (the fixed text stands).
  static unsigned WavelengthMask(bool noOptions, bool option001, bool option002, bool option003, bool option004);
  // Fills the wavelength list from the options of the modules behind the resource, or shows the
  // fixed text instead. 0 or the first failing query.
  int SetupDependingOnOptionsR2388A(ParameditResType type, const Dstring& path, ConditionList& conditions);

  // The texts of the multiplier rows: a power of two from 1/2048 to 256 ("1" for any other),
  // a frequency in Hz to GHz with two decimals ("###.##" "###" from 1 THz on), a memory
  // depth in Bit to GBit.
  static const char* FormatMultiplier(double factor);
  static void FormatFrequency(double hertz, Dstring& value, Dstring& unit);
  static void FormatMemory(unsigned long bits, Dstring& value, Dstring& unit);

  int InitAvailableResList(ConditionList& conditions);
  void InitAvailableResList(const RWOrdered& entries);
  void InitDropDownList();
  // Re-targets the window; it may close or replace itself. 0 or the first failure.
  int SetResource(unsigned initRecord, ParameditResType type, const Dstring& path, ConditionList& conditions);
  // Binds every data widget of a page (recursively) to the resource.
  int SetResource(const Dstring& layout, const Dstring& path, ParameditResType type, NDPanel* page,
                  ConditionList& conditions);
  void ActivatePage(int page);

  void SetInstanceInfo(InstanceInfo* info) override;
  InstanceInfo* GetInstanceInfo() override;
  void NfyGetWinSignature(Dstring& signature) override;

  const RWOrdered& GetResources() const { return mResources; }
  const CFrontendInfo* GetRecord() const { return mRecord.get(); }
  const Dstring& GetCurrentPageLabel() const { return mCurrentPageLabel; }
  const ParamInstanceInfo& GetParamInfo() const { return *mInfo; }

  // The multiplier list: one row per listed resource that the filter shows.
  int BuildMultiplierList(ConditionList& conditions);
  // Whether every multiplier of the list's resources is 1; with ask set the user may switch
  // them all to 1.
  int GetFrequencyMode(unsigned ask, unsigned& single, ConditionList& conditions);
  void MultiplierListVisibility(unsigned visible);
  int InitFrequencyMode(ConditionList& conditions);
  const RWOrdered& GetMultiplierRows() const { return mRows; }
  // The multiplier list's row template ("PanelRes1" of "SPanlMultFreq", which the scrolling
  // panel holds apart from its components); null in a layout without the list.
  NDPanel* MultiplierRowTemplate() const;
  virtual void HitPButSetSingleFreq();
  virtual void HitPButSetMultFreq();
  virtual void EltSelectedVyrCBoxResourceFilter(const NDCBoxEltSelectedNfy* nfy);

  // Timing: predefined speeds, the trigger multiplexers, the segment resolution, the clock
  // reference source and what the run state allows.
  int InitPredefinedSpeeds(ConditionList& conditions);
  int EvaluateSpeeds(ConditionList& conditions);
  int EvaluateTriggerFrequencyMultiplier(ConditionList& conditions);
  int EvalTrigFreqMultForSeveralViews(VyrDsCBox* box, ConditionList& conditions);
  int InitSystemMuxList(ConditionList& conditions);
  int InitClockRefPanelSource(ConditionList& conditions);
  // The recovering connectors the clock module offers, as entries of the clock recovery box; an
  // empty list hides the box and its source selector.
  int InitCdrCurr(ConditionList& conditions);
  virtual int NfyCdrCurrUpdated(ConditionList& conditions);
  int InitRunMode(ConditionList& conditions);
  virtual int FrequencyNfyViewDataUpdated(ConditionList& conditions);
  virtual int PeriodNfyViewDataUpdated(ConditionList& conditions);
  virtual int RButExternalNfyViewDataUpdated(ConditionList& conditions);
  virtual int VyrParLbExtClkFreqNfyViewDataUpdated(ConditionList& conditions);
  virtual int NfyTrigMuxUpdated(ConditionList& conditions);
  virtual int NfyTrigModeUpdated(ConditionList& conditions);
  virtual int NfySegResModeUpdated(ConditionList& conditions);
  virtual int QueryFrequencyMode(ConditionList& conditions);
  virtual int NfyViewDataUpdatedSysState(ConditionList& conditions);
  virtual void EltSelectedCBoxPredefinedSpeed(const NDCBoxEltSelectedNfy* nfy);
  virtual void HitClockRefPanelSourcePButDetect();
  virtual void HitClockRefPanelSourcePButMeasure();
  virtual void HitClockRefPanelSourcePButMeasureDirect();
  virtual void HitTrigOutputPanelSourcePButTrgOutResetProt();

  // Levels: the predefined logic families and the input ranges the front end offers, writing a
  // chosen family, and naming the one the current values match.
  int InitPredefinedLevels(ConditionList& conditions);
  int EvaluateLevels(ConditionList& conditions);
  virtual void EltSelectedCBoxPredefined(const NDCBoxEltSelectedNfy* nfy);
  virtual int HighLevelNfyViewDataUpdated(ConditionList& conditions);
  virtual int LowLevelNfyViewDataUpdated(ConditionList& conditions);
  virtual int ThresholdNfyViewDataUpdated(ConditionList& conditions);
  virtual int ExtImpNfyViewDataUpdated(ConditionList& conditions);
  virtual int ExtDImpNfyViewDataUpdated(ConditionList& conditions);
  virtual int TermVoltageNfyViewDataUpdated(ConditionList& conditions);
  virtual int IntImpNfyViewDataUpdated(ConditionList& conditions);
  virtual int InpRangeNfyViewDataUpdated(ConditionList& conditions);
  virtual int InpRangeFreeNfyViewDataUpdated(ConditionList& conditions);
  // The levels of a generator's clock output: the same families on the clock's widgets.
  int InitPredefinedClkLevels(ConditionList& conditions);
  int EvaluateClkLevels(ConditionList& conditions);
  virtual void EltSelectedCBoxClkPredefined(const NDCBoxEltSelectedNfy* nfy);
  virtual int HighLevelClkNfyViewDataUpdated(ConditionList& conditions);
  virtual int LowLevelClkNfyViewDataUpdated(ConditionList& conditions);
  virtual int ExtImpClkNfyViewDataUpdated(ConditionList& conditions);
  virtual int ExtDImpClkNfyViewDataUpdated(ConditionList& conditions);
  virtual int TermVoltageClkNfyViewDataUpdated(ConditionList& conditions);
  // The analyzer's front-end mode (the modes the front end offers) and input type.
  int InitFrontendMode(ConditionList& conditions);
  virtual int NfyFrontendModeUpdated(ConditionList& conditions);
  virtual int NfyInputTypeUpdated(ConditionList& conditions);
  // The terminations: the input diagram on the resource's ":INP:TCON" (else the output diagram
  // on ":OUTP:TCON"), and the clock output's diagram on ":CLOC:OUTP:TCON"; by its mode the
  // input's impedance text and termination voltage, an output's termination voltage and
  // impedance boxes (hidden for "DIFF", disabled for a clash) and the families it offers.
  int InitTerminations(const Dstring& path, ConditionList& conditions);
  virtual int NfyTermModelConfigUpdated(ConditionList& conditions);
  virtual int NfyTermModelConfig2Updated(ConditionList& conditions);
  virtual int ClkNfyTermModelConfig2Updated(ConditionList& conditions);
  // The converter's even connector offers its 40G output while ":VOLT:SEM?" is not "FALS"; the
  // optical transmitter's module names its option 001.
  int InitConverterVoltage(ParameditResType type, const Dstring& path, ConditionList& conditions);
  int InitOpticOptionLabels(ParameditResType type, const Dstring& path, ConditionList& conditions);
  // What the instrument says the front end offers: amplitude, offset (also on its enable
  // value), the demultiplexer's threshold and offset compensation.
  virtual int AmplitudeAvailableNfyViewDataUpdated(ConditionList& conditions);
  virtual int OffsetAvailableNfyViewDataUpdated(ConditionList& conditions);
  virtual int DeMuxThresholdAvailableNfyViewDataUpdated(ConditionList& conditions);
  virtual int DeMuxOffsetCompensationAvailableNfyViewDataUpdated(ConditionList& conditions);

  // Delay: the delay frame's title, the delay sweep's availability, the internal values that
  // follow the channel frequency, storing and recalling the multiplexers' delay sweep, and the
  // demultiplexer's protection reset.
  int InitDelay(ConditionList& conditions);
  int InitDelaySweepAvailable(ConditionList& conditions);
  virtual int DelaySweepAvailableNfyViewDataUpdated(ConditionList& conditions);
  virtual int NfyChannelFreqencyChanged(ConditionList& conditions);
  // Signal mode and format: in clock mode the internal values replace the editors; the
  // crossing point is set only for NRZ without delay control.
  virtual int FormatNfyViewDataUpdated(ConditionList& conditions);
  virtual int SignalModeNfyViewDataUpdated(ConditionList& conditions);
  virtual int DelayCtrlStateNfyViewDataUpdated(ConditionList& conditions);
  // The delay control's deviation and its limits in picoseconds.
  virtual int DelayCtrlDeviationNfyViewDataUpdated(ConditionList& conditions);
  // The periods display: shown while the sequence synchronises blocks and the system's
  // synchronisation mode is "BSYN"; the sequence model's change of its block synchronisation
  // (or of everything) reads it again.
  virtual int SyncSModNfyViewDataUpdated(ConditionList& conditions);
  virtual int NfySequence(ConditionList& conditions);
  // While the data port is locked to one input, the clock module's delay offset and the editing
  // widgets of data port 1 and of its terminals' connectors are disabled; never fails.
  int itsEvaluateDataPortOneLockState(ConditionList& conditions);
  int itsEvaluateDataPortOneLockState();
  virtual int NfyViewDataUpdatedDataPortOneLockState(ConditionList& conditions);
  // The multiplexer's delay sweep mode: the panel follows it; a mode button switches it.
  virtual int DelaySweepModeNfyViewDataUpdated(ConditionList& conditions);
  virtual void HitMuxPButDelaySweepMode();
  virtual void HitMuxPButDelayStore();
  virtual void HitMuxPButDelayRecall();
  virtual void HitDemuxPButResetProtectionCircuit();

  // The optical input: measuring its power, and calibrating its dark level once the user has
  // confirmed that no light reaches it. The optical output: the two power editors follow the
  // measurement method (average power with extinction ratio or modulation amplitude, or high
  // and low power).
  virtual int NfyOpticMethodUpdated(ConditionList& conditions);
  virtual void HitPButOpticMeasure();
  virtual void HitPButOpticDLCalibrate();

  // The data-source procedures of the layout's pages, registered while the flag is set.
  void RegisterNfyProcs();
  void UnregisterNfyProcs();
  unsigned AreNfyProcsRegistered() const { return mProcsRegistered; }

  virtual int NfyPortInfo(unsigned long events, ConditionList& conditions);
  virtual void EltSelectedCBoxResources(const NDCBoxEltSelectedNfy* nfy);
  // Left and up choose the previous resource, right and down the next, unless the list is open;
  // 1 when the key was used.
  virtual int CBoxResourcesNfyKeyCirc(const NDEventRec* event);
  virtual void CBoxResourcesNfyListActivate();
  virtual void CBoxResourcesNfyListDeactivate();
  virtual void HitIButPrevResource();
  virtual void HitIButNextResource();
  virtual void NBookNfyPageActivated(NDNBookNfyActivate* nfy);

  void NfyInit() override;
  void NfyEnd() override;
  void NfyTerminate() override;

private:
  // The kit notifications of the frame's widgets reach the members through these.
  static int _NfyPortInfo(void* owner, unsigned long events, ConditionList& conditions);
  static int _EltSelectedCBoxResources(NDRes* source, int nfy, void* data);
  static int _CBoxResourcesNfyKeyCirc(NDRes* source, int nfy, void* data);
  static int _NBookNfyPageActivated(NDRes* source, int nfy, void* data);
  static int _FrequencyNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _PeriodNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _RButExternalNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyCdrCurrUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _VyrParLbExtClkFreqNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyTrigMuxUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyTrigModeUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfySegResModeUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _QueryFrequencyMode(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyViewDataUpdatedSysState(VyrDs* source, void* client, ConditionList& conditions);
  static int _EltSelectedCBoxPredefinedSpeed(NDRes* source, int nfy, void* data);
  static int _EltSelectedCBoxPredefined(NDRes* source, int nfy, void* data);
  static int _EltSelectedCBoxClkPredefined(NDRes* source, int nfy, void* data);
  static int _DelaySweepAvailableNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyChannelFreqencyChanged(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyFrontendModeUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyInputTypeUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyTermModelConfigUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyTermModelConfig2Updated(VyrDs* source, void* client, ConditionList& conditions);
  static int _ClkNfyTermModelConfig2Updated(VyrDs* source, void* client, ConditionList& conditions);
  static int _DelaySweepModeNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyViewDataUpdatedDataPortOneLockState(VyrDs* source, void* client, ConditionList& conditions);
  static int _FormatNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyOpticMethodUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _SignalModeNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _DelayCtrlStateNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _DelayCtrlDeviationNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _SyncSModNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfySequence(VyrDs* source, void* client, ConditionList& conditions);
  static int _AmplitudeAvailableNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _OffsetAvailableNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _DeMuxThresholdAvailableNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _DeMuxOffsetCompensationAvailableNfyViewDataUpdated(VyrDs* source, void* client,
                                                                  ConditionList& conditions);
  static int _HighLevelNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _LowLevelNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _ThresholdNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _ExtImpNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _ExtDImpNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _TermVoltageNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _IntImpNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _InpRangeNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _InpRangeFreeNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _HighLevelClkNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _LowLevelClkNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _ExtImpClkNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _ExtDImpClkNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _TermVoltageClkNfyViewDataUpdated(VyrDs* source, void* client, ConditionList& conditions);
  static int _EltSelectedVyrCBoxResourceFilter(NDRes* source, int nfy, void* data);

  // The widget at a dotted path, else the first of that name anywhere in the layout (depth
  // first); null when the layout has none.
  NDWgt* FindWgt(const char* name) const;
  // Shows or hides the named widget when the layout has it.
  void ShowWgt(const char* name, bool shown) const;
  // Enables or disables the named widget when the layout has it.
  void EnableWgt(const char* name, bool enabled) const;
  // Enables or disables a widget, except that one of a function the front end lacks stays
  // disabled; nothing without the widget.
  void EnableUnlessLacking(NDWgt* wgt, bool enabled) const;
  void AttachHandlers();
  void AttachMultiplierListHandlers();
  void AttachTimingHandlers();
  // Sends the sweep memory command (STORE, RECALL) to every multiplexer module; refused with the
  // resource text refusal outside programming.
  void SendToMultiplexers(const char* word, const char* refusal);
  // A number of the resource path's header: its data source, else its direct query; clashing
  // when the instrument marks it so.
  int ReadNumber(const Dstring& header, double& value, bool& clash, ConditionList& conditions);
  // The text of the data source of the resource path followed by tail; present is false (and
  // nothing is read) without one.
  int ReadResourceText(const char* tail, Dstring& text, bool& present, bool& clash, ConditionList& conditions);
  // Whether the instrument says "TRUE" for the resource path followed by tail.
  int ReadAvailable(const char* tail, bool& available, ConditionList& conditions);
  // The resource's own pages as the window initialises: the system multiplexer list and its
  // mode, the clock recovery list, the wavelengths, the levels, the run mode, the clock levels,
  // the data port's lock and the predefined speeds; stops at the first failure.
  int InitResourcePages(ParameditResType type, ConditionList& conditions);
  // The trigger mode and both trigger multiplexer lists, when the layout has one of them.
  int InitTriggerMultiplexers(ConditionList& conditions);
  // The periods display, the front-end mode, the availabilities, the delay frame, the internal
  // values and the delay-control readings, the signal mode and format, and the optic method.
  int InitDelayPages(ConditionList& conditions);
  // Writes "EXT" or "EXTD" to the trigger source and sends the measurement command.
  void MeasureReferenceClock(const char* source, const char* command);
  // Whether a widget's value equals the numeric value of text (a missing widget matches, a
  // missing, failed or clashing source does not); 0 or the failing read.
  int ValueMatches(const char* widget, const char* text, bool& matches, ConditionList& conditions);
  // Writes text to a widget's source; a missing widget or source writes nothing.
  int WriteValue(const char* widget, const char* text, ConditionList& conditions);
  // The widgets of one set of generator levels (the output's or its clock output's) and the
  // guard of its family box.
  struct LevelWidgets;
  static const LevelWidgets kOutputLevels;
  static const LevelWidgets kClockLevels;
  // Fills a set's family box with the families of the front end's mask that the termination
  // mode takes, the first one chosen.
  void InitGeneratorFamilies(const LevelWidgets& set, const Dstring& termMode);
  // Writes a family's values to a set's widgets in one transaction; a failing write stops.
  void WriteGeneratorFamily(const LevelWidgets& set, const void* family);
  // Chooses the last family of a set's box whose values the widgets show (an analyzer's on the
  // output set); 0 or the failing read.
  int SelectMatchingFamily(const LevelWidgets& set, ConditionList& conditions);
  // An analyzer family's input range: the value of the first range of the list holding it to the
  // range box, else the upper limit the list names for it to the free range editor (its low end
  // shown beside); 0 or the failing write.
  int WriteInputRange(const void* family, ConditionList& conditions);
  // The list's range the range box shows (null when none), or any range (without the box or a
  // list; the free range editor's low end is shown then); 0 or the failing read.
  int ReadInputRange(const AnalyzerInputRange*& current, bool& any, ConditionList& conditions);
  // The clock output's families and the one its levels match; its page title shows the label.
  int InitClockLevels(ConditionList& conditions);
  // The front-end mode: the text of "VyrDsCBoxFrontendMode"'s source, "SNOR" without one.
  int FrontendMode(Dstring& mode, bool& known, ConditionList& conditions);
  // A termination diagram's mode ("CLAS" for a clash); unchanged without the diagram.
  int ReadTermination(const char* diagram, Dstring& mode, ConditionList& conditions);
  // The termination voltage (hidden for "DIFF", disabled for a clash); with it the input's
  // impedance text, or an output's load boxes.
  void ShowTermVoltage(const char* const (&voltage)[3], const Dstring& mode);
  void ShowInputTermination(const Dstring& mode);
  // The output's and the clock output's termination widgets.
  struct OutputTermination;
  static const OutputTermination kOutputTermination;
  static const OutputTermination kClockTermination;
  void ShowOutputTermination(const OutputTermination& set, const Dstring& mode);
  // The diagram on the resource's termination and the widgets on its mode; none without it.
  int InitOutputTermination(const OutputTermination& set, const Dstring& path, ConditionList& conditions);
  // The widgets and families on the mode another client or the diagram set.
  int OutputTerminationUpdated(const OutputTermination& set, ConditionList& conditions);
  // The multiplexer's sweep slider from -limit to +limit picoseconds.
  void SetSweepScale(double limit, double step);

  void DeleteMultiplierRows();
  // Under a block named operation: shows the list when a multiplier is not 1; with
  // hideForSingle also hides it when every one is.
  int ShowFrequencyMode(const char* operation, bool hideForSingle, ConditionList& conditions);
  // The filter element stored in the volatile settings, the rows and the frequency mode.
  int InitMultiplierList(ConditionList& conditions);
  // Selects the element (programmatic: the selection handler does nothing).
  void SelectResource(int index);
  // Selects the element of the current resource path.
  void SelectCurrentResource();
  // Re-targets to the entry of the chosen element.
  void ChooseResource(int index);
  // The element before (-1) or after (1) the chosen one, wrapping; a beep for an empty list.
  void StepResource(int direction);
  // On a port mixing differential and single-ended analyzer inputs (or clock outputs) the
  // termination voltage and impedance are disabled.
  void DisableMixedTerminations();
  // The pages of the front end's species: an optical one loses its electrical pages, an
  // electrical one the optical page; one that can be both enables those of its present species.
  int ArrangeSpeciesPages(ConditionList& conditions);
  // Takes a page panel out of the notebook (also before the notebook made it a page) and deletes it.
  void RemoveNBookPanel(NDPanel* panel);
  // The channel-added clock page: whether the layout has one, whether the resource offers it,
  // the page enabled accordingly (left for the previous page when disabled), and the path a
  // page is bound to (empty for that page when not offered).
  unsigned HasCacPage() const;
  int FindCacPageAvailable(ConditionList& conditions);
  void ShowCacPage();
  Dstring PagePath(int page, const Dstring& path) const;
  // Reconfigures the pages when the layout stays (arm modes, binding, page choice).
  int ReconfigurePages(ConditionList& conditions);
  int UpdateArmModes(ConditionList& conditions);
  // Activates the page of the current label when enabled, else the first enabled page.
  void ActivateLabelledPage();
  // The level families and their evaluation, the run mode, the page titles and the clock levels.
  int InitLevelsAndRunMode(ConditionList& conditions);
  // The page titles show the front end's page label.
  void ShowPageTitles();
  Dstring OwnLayoutName() const;

  std::unique_ptr<CFrontendInfo> mRecord;
  unsigned mOpr = 0;
  CONNSPECIES mLayoutSpecies = CONN_ELECTRICAL;
  std::unique_ptr<ParamInstanceInfo> mInfo;
  RWOrdered mResources;
  RWOrdered mRows;  // of MultFreqListEntry
  Dstring mCurrentPageLabel;
  unsigned mProgrammaticSelection = 0;
  unsigned mListOpen = 0;
  unsigned mInitialising = 0;
  unsigned mProcsRegistered = 0;
  unsigned mSelectionGuard = 0;
  unsigned mClkSelectionGuard = 0;
  unsigned mCacPageAvailable = 1;
  // The input and output termination mode: "VOLT", "DIFF" or the clash text.
  Dstring mTermMode{"VOLT"};
  // The same for the clock output.
  Dstring mClkTermMode{"VOLT"};
  // What RegisterNfyProcs registered, removed again by UnregisterNfyProcs.
  struct Registration {
    Dstring header;
    int (*proc)(VyrDs* source, void* client, ConditionList& conditions);
  };
  std::vector<Registration> mRegistrations;
  // The widgets disabled because the front end lacks their function; the run mode leaves them.
  std::vector<const NDWgt*> mLacking;
  NDNBook* mNBook = nullptr;
  NDCBox* mResourcesBox = nullptr;
};
