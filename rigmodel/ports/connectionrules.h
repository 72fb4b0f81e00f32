// connectionrules.h - the checks that decide whether pins may be connected to port terminals
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class KessPort;
class KessSchemeGeneral;

using PinIds = std::vector<Dstring>;

// The pins of a channel-list expression, in order; the parser's state.
ExState ParsePinExpression(const Dstring& expression, PinIds& pins, ConditionList& conditions);
// The two lock rules of the port architecture for a connection to a port of the class.
ExState CheckConnectionLocks(const KessSchemeGeneral& scheme, int portClass, unsigned long port,
                             const PinIds& pins, ConditionList& conditions);
// Whether the pins may fill the terminals from `terminal` of port `port` on.
ExState CheckConnection(const KessSchemeGeneral& scheme, int portClass, unsigned long port,
                        unsigned long terminal, const Dstring& expression, int& accepted,
                        ConditionList& conditions);
// Whether one pin may join port `port`, or a port yet to be appended.
ExState CheckSinglePinConnection(const KessSchemeGeneral& scheme, int portClass,
                                 unsigned long port, const Dstring& expression, int& accepted,
                                 ConditionList& conditions);
