// clockprogram.h - test helper: drives the clock-module generator as the module info does
#pragma once

#include <gtest/gtest.h>

#include "basetypes/conditionlist.h"
#include "rigmodel/sequences/r2350bsequencegeneration.h"
#include "rigmodel/sequences/seqeventtable.h"

// A clock-module generator with its event table; blocks are added with their links.
class ClockProgram : public ::testing::Test {
protected:
  // Each event's number equals its index in the table, 0 to 10. The generator is reset before its
  // sequence is begun, so a test can add blocks straight away.
  ClockProgram() {
    for (int i = 0; i < 11; ++i) events[i].number = i;
    gen.Reset();
    gen.BeginSequence();
  }

  static ClockBlockSettings Block(const char* name, int number, uint32_t length,
                                  int instruction = 0) {
    ClockBlockSettings b;
    b.name = name;
    b.number = number;
    b.length = length;
    b.instruction = instruction;
    return b;
  }
  // The three calls must keep this order, because the link refers to the block just added. Without
  // a label, an empty one is passed on.
  void Add(const ClockBlockSettings& block, const char* label = "") {
    gen.BeginBlock();
    gen.AddBlock(block);
    gen.LinkBlock(label);
  }
  void Activate(int event, const char* name) {
    events[event].name = name;
    events[event].active = 1;
  }
  // The code table is built from the same end instruction that goes into the settings, so the two
  // agree. It is a member because the settings hold only its address, as they do for the events
  // and the lines. Conditions from several calls gather in the same list.
  ExState Finish(int endBlock, int endInstruction, int abort = 0, int errorLine = 0) {
    codes = MakeInstructionCodeTable(endInstruction);
    ClockFinishSettings settings;
    settings.endBlock = endBlock;
    settings.events = &events;
    settings.lines = &lines;
    settings.errorLineFlag = errorLine;
    settings.endInstruction = endInstruction;
    settings.endDelay = 5;
    settings.codes = &codes;
    settings.abort = abort;
    return gen.Finish(settings, conditions);
  }
  // The transitions of a state as "target:care/pattern" texts.
  std::vector<std::string> Edges(int state) const {
    std::vector<std::string> edges;
    for (const auto& t : gen.State(state).transitions) {
      // A transition to state 3 with care and pattern 0x80 reads "3:80/80". The longest text, a
      // signed number and two words of eight hex digits, takes 30 characters with its terminator,
      // so 48 is enough.
      char text[48];
      std::snprintf(text, sizeof text, "%d:%02x/%02x", t->target->number, t->condition.care,
                    t->condition.pattern);
      edges.push_back(text);
    }
    return edges;
  }

  R2350bSequenceGeneration gen;
  SeqEventEntries events;
  SeqEventTable lines;
  std::vector<unsigned> codes;
  ConditionList conditions;
};
