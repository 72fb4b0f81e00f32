// portcodes.h - sub codes, port classes and shared rules of the port and terminal commands
#pragma once

#include <initializer_list>

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "basetypes/exstate.h"
#include "sessions/instrument/propertyvalues.h"

class ConditionList;

// Property sub codes 0 to 104 and their attributes 105 to 209.
constexpr int kLastPropertySub = 104;
constexpr int kFirstAttributeSub = 105;
constexpr int kLastAttributeSub = 209;

// Terminal commands (op codes 3 and 4).
constexpr int kTerminalRename = 211;
constexpr int kTerminalRemove = 212;
constexpr int kTerminalUid = 214;
constexpr int kTerminalInvolved = 215;

// Port commands (op codes 1 and 2) that a port queues for itself.
constexpr int kPortRename = 218;
constexpr int kPortUid = 219;
constexpr int kTerminalAppend = 246;
constexpr int kTerminalDelete = 247;
constexpr int kPortDisconnectAll = 248;
constexpr int kTerminalMove = 249;

// The limits of one port and of the whole scheme.
constexpr unsigned kMaxTerminals = 256;

inline constexpr const char* kInputPort = "INPUT_PORT";
inline constexpr const char* kOutputPort = "OUTPUT_PORT";

// Classes 1 and 3 use the data-port list (0), 2 and 4 the pulse-port list (1).
inline int ListIndexOfClass(int portClass) { return (portClass - 1) % 2; }


// Whether command argument `index` was an enumeration word: the parser tags argument 0 with
// one format letter per argument, "C" for a word.
inline bool IsWordArgument(const DataParcel& arguments, unsigned long index) {
  Dstring letters;
  if (arguments.length() == 0 || arguments[0].GetTag(letters) != 0) return false;
  return index < letters.length() && letters.c_str()[index] == 'C';
}

// Connector type 2 (generator output) serves an input port, 1 (analyzer input) an output port.
bool ConnectorSuitsPortType(unsigned long connectorType, const Dstring& portType);
// While the use case of the port architecture is not FREE, data port 1 is frozen.
bool ArchitectureLocked(int portClass, unsigned long port);
// Appends the token's condition with the texts as arguments and gives 2.
ExState RefuseWith(ConditionList& conditions, const char* token,
                   std::initializer_list<Dstring> arguments);
