// compilerun.h - what one compile of the sequence keeps while it reads the texts
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "rigmodel/sequences/detectwords.h"
#include "rigmodel/sequences/portinfo.h"
#include "rigmodel/sequences/seqeventreader.h"
#include "rigmodel/sequences/seqeventtable.h"
#include "rigmodel/sequences/seqreact.h"
#include "sequencerules.h"

class KESS_DBInterface;
class STSegment;

// The type of a segment that the data module plays from its memory.
constexpr int kMemorySegment = 1;

// The compile's own data: the event table and its reading, the reactions of every block, the
// segments handed out by the settings database (all passed back when the run ends) and the
// counters of the whole text.
struct SequenceParser::CompileRun {
  explicit CompileRun(KESS_DBInterface* database) : database(database) {}
  ~CompileRun();
  CompileRun(const CompileRun&) = delete;
  CompileRun& operator=(const CompileRun&) = delete;

  KESS_DBInterface* database;
  std::vector<STSegment*> opened;
  SeqEventEntries events;
  SeqEventReading reading;
  SeqEventTable lines;
  std::vector<std::unique_ptr<React>> reactions;
  std::vector<PortInfo> ports;
  PrbsCache cache;
  unsigned measurementStarts = 0;
  bool branches = false;
  bool firstBlock = true;
};

// One port's entry of a block: the segment (null for a keyword) with its name, or the
// keyword, the fill and attach modes and the connectors it plays on.
struct SequenceParser::PortEntry {
  const PortInfo* port = nullptr;
  Dstring name;
  STSegment* segment = nullptr;
  Dstring keyword;
  int fill = 0;
  int attach = 0;
  std::vector<ConnectorAssignment> connectors;
};

// What small-segments mode decides for one block: whether it is expanded, whether a memory
// segment of a synchronised block asks for doubling, the distinct PRBS periods of its
// analyzer segments, and its length in vectors before and after the expansion.
struct SequenceParser::SmallSegmentBlock {
  bool expand = false;
  bool doubling = false;
  std::set<unsigned> periods;
  unsigned long long length = 0;
  unsigned long long expanded = 0;
};

// Strict kinds of the text format: a real number (not a whole one), a whole number (not a
// real one), and a text written in quotes (not an unquoted word).
bool SeqReal(const LispListElement& element, double& number);
// The version element: true for a real number; a whole number or a text gives false with
// its value (0 for a text) for the refusal.
bool SeqVersion(const LispListElement& element, double& version);
bool SeqWhole(const LispListElement& element, long& number);
bool SeqQuoted(const LispListElement& element);
bool HasLabel(const DstringList& names, const Dstring& name);
