// demuxtree.cpp - the demultiplexer tree: selection odometer and terminal routing
#include "basetypes/conditionlist.h"
#include "sequencerules.h"

namespace {

constexpr unsigned kMaxTreeStages = 7;
constexpr unsigned kMinTreeOutputs = 2;
constexpr unsigned kMaxTreeOutputs = 128;
constexpr unsigned kMaxRoutedTerminals = 128;
constexpr int kEmpty = -1;

// Advances the subtree of unit `unit` (stage index `stage`) as a mixed-radix number whose
// lowest digits are its children's subtrees and whose highest digit is its own selection;
// true when the subtree wrapped back to all ones.
bool AdvanceSubtree(SequenceParser::Selection& s, unsigned unit, unsigned stage) {
  const unsigned last = static_cast<unsigned>(s.outputs.size()) - 1;
  if (stage < last) {
    // Child j's subtree begins behind the unit itself and the j subtrees before it. A child that
    // did not wrap ends the advance; only when all of them wrapped does the carry reach this
    // unit's own selection.
    for (unsigned j = 0; j < s.outputs[stage]; ++j)
      if (!AdvanceSubtree(s, unit + 1 + j * s.sizes[stage + 1], stage + 1)) return false;
  }
  if (++s.selected[unit] <= s.outputs[stage]) return false;
  s.selected[unit] = 1;
  return true;
}

}  // namespace

// Checks the tree and lays its units out in one array, each unit followed directly by its
// children's subtrees. The stage outputs must multiply to exactly the terminal count. A refusal
// leaves selection as it was; outputs must not point into selection.outputs, which is assigned
// from it.
ExState SequenceParser::InitSelection(const unsigned* outputs, unsigned stages,
                                      unsigned terminals, Selection& selection,
                                      ConditionList& conditions) {
  // The routing tables hold 128 outputs and 128 terminals.
  bool valid = stages >= 1 && stages <= kMaxTreeStages && terminals <= kMaxRoutedTerminals;
  unsigned long product = 1;
  for (unsigned k = 0; valid && k < stages; ++k) {
    valid = outputs[k] >= kMinTreeOutputs && outputs[k] <= kMaxTreeOutputs;
    product *= outputs[k];
    // Checked after every factor, so the product cannot overflow however many stages follow.
    valid = valid && product <= kMaxRoutedTerminals;
  }
  if (!valid || product != terminals)
    return ReportCondition(conditions, "REWIRING_TREE_INVALID", stages, terminals);
  selection.outputs.assign(outputs, outputs + stages);
  selection.sizes.assign(stages, 1);
  // Runs from the last stage but one up to the root, as each size builds on the one below. Outputs
  // {2, 4} give sizes {3, 1}: one root and two units beneath it.
  for (unsigned k = stages - 1; k-- > 0;)
    selection.sizes[k] = outputs[k] * selection.sizes[k + 1] + 1;
  selection.selected.assign(selection.sizes[0], 1);
  selection.steps = 0;
  return 0;
}

bool SequenceParser::AdvanceSelection(Selection& selection) {
  // The first call after InitSelection delivers the all-ones selection itself; later calls step on
  // and return false once everything has wrapped. Outputs {2, 4} give 2 * 4 * 4 = 32 selections,
  // so call 33 is the first to return false.
  if (selection.steps++ == 0) {
    for (unsigned& output : selection.selected) output = 1;
    return true;
  }
  return !AdvanceSubtree(selection, 0, 0);
}

bool SequenceParser::RouteOneTerminal(const Selection& tree, std::vector<unsigned>& current,
                                      unsigned& unit, unsigned& output) {
  const unsigned stages = static_cast<unsigned>(tree.outputs.size());
  unsigned path[kMaxTreeStages];
  unit = 0;
  for (unsigned k = 0; k < stages; ++k) {
    path[k] = unit;
    // A selection out of range is refused before any unit is changed, since the units on the path
    // are only turned after the whole walk.
    if (current[unit] < 1 || current[unit] > tree.outputs[k]) return false;
    if (k + 1 < stages) unit += 1 + (current[unit] - 1) * tree.sizes[k + 1];
  }
  output = current[unit];
  for (unsigned k = 0; k < stages; ++k) {
    unsigned& selected = current[path[k]];
    // Each unit on the path moves on to its next output, from the last back to 1: with four
    // outputs, 3 becomes 4 and 4 becomes 1.
    selected = selected % tree.outputs[k] + 1;
  }
  return true;
}

// Sends the terminals through the tree one after another and numbers the outputs they reach by
// unit, then by output. With outputs {2, 2} and all selections at 1, terminals 1 to 4 get the
// positions 1, 3, 2, 4.
ExState SequenceParser::RouteTerminals(const Selection& selection, unsigned terminals,
                                       std::vector<unsigned>& positions,
                                       ConditionList& conditions) {
  Selection checked;
  const unsigned stages = static_cast<unsigned>(selection.outputs.size());
  if (InitSelection(selection.outputs.data(), stages, terminals, checked, conditions) >= 2)
    return 2;
  const unsigned units = checked.sizes[0];
  std::vector<int> table(static_cast<std::size_t>(units) * kMaxTreeOutputs, kEmpty);
  // Routing turns the units, so it works on a copy and the caller's selection stays put; units
  // without a selection start at 1.
  std::vector<unsigned> current = selection.selected;
  current.resize(units, 1);
  for (unsigned t = 1; t <= terminals; ++t) {
    unsigned unit = 0;
    unsigned output = 0;
    if (!RouteOneTerminal(checked, current, unit, output))
      return ReportCondition(conditions, "REWIRING_TREE_INVALID", stages, terminals);
    table[static_cast<std::size_t>(unit) * kMaxTreeOutputs + output - 1] = static_cast<int>(t);
  }
  positions.assign(terminals, 0);
  unsigned place = 0;
  // Empty cells, among them the whole rows of units above the last stage, use up no position
  // number.
  for (int entry : table)
    if (entry != kEmpty) positions[static_cast<unsigned>(entry) - 1] = ++place;
  return 0;
}
