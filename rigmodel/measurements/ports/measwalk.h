// measwalk.h - helpers of the measurement port walks: suffix parcels, conditions, the walk
#pragma once

#include <initializer_list>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/exstate.h"

class ApplicationAccess;
class ConditionList;
class PortList;

// [system, numbers...]
DataParcel Suffixes(const Dstring& system, std::initializer_list<unsigned long> numbers);

// The text in item 0, empty when there is none.
Dstring TextOf(const DataParcel& answer);
// The number in item `index` whatever its numeric kind, 0 when there is none.
double NumberIn(const DataParcel& answer, unsigned long index = 0);

// One query of the terminal {system, port, terminal} through the access; the answer replaces
// `answer`'s items.
ExState AskTerminal(ApplicationAccess& access, int query, const Dstring& system,
                    unsigned long port, unsigned long terminal, DataParcel& answer,
                    ConditionList& conditions);

// Whether port i is an output port.
bool IsOutputPort(const PortList& list, unsigned long port);

// The standard walk: every connected, involved terminal j of every output port i, while the
// worst state stays below 2; the counts' and involvement queries' states count. visit(i, j)
// gives the terminal's state; it sets `stop` to end the walk early.
template <typename Visit>
ExState WalkInvolvedOutputTerms(const PortList& list, ConditionList& conditions, Visit visit);

#include "measurements/ports/measwalk.inl"
