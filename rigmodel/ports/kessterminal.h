// kessterminal.h - one terminal of a port: its pin, the pin's terminal text and its commands
#pragma once

#include "basetypes/dstring.h"
#include "rigmodel/kessadmtransactionhdlg.h"

class DataItem;

// A signal of a port of the device under test, connected to at most one module pin. It
// tells the firmware which terminal a pin serves through the pin's "TERMINAL" text
// ("name,list,port,terminal"), writes the port's properties to its pin and releases the pin
// again. It does not know its own numbers: callers pass the list index (0 data, 1 pulse),
// the port number and the terminal number.
class KessTerminal : public KessAdmTransActionHdlg {
public:
  KessTerminal(const Dstring& name, const Dstring& portType);

  ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override;
  ExState CheckItem(TransActionItem* item, ConditionList& conditions) override;
  ExState SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                     ConditionList& conditions) override;
  ExState QueryCommand(int, int, DataParcel&, DataParcel&, DataParcel&,
                       ConditionList&) override {
    return 0;
  }

  // Whether the terminal is connected and its pin has the property of the sub code (0 to
  // 209: a property or its attribute).
  ExState HasProperty(int subCode, int& has, ConditionList& conditions) const;
  ExState AssignPin(const Dstring& handle, const Dstring& pin, int listIndex, int port,
                    int terminal, ConditionList& conditions);
  ExState ConnectPin(const Dstring& handle, const Dstring& pin, int listIndex, int port,
                     int terminal, ConditionList& conditions);
  static ExState ClearPinAssignment(const Dstring& handle, const Dstring& pin,
                                    ConditionList& conditions);
  static ExState DisconnectPin(const Dstring& handle, const Dstring& pin,
                               ConditionList& conditions);
  // Clears the pin's "TERMINAL" text and its command texts without releasing the pin.
  static ExState UnassignPin(const Dstring& handle, const Dstring& pin,
                             ConditionList& conditions) {
    return ClearPinAssignment(handle, pin, conditions);
  }
  ExState Disconnect(const Dstring& handle, ConditionList& conditions) {
    return DisconnectPin(handle, pin_, conditions);
  }
  ExState RenameAssignment(const Dstring& handle, const Dstring& newName, int listIndex,
                           int port, int terminal, ConditionList& conditions);
  ExState RefreshScpiStrings(const Dstring& handle, int listIndex, int port, int terminal,
                             ConditionList& conditions);
  // Back to the free state: format, data mode and signal performance of the pin and of
  // its channel-combination partners.
  static ExState ReleasePin(const Dstring& pin, ConditionList& conditions);
  static ExState ResetPinFormat(const Dstring& pin, int listIndex, ConditionList& conditions);
  // The product text ("PRODNO") of the module behind the terminal's pin.
  ExState ReadModuleId(Dstring& text, ConditionList& conditions) const;
  // The pin's measurement type: the first item of its "MEAS_TYPE".
  ExState ReadMeasType(DataItem& type, ConditionList& conditions) const;
  // Whether the pin has a "TERMINAL" property, that is whether a terminal may use it.
  static ExState PinHasTerminalProperty(const Dstring& pin, int& has, ConditionList& conditions);
  // Compared bits and errors of the pin in receive mode ECO ("%1.13e" each; 0 unconnected).
  ExState ReadErrorCounts(Dstring& first, Dstring& second, ConditionList& conditions) const;
  ExState ResetErrorCounts(ConditionList& conditions) const;
  ExState ReadErrorFlag(unsigned long& flag, ConditionList& conditions) const;

  const Dstring& GetName() const { return name_; }
  void SetName(const Dstring& name) { name_ = name; }
  const Dstring& GetPortType() const { return portType_; }
  const Dstring& GetPin() const { return pin_; }
  void SetPin(const Dstring& pin) { pin_ = pin; }
  unsigned long GetUid() const { return uid_; }
  void SetUid(unsigned long uid) { uid_ = uid; }
  unsigned long GetInvolved() const { return involved_; }

private:
  Dstring name_;
  Dstring portType_;
  Dstring pin_;
  unsigned long uid_;
  unsigned long involved_ = 0;
};

// "name,list,port,terminal": the text of a pin's "TERMINAL" property.
Dstring TerminalAssignmentText(const Dstring& name, int listIndex, int port, int terminal);
