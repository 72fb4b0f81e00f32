// sequencegeneration.h - base of the sequencer program generators: states, blocks, image dumps
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"
#include "rigmodel/sequences/seqstate.h"

class ConditionList;
struct React;

// One translated block: its name and number, a copy of the transition that enters it (used by
// jumps to it) and the reactions the sequence gives it (shared with the parser).
struct BlockItem {
  Dstring name;
  int number = 0;
  std::unique_ptr<SeqTransition> entry;
  std::vector<const React*> reactions;
};

// A generator builds one module's sequencer program as states numbered in creation order and
// turns it into a program image (header, blocks of serialised states, optional symbols).
// The module info that owns it loads the image and then calls DumpToFile, which writes the
// annotated dump when the environment variable VYRKESSSEQFILE names a file prefix.
class SequenceGeneration {
public:
  SequenceGeneration();
  virtual ~SequenceGeneration();
  SequenceGeneration(const SequenceGeneration&) = delete;
  SequenceGeneration& operator=(const SequenceGeneration&) = delete;

  // Every state's debug dump, each followed by an empty line.
  virtual void DumpInputConditions(std::string& out) const;
  // The image as annotated text.
  virtual void DumpProgram(std::string& out, const Dstring& image) const;

  static const char* TwoWordHeader() { return "87654321"; }
  static const char* FourWordHeader() { return "87654322"; }

  // Writes "<prefix>_<group+1>_<module+1>_<sequencer+1>.txt" when VYRKESSSEQFILE is set.
  void DumpToFile(int clockGroup, int module, int sequencer, const Dstring& image) const;

  int StateCount() const { return stateCounter_; }
  const SeqState& State(int number) const { return *states_[number]; }
  const BlockItem* FindBlock(const Dstring& name) const;
  const TransitionList& SetAside() const { return setAside_; }

protected:
  SeqState* NewState(int block, const OutputPattern& output, int end,
                     const InputCondition& condition, int role, int extra);
  // Forgets the program: states, blocks and set-aside transitions.
  void ClearProgram();
  BlockItem& AddBlockItem(const Dstring& name, int number, const SeqTransition& entry,
                          const std::vector<const React*>& reactions);
  void SetAsideTransition(std::unique_ptr<SeqTransition> transition);
  // Moves the transitions of state for which take is true to the set-aside list.
  template <typename Predicate>
  void SetAsideWhere(SeqState& state, Predicate take) {
    TransitionList kept;
    for (auto& t : state.transitions)
      if (take(*t))
        setAside_.push_back(std::move(t));
      else
        kept.push_back(std::move(t));
    state.transitions = std::move(kept);
  }
  // SEQ_STATES_EXHAUSTED (state count, limit) and 2.
  ExState RefuseStates(int limit, ConditionList& conditions) const;

  static void AppendBlockName(Dstring& image, const char* name);
  // Name, state count and the serialised states.
  static void AppendImageBlock(Dstring& image, const char* name,
                               const std::vector<const SeqState*>& states);
  std::vector<const SeqState*> StatePointers() const;

  int stateCounter_ = 0;
  std::vector<std::unique_ptr<SeqState>> states_;
  std::vector<std::unique_ptr<BlockItem>> blocks_;
  TransitionList setAside_;
};
