// kessadmtransactionhdlg.h - common base of the instrument application's transaction handlers
#pragma once

#include "rigmodel/transactionhdlg.h"

class Deskew;
class Diag;
class DirtyFlagList;
class DstringList;
class FirmwareInterface;
class KESS_DBInterface;
class KessCommandContext;
class KessConfiguration;
class KessSchemeGeneral;
class KessSegEditAdmin;
class ParserClass;
class STSetting;
class SequenceParser;
enum VcRcMode : int;

// The parser's requests besides set and query: the texts a set command changed (VC), with
// the texts linked to them (RC), and the highest number a command's suffix accepts (SR).
enum class RequestMode { ValueChange, RangeChange, SuffixRange };

// Base of every handler of the instrument application. It runs the implicit transaction of
// the command context that the calling thread made current: Begin opens it, each accepted set
// command is queued as a TransActionItem, End executes and checks the items inside one
// firmware transaction (stopping and restarting the system around them where the items asked
// for it, and keeping the clock settings consistent) and commits or rolls back, Abort drops
// the items. It also holds what every handler calls: the context's references and flags, the
// queue, the run-state sequences, firmware calls bound to the context's session (which move
// the session's conditions into the caller's list when they fail), command texts, pin and
// terminal references and the channel-combination helpers.
//   class KessFw : public KessAdmTransActionHdlg {
//     ExState SetCommand(int op, int sub, DataParcel& in, DataParcel& side, ConditionList& c) {
//       SetContextFlag();
//       return QueueTransActionItem(0, op, sub, in, side, this, c);
//     }
//     ExState ExecuteItem(TransActionItem* item, ConditionList& c) {
//       return SetProperty(Name(item->subCode), Pin(item->input), item->side, c);
//     }
//     ...
//   };
// Every operation that takes no context works on the calling thread's current context, which
// must be set.
class KessAdmTransActionHdlg : public TransActionHdlg {
public:
  ~KessAdmTransActionHdlg() override;

  ExState Begin(ConditionList& conditions) override;
  ExState Abort(ConditionList& conditions) override;
  ExState End(const Dstring& handle, ConditionList& conditions) override;

  // What a handler keeps of its own in a setting: written by a store, read back by a recall,
  // and put back to the start state when the instrument returns to the untitled setting.
  // Each gives 0 here.
  virtual ExState StoreToSetting(STSetting* setting, ConditionList& conditions);
  virtual ExState RecallFromSetting(const Dstring& handle, STSetting* setting,
                                    ConditionList& conditions);
  virtual ExState RegisterScpiStrings(const Dstring& handle, ConditionList& conditions);
  // Answers a VC, RC or SR request of one of the handler's op codes; suffixes holds the
  // handle and the command's suffix numbers (a text where SR asks). Here: not available.
  virtual ExState AnswerRequest(RequestMode mode, int opCode, int subCode, DataParcel& suffixes,
                                Dstring& text, ConditionList& conditions);

  // The instrument application's start-up prepares each attached handler for the handle, in
  // its order, with the context current (the configuration discovers the modules, the
  // diagnosis registers its commands). Gives 0 here.
  virtual ExState StartUp(const Dstring& handle, ConditionList& conditions);
  // The application's dirty-flag list, made known at start-up to the handlers that mark
  // everything after whole-state changes; null before.
  void SetDirtyFlagList(DirtyFlagList* dirtyFlags) { dirtyFlags_ = dirtyFlags; }
  DirtyFlagList* GetDirtyFlagList() const { return dirtyFlags_; }

  // Property tables: table 0 binds the sub codes of the connector, port and terminal
  // commands to connector properties, table 1 the configuration's system settings (row r is
  // set sub code r + 12). A row outside the table has the empty name and no actions.
  static Dstring& GetPropertyRow(Dstring& name, int row, int table, unsigned& actions,
                                 int& kind);
  static unsigned GetPropertyActions(int row, int table);
  static Dstring& GetStopStartProperty(Dstring& name, int row, int table);
  static Dstring& GetHaltedProperty(Dstring& name, int row, int table);
  // Cuts the signal name to its pin id; with action 0x40 appends the sub code's sub-signal
  // (".CLKOUT", ".AUXOUT") and gives 1.
  static int AdjustPinName(int subCode, Dstring& pin, unsigned actions);
  // The first row that names the property for the kind (connector table: a connector-type
  // mask bit; system table: the signal index) and, with a suffix, on that sub-signal; -1
  // when no row fits.
  virtual int FindPropertyRow(const Dstring& property, int table, int kind,
                              const Dstring& suffix) const;

  // Context access.
  static KessCommandContext* Current();
  static void SetCurrent(KessCommandContext* context);
  // Makes the context current and stores its references; the system name is copied.
  static KessCommandContext* InitContext(KessCommandContext* context,
                                         KessSchemeGeneral* schemeHandler,
                                         KessConfiguration* configuration,
                                         SequenceParser* sequenceParser,
                                         FirmwareInterface* firmware, unsigned short session,
                                         const Dstring& systemName, KESS_DBInterface* database,
                                         KessSegEditAdmin* segmentEditor, Deskew* deskew,
                                         Diag* diagnostics);
  static void SetParser(ParserClass* parser);
  static void SetClockSignal(const Dstring& signal);
  static void SetSettingName(const Dstring& name);  // kept in upper case
  static Dstring& GetSettingName();
  static FirmwareInterface* GetFirmwareInterface();
  static unsigned short GetSessionId();
  static KESS_DBInterface* GetDbInterface();
  static KessSchemeGeneral* GetSchemeHandler();
  static KessConfiguration* GetConfiguration();
  static SequenceParser* GetSequenceParser();
  static ParserClass* GetParser();
  static KessSegEditAdmin* GetSegmentEditor();
  static int GetRunning();
  static Dstring& GetSystemName();
  static int NextUid();  // the scheme handler's next unique object number

  // Requests of the queued commands, carried out and cleared by End and Abort.
  static void SetContextFlag();  // the items need a firmware transaction
  static void RequestClockFromInput();
  static void RequestClockReferenceDetect();
  static void RequestStart();
  static void RequestStop();
  static void RequestPause();
  static void SetContextBit();  // refused while the system runs
  // Refused while halted when the property's current value is 0; the read's state.
  static ExState RequireNotHalted(const Dstring& property, const Dstring& signal,
                                  ConditionList& conditions);
  // Pause requested when the property's current value is not 0.
  static ExState RequestPauseIf(const Dstring& property, const Dstring& signal,
                                ConditionList& conditions);
  static void SetSequenceChanged();
  static void ClearSequenceChanged();
  static int IsSequenceChanged();

  // The queue of the open implicit transaction.
  static ExState QueueTransActionItem(int reserved, int opCode, int subCode, DataParcel& input,
                                      DataParcel& side, KessAdmTransActionHdlg* handler,
                                      ConditionList& conditions);
  static unsigned QueuedItemCount();
  static TransActionItem* QueuedItemAt(unsigned index);  // null past the end
  static int IsHandlerQueued(const KessAdmTransActionHdlg* handler);
  // The passes go on after a refusal (2) and stop only at a state above 2.
  static ExState ExecuteQueuedItems(ConditionList& conditions);
  static ExState CheckQueuedItems(ConditionList& conditions);
  // Hands every item's setting back to the database and destroys the items.
  static void ReleaseQueuedItems();

  // Run state through the clock module's "RUN_STOP", each write in a firmware transaction
  // of its own. SetRunStop starts the system with the run value (the sequence parser prepares
  // the run first, except for run value 4); CycleRunStop writes 3, then 1.
  ExState SetRunStop(const Dstring& handle, unsigned runValue, ConditionList& conditions);
  static ExState CycleRunStop(ConditionList& conditions);
  static ExState PauseForExecution(ConditionList& conditions);
  ExState ResumeAfterExecution(const Dstring& handle, ExState soFar, ConditionList& conditions);

  // Firmware calls in the context's session.
  static ExState BeginTransaction(ConditionList& conditions);
  static ExState EndTransaction(VcRcMode mode, ConditionList& conditions);
  static ExState SetProperty(const Dstring& property, const Dstring& signal, DataParcel& value,
                             ConditionList& conditions);
  static ExState OverWriteProperty(const Dstring& property, const Dstring& signal,
                                   DataParcel& value, ConditionList& conditions);
  static ExState GetProperty(const Dstring& property, const Dstring& signal, DataParcel& value,
                             ConditionList& conditions, int fromModule = 0);
  static ExState GetNewValueOfProperty(const Dstring& property, const Dstring& signal,
                                       DataParcel& value, ConditionList& conditions);
  static ExState ExistProperty(const Dstring& property, const Dstring& signal, int& exists,
                               ConditionList& conditions);
  static ExState SetAttribute(const Dstring& property, const Dstring& signal, Dstring& text,
                              ConditionList& conditions);
  static ExState GetAttribute(const Dstring& property, const Dstring& signal, Dstring& text,
                              ConditionList& conditions);
  static ExState SetSCPIstring(const Dstring& property, const Dstring& signal, Dstring& text,
                               ConditionList& conditions);
  static ExState GetSCPIstringsVC(Dstring& text, ConditionList& conditions);
  static ExState GetSCPIstringsRC(Dstring& text, ConditionList& conditions);
  // kind 0 high limit, 1 low limit, 2 high maximum, any other low maximum.
  static ExState GetPropertyLimit(const Dstring& property, const Dstring& signal, int kind,
                                  DataParcel& value, ConditionList& conditions);
  static ExState GetSystemInfo(int query, DataParcel& output, ConditionList& conditions);

  // Store and recall: the firmware properties of the categories in mask written into the
  // setting or set from it in the open transaction, and the whole system's reset state.
  static ExState StoreProperties(unsigned short mask, STSetting* setting,
                                 ConditionList& conditions);
  static ExState RecallProperties(unsigned short mask, STSetting* setting,
                                  ConditionList& conditions);
  static ExState ResetSystemProperties(ConditionList& conditions);

  // The command texts of the properties the last transaction changed (RC: with the
  // properties linked to them), joined by ";", read in a firmware transaction of their own.
  static ExState QuerySCPIstringsVC(Dstring& text, ConditionList& conditions);
  static ExState QuerySCPIstringsRC(Dstring& text, ConditionList& conditions);
  // The VC or RC answer of a set command: the firmware's texts of the last transaction when
  // the sub code lies in firstSub .. lastSub and the firmware has any, else the command's own
  // text (suffixes: the handle, then the command's suffix numbers).
  static ExState ChangedCommandText(RequestMode mode, int opCode, int subCode, int firstSub,
                                    int lastSub, DataParcel& suffixes, Dstring& text,
                                    ConditionList& conditions);
  // "a","b","c"; an empty list leaves out as it was.
  static void JoinQuotedList(const DstringList& names, Dstring& out);
  // The command text of op and sub code under the handle in item 0 of header, with the
  // header's remaining numbers as suffixes; KESS_ADM_INVALID_COMMAND when there is none.
  static ExState ConstructCommand(ParserClass* parser, int opCode, int subCode,
                                  DataParcel header, Dstring& out, ConditionList& conditions);
  // "CCMMKKK" gives clock group, module, connector; another length an empty parcel.
  static void SplitPinName(const Dstring& pin, DataParcel& numbers);
  // "name,kind,port,terminal" gives port kind, port and terminal numbers; another text
  // leaves the parcel as it was.
  static void SplitTerminalReference(const Dstring& text, DataParcel& numbers);

  // Channel combination ("CAC_MODE"): mode 1 or 2 couples the channel below a head pin,
  // mode 3 the three channels below it.
  static ExState CheckCacHeadPin(int& head, const Dstring& pin, int mode,
                                 ConditionList& conditions);
  static ExState ListCacPartnerPins(const Dstring& pin, int mode, DstringList& partners,
                                    ConditionList& conditions);
  // A pin leaving a combination gets its format, data mode and signal performance back.
  static ExState ResetCacPartner(const Dstring& pin, ConditionList& conditions);
  // Releases the partners of the pin's current mode; with a new mode, its partners take the
  // pin's "FORMat", "DATA_MODE" and "GAMUX".
  static ExState ApplyCacMode(const Dstring& pin, int newMode, ConditionList& conditions);
  static ExState SetOnCacPartners(const Dstring& property, const Dstring& pin, DataParcel value,
                                  ConditionList& conditions);
  // Partners of the new mode lose their port terminals.
  ExState ApplyCacTerminals(const Dstring& pin, int newMode, const Dstring& handle,
                            ConditionList& conditions);
  static ExState CheckPinBlocked(int& blocked, const Dstring& pin, Dstring& head,
                                 ConditionList& conditions);
  static ExState IsPinConnectable(int& connectable, const Dstring& pin,
                                  ConditionList& conditions);
  // Registers with every firmware property of the pin the commands that set it: under the
  // connector and, for a pin connected to a port terminal, under the terminal and the port
  // (portKind 0 data port, 1 pulse port; an empty port: not connected).
  ExState SetScpiStringsOfPin(const Dstring& handle, const Dstring& port, const Dstring& pin,
                              int portKind, int portNumber, int terminalNumber,
                              ConditionList& conditions);

private:
  DirtyFlagList* dirtyFlags_ = nullptr;
  // The firmware's system query 0, asked once per handler: 0 not yet, 1 zero, 2 non-zero.
  int systemKind_ = 0;
};
