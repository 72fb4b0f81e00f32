// kessport.h - a port of the device under test: its terminals and the port commands
#pragma once

#include <memory>
#include <vector>

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "rigmodel/kessadmtransactionhdlg.h"

class DstringList;
class KessTerminal;

// A named, ordered group of terminals. Port property commands fan out to the terminals whose
// pins have the property and their answers merge into one; terminal commands go to the
// terminal of their suffix; the structural commands (terminal append, delete, move,
// disconnect all, rename, identifier) change the list. Terminal suffixes count from 1.
class KessPort : public KessAdmTransActionHdlg {
public:
  KessPort(const Dstring& name, const Dstring& type, int number, int species);
  ~KessPort() override;

  ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override;
  ExState CheckItem(TransActionItem* item, ConditionList& conditions) override;
  ExState SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                     ConditionList& conditions) override;
  ExState QueryCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                       DataParcel& output, ConditionList& conditions) override;
  ExState AnswerRequest(RequestMode mode, int opCode, int subCode, DataParcel& suffixes,
                        Dstring& text, ConditionList& conditions) override;

  const Dstring& GetName() const { return name_; }
  const Dstring& GetType() const { return type_; }
  int GetSpecies() const { return species_; }
  unsigned long GetUid() const { return uid_; }
  void SetUid(unsigned long uid) { uid_ = uid; }
  unsigned GetTerminalCount() const { return static_cast<unsigned>(terminals_.size()); }
  // The terminal of a suffix; null for 0 or above the count.
  KessTerminal* TerminalAt(unsigned long suffix) const;

  // Above the count: appended; 1 to count: it takes that suffix; 0: first.
  ExState InsertTerminal(const Dstring& name, unsigned long position);
  ExState RemoveTerminal(unsigned long suffix, ConditionList& conditions);
  ExState MoveTerminal(unsigned long suffix, long offset, const Dstring& handle, int listIndex,
                       int port, int noRefresh, ConditionList& conditions);
  ExState ReorderTerminals(unsigned count, const unsigned long* order, const Dstring& handle,
                           int listIndex, int port, int noRefresh, ConditionList& conditions);
  ExState SortTerminalsByPin(const Dstring& handle, int listIndex, int port,
                             ConditionList& conditions);
  unsigned FindFirstUnconnectedTerminal() const;
  void GetTerminalNames(DstringList& names) const;
  // The pin id of a terminal; KESS_INVALID_TERM_SUFFIX for a bad suffix.
  ExState GetTerminalPin(unsigned long suffix, Dstring& pin, ConditionList& conditions) const;
  ExState SetTerminalPin(unsigned long suffix, const Dstring& pin, ConditionList& conditions);
  // A terminal's name, identifier and involvement in the model; a bad suffix is refused with
  // KESS_INVALID_TERM_SUFFIX, except by GetTerminalInvolved, which takes a valid one.
  ExState GetTerminalName(unsigned long suffix, Dstring& name, ConditionList& conditions) const;
  ExState SetTerminalName(unsigned long suffix, const Dstring& name, ConditionList& conditions);
  ExState GetTerminalUid(unsigned long suffix, DataItem& uid, ConditionList& conditions) const;
  ExState SetTerminalUid(unsigned long suffix, unsigned long uid, ConditionList& conditions);
  unsigned long GetTerminalInvolved(unsigned long suffix) const;
  // The product text and the measurement type of the module behind a terminal's pin.
  ExState GetTerminalModuleId(unsigned long suffix, Dstring& product,
                              ConditionList& conditions) const;
  ExState GetTerminalMeasType(unsigned long suffix, DataItem& type,
                              ConditionList& conditions) const;
  // Whether the pin can take a terminal: it has the firmware property "TERMINAL".
  ExState PinAcceptsTerminal(unsigned long suffix, const Dstring& pin, int& accepts,
                             ConditionList& conditions) const;
  ExState FindTerminalByUid(unsigned long uid, DataItem& suffix, ConditionList& conditions) const;
  ExState ConnectTerminal(const Dstring& handle, const Dstring& pin, int listIndex, int port,
                          unsigned long suffix, ConditionList& conditions);
  // The pin's terminal text (with its connector-type check) and command texts, and on a data
  // port the port's multiplexer value, without releasing the pin first: the recall's connect.
  ExState AssignTerminalPin(const Dstring& handle, const Dstring& pin, int listIndex, int port,
                            unsigned long suffix, ConditionList& conditions);
  // Releases the pin and clears its terminal text; UnassignTerminalPin only clears the text.
  ExState DisconnectTerminalPin(unsigned long suffix, const Dstring& handle, const Dstring& pin,
                                ConditionList& conditions);
  ExState UnassignTerminalPin(unsigned long suffix, const Dstring& handle, const Dstring& pin,
                              ConditionList& conditions);
  ExState DisconnectAllTerminals(const Dstring& handle, ConditionList& conditions);
  ExState RefreshTerminals(const Dstring& handle, int listIndex, int port,
                           ConditionList& conditions);
  // Whether any terminal is the handler of an item queued in the current context.
  int HasQueuedTerminal() const;
  ExState ReadTerminalProperty(unsigned long suffix, DataParcel& input, int subCode,
                               DataParcel& output, ConditionList& conditions) const;
  // Every pin of a data port takes the multiplexer value of the port's first connected pin.
  ExState SyncPortMux(const Dstring& pin, ConditionList& conditions);
  void ResetMuxCache() { muxCache_ = DataItem(0.0f); }

  // Error counts of the terminals, "%1.13e" texts: compared bits and errors per selected
  // terminal, or their sums for PSUM; input: empty, PSUM or a channel list of terminal numbers.
  // otherModes: receive modes other than ECO, CAPT and WAV count all failures.
  ExState FetchErrorCounts(DataParcel& input, Dstring& answer, int otherModes,
                           ConditionList& conditions);
  ExState FetchTerminalErrorCounts(unsigned long suffix, Dstring& answer,
                                   ConditionList& conditions);
  ExState ResetErrorCounts(DataParcel& input, ConditionList& conditions);
  // The flag is left alone for a port without terminals.
  ExState AnyTerminalError(unsigned long& flag, ConditionList& conditions);
  ExState FetchTerminalErrorFlag(unsigned long suffix, unsigned long& flag,
                                 ConditionList& conditions);

private:
  ExState FanOutSet(int opCode, int subCode, DataParcel& input, DataParcel& side,
                    ConditionList& conditions);
  ExState MergedQuery(int subCode, DataParcel& input, DataParcel& output,
                      ConditionList& conditions);
  ExState CheckDualFrontEnd(int& allowed, const Dstring& pin, int listIndex, int port,
                            ConditionList& conditions);
  ExState CheckAppendLimits(const TransActionItem* item, ConditionList& conditions) const;
  // The pins of the terminals a channel list names, in its order.
  ExState SelectTerminals(const DataParcel& input, std::vector<Dstring>& pins,
                          ConditionList& conditions) const;

  Dstring name_;
  int number_;
  Dstring type_;
  int species_;
  unsigned long uid_;
  std::vector<std::unique_ptr<KessTerminal>> terminals_;
  DataItem muxCache_;
};

class KessDataPort : public KessPort {
public:
  using KessPort::KessPort;
};

class KessPulsePort : public KessPort {
public:
  using KessPort::KessPort;
};
