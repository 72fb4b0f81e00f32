// kessschemegeneral.h - the port-scheme handler: object numbers, ports and terminal connections
#pragma once

#include <memory>
#include <vector>

#include "basetypes/dstring.h"
#include "rigmodel/kessadmtransactionhdlg.h"

class ChanList;
class KessPort;

// The handler of the port and terminal commands (op codes 1 to 4): the data and pulse ports
// of the device under test, each with its terminals connected to module pins. It runs the
// structural commands (append and delete ports, connect terminals) and the list queries
// itself and hands every other command to the port of its suffix. The other handlers take
// unique object numbers from it and have it drop a terminal's pin when a channel combination
// claims the pin.
class KessSchemeGeneral : public KessAdmTransActionHdlg {
public:
  KessSchemeGeneral();
  ~KessSchemeGeneral() override;

  ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override;
  ExState CheckItem(TransActionItem* item, ConditionList& conditions) override;
  ExState SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                     ConditionList& conditions) override;
  ExState QueryCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                       DataParcel& output, ConditionList& conditions) override;
  // Every pin's "TERMINAL" emptied with only its connector commands registered; no ports.
  ExState RegisterScpiStrings(const Dstring& handle, ConditionList& conditions) override;
  // The scheme under the setting's root item "Ports", and back; a recall replaces the whole
  // scheme, or changes nothing when the stored scheme is malformed.
  ExState StoreToSetting(STSetting* setting, ConditionList& conditions) override;
  ExState RecallFromSetting(const Dstring& handle, STSetting* setting,
                            ConditionList& conditions) override;
  // VC and RC answers; SR answers nothing.
  ExState AnswerRequest(RequestMode mode, int opCode, int subCode, DataParcel& suffixes,
                        Dstring& text, ConditionList& conditions) override;

  // The counter, which then advances by one; it starts at 100.
  int NextUid();
  // The terminal of the port keeps no pin: listIndex 0 data ports, 1 pulse ports (above 1
  // nothing happens).
  virtual ExState ClearTerminalPin(int listIndex, int portNumber, int terminalNumber,
                                   ConditionList& conditions);

  // What the default port setups and the use-case switches of the instrument application
  // use. Port kinds 1 and 3 are data ports, 2 and 4 pulse ports; list index 0 the data
  // ports, 1 the pulse ports; ports and terminals count from 1.
  // Appends a port with the terminals "T1" to "T<terminals>" at the end of its list.
  virtual ExState AppendPort(int kind, const Dstring& type, const Dstring& name,
                             unsigned terminals, int species, ConditionList& conditions);
  virtual unsigned GetPortCount(int listIndex) const;
  // Connects a terminal of a port to a pin after the scheme's checks.
  virtual ExState ConnectTerminal(int listIndex, unsigned port, const Dstring& handle,
                                  const Dstring& pin, unsigned terminal,
                                  ConditionList& conditions);
  // Records the pins, in order, as the pins of consecutive terminals from the port and
  // terminal on, going on with the following ports.
  virtual ExState RecordPinList(const ChanList& pins, int listIndex, unsigned port,
                                unsigned firstTerminal, ConditionList& conditions);
  // Destroys every port of both lists.
  virtual ExState DeleteAllPorts(ConditionList& conditions);
  // Deskew measures with the data ports put aside: with `install` set, the only data port
  // is "P_DSKEW" ("INPUT_PORT") whose terminal "T_DSKEW" holds the pin in the model. The end
  // destroys that port and puts the data ports back. A second start replaces the temporary
  // port and keeps the ports put aside first; an end without a start changes nothing.
  ExState StartDeskewScheme(const Dstring& pin, int install, ConditionList& conditions);
  ExState EndDeskewScheme(ConditionList& conditions);
  bool IsDeskewSchemeInstalled() const { return deskewInstalled_; }
  // The multiplexing mode word (the use case of the port architecture): 1 after the
  // multiplexer use case, 2 after the demultiplexer use case, else 0. While it is not 0
  // data port 1 is frozen.
  int GetMuxMode() const { return muxMode_; }
  void SetMuxMode(int mode) { muxMode_ = mode; }
  // Whether modules that need a special clock are checked; 1 at start.
  int GetSpecialClock() const { return specialClock_; }
  void SetSpecialClock(int flag) { specialClock_ = flag; }

  // The port of a 1-based number in list 0 (data) or 1 (pulse); null outside.
  KessPort* PortAt(int listIndex, unsigned long number) const;
  // The pin id of every terminal of data port `port` (empty for unconnected terminals).
  ExState GetPortBySuffix(unsigned long port, DstringList& pins, ConditionList& conditions);
  // The numbers of the data ports of type "OUTPUT_PORT" or "INPUT_PORT", in order.
  void ListOutputDataPorts(DstringList& numbers) const;
  void ListInputDataPorts(DstringList& numbers) const;
  unsigned TotalTerminalCount() const;
  // Error counts of data port `port` when it is an output port (nothing otherwise), and
  // whether any output data port saw an error.
  ExState FetchDataPortErrorCounts(unsigned long port, DataParcel& input, Dstring& answer,
                                   int otherModes, ConditionList& conditions);
  ExState AnyDataPortError(unsigned long& flag, ConditionList& conditions);
  // The analyzer pin whose receive mode the error counts follow: the sequence parser's, or
  // without one the first connector with a receive recorder; empty when there is none.
  Dstring ReferenceAnalyzerPin(ConditionList& conditions);
  // The terminals that the appends queued before `upTo` in the open message add: to the one
  // port, or with no port to the whole scheme.
  unsigned QueuedTerminalGrowth(const TransActionItem* upTo,
                                const KessPort* port = nullptr) const;

private:
  using PortList = std::vector<std::unique_ptr<KessPort>>;
  ExState QueueSchemeItem(int opCode, int subCode, DataParcel& input, DataParcel& side,
                          ConditionList& conditions);
  ExState ExecuteAppend(const TransActionItem* item, ConditionList& conditions);
  ExState ExecuteDelete(const TransActionItem* item, ConditionList& conditions);
  ExState CheckDelete(TransActionItem* item, ConditionList& conditions);
  ExState ExecuteConnect(TransActionItem* item, ConditionList& conditions);
  ExState CheckConnect(TransActionItem* item, ConditionList& conditions);
  ExState AnswerSchemeQuery(int opCode, int subCode, DataParcel& input, DataParcel& side,
                            DataParcel& output, ConditionList& conditions);
  ExState AnswerConnectionQuery(int opCode, int subCode, DataParcel& input, DataParcel& side,
                                DataParcel& output, ConditionList& conditions);
  void ListDataPortsOfType(const char* type, DstringList& numbers) const;
  // The receive recorder mode of every analyzer input (sub codes 256 to 260) and its query.
  ExState ExecuteRecorder(TransActionItem* item, ConditionList& conditions);
  ExState DefaultCaptureDepth(unsigned long& depth, ConditionList& conditions);
  ExState FindRecorder(bool& found, DataParcel (&values)[4], ConditionList& conditions);
  ExState QueryRecorder(DataParcel& output, ConditionList& conditions);
  ExState AnswerErrorCountQuery(int subCode, DataParcel& input, DataParcel& side,
                                DataParcel& output, ConditionList& conditions);

  PortList ports_[2];
  PortList savedDataPorts_;
  bool deskewInstalled_ = false;
  int nextUid_ = 100;
  int muxMode_ = 0;
  int specialClock_ = 1;
  // The analyzer input that answers the recorder query: empty until found, then its pin id,
  // or "NO_ANANYZER_FOUND".
  Dstring analyzerPin_;
  int fixedCaptureDepth_ = 0;  // no command sets it
};
