// programload.h - sets a finished sequencer program on its module and writes its dump file
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class Dstring;
class FirmwareInterface;
class SequenceGeneration;

// Where a program goes: the pin (signal or system name) that carries the module's
// "SEQUENCE_COMPACT" property and the indexes that name its dump file.
struct ProgramTarget {
  const char* pin;
  int clockGroup;
  int module;
  int sequencer;
};

// Sets image as the compact sequence of the target within the session's open transaction; on
// failure the session's conditions are appended. Whatever the result, the generator then
// writes the dump file of the image as set (VYRKESSSEQFILE).
ExState LoadSequencerProgram(FirmwareInterface& firmware, unsigned short session,
                             const ProgramTarget& target, const Dstring& image,
                             const SequenceGeneration& generator, ConditionList& conditions);
