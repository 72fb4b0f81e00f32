// calltable.cpp - the rows of the C API's instrument calls: one row per exported function
#include "calltable.h"

#include <algorithm>

namespace rigapi {

namespace {

using A = Arg;
using R = Answer;
constexpr Scope kMeta = Scope::Meta;
constexpr Scope kSystem = Scope::System;

// Sorted by function name. Later calls of the API add their rows here.
constexpr CallRow kRows[] = {
    {"qx38655_PllState_Q", kSystem, ":SGEN:GLOB:PLL:STAT?", {}, 0, R::Text},
    {"qx38655_analyzerErrorCountMode", kSystem, ":SGEN:GLOB:CONF {0}", {A::Word}, 1, R::None},
    {"qx38655_analyzerMode_Q", kSystem, ":SGEN:GLOB:CONF?", {}, 0, R::Unquoted},
    {"qx38655_call_Q", kSystem, "{0}", {A::Query}, 1, R::Text},
    {"qx38655_lock", kSystem, ":SYST:CLI:LOCK", {}, 0, R::None},
    {"qx38655_nrOfPorts_Q", kSystem, ":SGEN:{0}:NUMB?", {A::Group}, 1, R::Integer},
    {"qx38655_nrOfTerminals_Q", kSystem, ":SGEN:{0}{1}:TERM:NUMB?", {A::Group, A::Integer}, 2,
     R::Integer},
    {"qx38655_objectList_Q", kSystem, ":MMEM:LIST? {0}", {A::Text}, 1, R::Text},
    {"qx38655_segmentClose", kSystem, ":EDIT:SEGM{0}:CLOS", {A::Integer}, 1, R::None},
    {"qx38655_segmentCreate", kSystem, ":EDIT:SEGM:CRE? {0},{1}", {A::Text, A::Word}, 2,
     R::Integer},
    {"qx38655_segmentDataWrite", kSystem, ":EDIT:SEGM{0}:PATT:DATA {1},{2},{3},{4},{5}",
     {A::Integer, A::Integer, A::Integer, A::Integer, A::Integer, A::Text}, 6, R::None},
    {"qx38655_segmentData_Q", kSystem, ":EDIT:SEGM{0}:PATT:DATA? {1},{2},{3},{4},HEX",
     {A::Integer, A::Integer, A::Integer, A::Integer, A::Integer}, 5, R::Unquoted},
    {"qx38655_segmentDelete", kSystem, ":EDIT:SEGM:DEL {0}", {A::Text}, 1, R::None},
    {"qx38655_segmentExists_Q", kSystem, ":EDIT:SEGM:EXIS? {0}", {A::Text}, 1, R::Text},
    {"qx38655_segmentInfo2_Q", kSystem, ":EDIT:SEGM{0}:PATT:WIDT?", {A::Integer}, 1, R::Integer},
    {"qx38655_segmentInfo_Q", kSystem, ":EDIT:SEGM{0}:PATT:COD?", {A::Integer}, 1, R::Unquoted},
    {"qx38655_segmentInsert", kSystem, ":EDIT:SEGM{0}:PATT:MOD:INS {1},{2},{3},{4}",
     {A::Integer, A::Integer, A::Word, A::Word, A::Integer}, 5, R::None},
    {"qx38655_segmentLength_Q", kSystem, ":EDIT:SEGM{0}:PATT:LENG?", {A::Integer}, 1, R::Integer},
    // The replace flag has no counterpart in the instrument: a load always replaces.
    {"qx38655_segmentLoadFromBuffer", kSystem, ":MMEM:SEGM:LOAD {0},{2}",
     {A::Expression, A::Word, A::Text}, 3, R::None},
    {"qx38655_segmentLoadFromFile", kSystem, ":MMEM:SEGM:LOAD {0},{2}", {A::Text, A::Word, A::Text},
     3, R::None},
    {"qx38655_segmentOpen", kSystem, ":EDIT:SEGM:OPEN? {0}", {A::Text}, 1, R::Integer},
    {"qx38655_segmentSave", kSystem, ":EDIT:SEGM{0}:SAVE", {A::Integer}, 1, R::None},
    {"qx38655_segmentSetText", kSystem, ":EDIT:SEGM{0}:PATT:COD {1}", {A::Integer, A::Text}, 2,
     R::None},
    {"qx38655_sequence", kSystem, ":SGEN:GLOB:SEQ {0}", {A::Expression}, 1, R::None},
    {"qx38655_sequenceForce", kSystem, ":SGEN:GLOB:SEQ:FORC", {}, 0, R::None},
    {"qx38655_sequence_Q", kSystem, ":SGEN:GLOB:SEQ?", {}, 0, R::Text},
    {"qx38655_settingCurrentName_Q", kSystem, ":MMEM:SETT:NAME?", {}, 0, R::Unquoted},
    {"qx38655_settingLoad", kSystem, ":MMEM:SETT:LOAD {0}", {A::Text}, 1, R::None},
    {"qx38655_settingSave", kSystem, ":MMEM:SETT:SAVE {0}", {A::Text}, 1, R::None},
    {"qx38655_syncAvailable_Q", kSystem, ":SGEN:GLOB:SYNC:AVA?", {}, 0, R::Text},
    {"qx38655_syncMode", kSystem, ":SGEN:GLOB:SYNC:SMOD {0}", {A::Word}, 1, R::None},
    // The instrument has no switch that enables the synchronisation mode, and no two levels of
    // it: its one BER threshold lies from 1E-9 to 1E-4, below the first level's 0.01.
    {"qx38655_syncModeEnable", kSystem, nullptr, {A::Word}, 1, R::None},
    {"qx38655_syncModeLevelA", kSystem, nullptr, {A::Real}, 1, R::None},
    {"qx38655_syncModeLevelB", kSystem, nullptr, {A::Real}, 1, R::None},
    {"qx38655_sysPortNameList_Q", kSystem, ":SGEN:{0}:LIST?", {A::Group}, 1, R::Text},
    {"qx38655_sysPortTerminalList_Q", kSystem, ":SGEN:{0}{1}:TERM:LIST?", {A::Group, A::Integer}, 2,
     R::Text},
    {"qx38655_sysPortType_Q", kSystem, ":SGEN:{0}{1}:TYPE?", {A::Group, A::Integer}, 2,
     R::Unquoted},
    {"qx38655_sysTerminalNameList_Q", kSystem, ":SGEN:{0}{1}:TERM:LIST?", {A::Group, A::Integer}, 2,
     R::Text},
    {"qx38655_systemExpandedState_Q", kSystem, ":SGEN:GLOB:SYST:STAT?", {}, 0, R::Text},
    {"qx38655_systemList_Q", kMeta, ":INST:RES:LIST? \"KESS\"", {}, 0, R::Text},
    {"qx38655_systemStart", kSystem, ":SGEN:GLOB:INIT:CONT ON", {}, 0, R::None},
    {"qx38655_systemStop", kSystem, ":SGEN:GLOB:INIT:CONT OFF", {}, 0, R::None},
    {"qx38655_systemSwitch", kSystem, ":SGEN:GLOB:CONN {0}", {A::Word}, 1, R::None},
    {"qx38655_terminalInputActualDelay_Q", kSystem, ":SGEN:PDAT{0}:TERM{1}:INP:SYNC:POFF?",
     {A::Integer, A::Integer}, 2, R::Real},
    {"qx38655_terminalInputState", kSystem, ":SGEN:PDAT{0}:TERM{1}:INP {2}",
     {A::Integer, A::Integer, A::Word}, 3, R::None},
    {"qx38655_terminalInputSweepDelay", kSystem, ":SGEN:PDAT{0}:TERM{1}:PULS:DEL:SWE {2}",
     {A::Integer, A::Integer, A::Real}, 3, R::None},
    {"qx38655_terminalName_Q", kSystem, ":SGEN:{0}{1}:TERM{2}:NAME?",
     {A::Group, A::Integer, A::Integer}, 3, R::Unquoted},
    {"qx38655_terminalOutputState", kSystem, ":SGEN:{0}{1}:TERM{2}:OUTP {3}",
     {A::Group, A::Integer, A::Integer, A::Word}, 4, R::None},
    // The sampling edge is given in cycles and a delay together; the instrument has no such pair.
    {"qx38655_terminalSamplEdgeCycles", kSystem, nullptr, {A::Integer, A::Integer, A::Real, A::Real},
     4, R::None},
    {"qx38655_unlock", kSystem, ":SYST:CLI:UNL", {}, 0, R::None},
};

constexpr bool Sorted() {
  for (std::size_t i = 1; i < std::size(kRows); ++i)
    if (!(std::string_view(kRows[i - 1].function) < std::string_view(kRows[i].function)))
      return false;
  return true;
}
static_assert(Sorted(), "the call rows are sorted by function name");

}  // namespace

const CallRow* FindRow(std::string_view function) {
  const auto found = std::lower_bound(
      std::begin(kRows), std::end(kRows), function,
      [](const CallRow& row, std::string_view name) { return std::string_view(row.function) < name; });
  return found != std::end(kRows) && found->function == function ? found : nullptr;
}

}  // namespace rigapi
