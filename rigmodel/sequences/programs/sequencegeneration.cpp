// sequencegeneration.cpp - state list, block list, program image helpers and the image dump
#include "rigmodel/sequences/sequencegeneration.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "appendf.h"
#include "basetypes/conditionlistloader.h"

namespace {

// Reads big-endian words and eight-byte names from an image; a read past the end fails.
class ImageReader {
public:
  // Keeps the states and blocks of a sequence, appends named blocks to a program image and prints
  // an image as annotated text. NewState numbers the states, StatePointers lists them and
  // AppendImageBlock writes them out. DumpProgram walks an image in the same order with
  // ImageReader and takes goto notes from the state list, so it has to run before ClearProgram to
  // show them.
  explicit ImageReader(const Dstring& image) : data_(image.c_str()), size_(image.length()) {}
  bool Word(uint32_t& out) {
    // pos_ moves only after such a check and so never passes size_; the unsigned subtraction
    // cannot wrap.
    if (size_ - pos_ < 4) return false;
    // Read as unsigned bytes, or a byte of 0x80 and above could be sign-extended into the higher
    // bits.
    const auto* p = reinterpret_cast<const unsigned char*>(data_ + pos_);
    out = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    pos_ += 4;
    return true;
  }
  bool Name(char out[8]) {
    if (size_ - pos_ < 8) return false;
    std::memcpy(out, data_ + pos_, 8);
    pos_ += 8;
    return true;
  }
  bool AtEnd() const { return pos_ >= size_; }

private:
  // Borrowed from the image, which must outlive the reader and stay unchanged.
  const char* data_;
  unsigned long size_;
  unsigned long pos_ = 0;
};

// The eight name bytes as "%c" each, the way the dump shows them.
std::string Chars(const char name[8]) {
  std::string text;
  for (int i = 0; i < 8; ++i) Appendf(text, "%c", name[i]);
  return text;
}

uint32_t NameWord(const char name[8], int half) {
  const auto* p = reinterpret_cast<const unsigned char*>(name + 4 * half);
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

SequenceGeneration::SequenceGeneration() { states_.reserve(64); }

SequenceGeneration::~SequenceGeneration() = default;

void SequenceGeneration::DumpInputConditions(std::string& out) const {
  for (const auto& state : states_) {
    state->Dump(out);
    out += "\n";
  }
}

void SequenceGeneration::DumpProgram(std::string& out, const Dstring& image) const {
  // More than eight bytes are needed, so the header read below cannot fail.
  if (image.length() <= 8) return;
  ImageReader reader(image);
  char header[8];
  reader.Name(header);
  Appendf(out, "\n# header: %s\n", Chars(header).c_str());
  Appendf(out, "%08x ", NameWord(header, 0));
  Appendf(out, "%08x\n", NameWord(header, 1));
  int valueWords = 0;
  // The header decides how many output words follow each state number and each condition. With any
  // other header the layout is unknown, and the dump ends after the header lines.
  if (std::memcmp(header, FourWordHeader(), 8) == 0)
    valueWords = 4;
  else if (std::memcmp(header, TwoWordHeader(), 8) == 0)
    valueWords = 2;
  else
    return;
  uint32_t blockCount = 0;
  // From here on a read past the end stops the dump, and the text written so far is kept.
  if (!reader.Word(blockCount)) return;
  Appendf(out, "\n# #blocks: %d\n", static_cast<int>(blockCount));
  Appendf(out, "%08x\n", blockCount);
  for (uint32_t block = 0; block < blockCount; ++block) {
    char name[8];
    uint32_t stateCount = 0;
    if (!reader.Name(name)) return;
    Appendf(out, "\n\t# block %d %s\n", static_cast<int>(block), Chars(name).c_str());
    Appendf(out, "\t%08x ", NameWord(name, 0));
    Appendf(out, "%08x\n", NameWord(name, 1));
    if (!reader.Word(stateCount)) return;
    Appendf(out, "\n\t# #states: %d\n", static_cast<int>(stateCount));
    Appendf(out, "\t%08x\n", stateCount);
    for (uint32_t s = 0; s < stateCount; ++s) {
      uint32_t number = 0;
      uint32_t word = 0;
      uint32_t transitionCount = 0;
      if (!reader.Word(number)) return;
      Appendf(out, "\n\t\t# state: %d\n", static_cast<int>(number));
      Appendf(out, "\t\t%08x\n", number);
      out += "\t\t";
      for (int w = 0; w < valueWords; ++w) {
        if (!reader.Word(word)) return;
        Appendf(out, w + 1 < valueWords ? "%08x " : "%08x\n", word);
      }
      if (!reader.Word(transitionCount)) return;
      Appendf(out, "\n\t\t# transitions: %d\n", static_cast<int>(transitionCount));
      Appendf(out, "\t\t%08x\n", transitionCount);
      // Only the first block is this generator's own state list; its targets annotate it.
      const SeqState* own =
          block == 0 && number < static_cast<uint32_t>(stateCounter_) ? states_[number].get()
                                                                      : nullptr;
      for (uint32_t i = 0; i < transitionCount; ++i) {
        uint32_t care = 0;
        uint32_t pattern = 0;
        if (!reader.Word(care) || !reader.Word(pattern)) return;
        Appendf(out, "\t\t%08x ", care);
        Appendf(out, "%08x   ", pattern);
        for (int w = 0; w < valueWords; ++w) {
          if (!reader.Word(word)) return;
          Appendf(out, "%08x ", word);
        }
        // The image may come back from the firmware and hold more transitions than the state has,
        // so the index is checked before the target is used.
        if (own && i < own->transitions.size() && own->transitions[i]->target)
          Appendf(out, " # goto %d", own->transitions[i]->target->number);
        out += "\n";
      }
    }
  }
  // The symbol list is optional; an image may end after its last block.
  if (reader.AtEnd()) return;
  uint32_t symbolCount = 0;
  if (!reader.Word(symbolCount)) return;
  Appendf(out, "\n# symbols: %d\n", static_cast<int>(symbolCount));
  Appendf(out, "%08x\n", symbolCount);
  for (uint32_t i = 0; i < symbolCount; ++i) {
    char symbol[8];
    if (!reader.Name(symbol)) return;
    Appendf(out, "%08x ", NameWord(symbol, 0));
    Appendf(out, "%08x ", NameWord(symbol, 1));
    Appendf(out, "# %s\n", Chars(symbol).c_str());
  }
}

void SequenceGeneration::DumpToFile(int clockGroup, int module, int sequencer,
                                    const Dstring& image) const {
  // Without this environment variable no file is written. The numbers count from 1 in the name:
  // prefix "seq" with group 0, module 1, sequencer 0 gives "seq_1_2_1.txt".
  const char* prefix = std::getenv("VYRKESSSEQFILE");
  if (!prefix) return;
  const std::string name = std::string(prefix) + "_" + std::to_string(clockGroup + 1) + "_" +
                           std::to_string(module + 1) + "_" + std::to_string(sequencer + 1) +
                           ".txt";
  std::string text;
  DumpProgram(text, image);
  // Binary mode: the dump has LF line ends on every platform.
  FILE* file = std::fopen(name.c_str(), "wb");
  // A file that cannot be opened is passed over silently, so the dump does not affect the result
  // of a load.
  if (!file) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

const BlockItem* SequenceGeneration::FindBlock(const Dstring& name) const {
  for (const auto& block : blocks_)
    if (block->name == name) return block.get();
  return nullptr;
}

SeqState* SequenceGeneration::NewState(int block, const OutputPattern& output, int end,
                                       const InputCondition& condition, int role, int extra) {
  auto state = std::make_unique<SeqState>();
  // The number equals the state's index in states_, and DumpProgram relies on that when it looks a
  // state up by number.
  state->number = stateCounter_++;
  state->block = block;
  state->output = output;
  state->end = end;
  state->condition = condition;
  state->role = role;
  state->extra = extra;
  states_.push_back(std::move(state));
  // The pointer stays valid while the list grows, as the vector holds owning pointers;
  // ClearProgram ends its life.
  return states_.back().get();
}

// The counter is reset together with the list to keep numbers and indices equal. Pointers and
// references from NewState, AddBlockItem, FindBlock and StatePointers are invalid afterwards.
void SequenceGeneration::ClearProgram() {
  states_.clear();
  stateCounter_ = 0;
  blocks_.clear();
  setAside_.clear();
}

BlockItem& SequenceGeneration::AddBlockItem(const Dstring& name, int number,
                                            const SeqTransition& entry,
                                            const std::vector<const React*>& reactions) {
  auto item = std::make_unique<BlockItem>();
  item->name = name;
  item->number = number;
  // The block owns its own copy of the entry transition, so the caller's may go away.
  item->entry = std::make_unique<SeqTransition>(entry);
  // Only the pointers are copied; the reactions must outlive the block.
  item->reactions = reactions;
  blocks_.push_back(std::move(item));
  return *blocks_.back();
}

void SequenceGeneration::SetAsideTransition(std::unique_ptr<SeqTransition> transition) {
  // Keeps the transition alive until ClearProgram, so pointers to it stay valid; null is ignored.
  if (transition) setAside_.push_back(std::move(transition));
}

ExState SequenceGeneration::RefuseStates(int limit, ConditionList& conditions) const {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("SEQ_STATES_EXHAUSTED");
  loader.ConditionArgument(stateCounter_);
  loader.ConditionArgument(limit);
  loader.ConditionDone();
  return 2;
}

void SequenceGeneration::AppendBlockName(Dstring& image, const char* name) {
  char bytes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  // Shorter names are padded with zero bytes and longer ones cut: "MAIN" becomes its four letters
  // and four zeros. A name of eight characters has no terminator.
  std::memcpy(bytes, name, std::min<size_t>(std::strlen(name), 8));
  image.appendbin(bytes, 8);
}

// Writes the name, the state count and the states, but neither the image header nor the block
// count. Those must already be in the image, with a count that matches the blocks appended.
void SequenceGeneration::AppendImageBlock(Dstring& image, const char* name,
                                          const std::vector<const SeqState*>& states) {
  AppendBlockName(image, name);
  AppendWord(image, static_cast<uint32_t>(states.size()));
  for (const SeqState* state : states) state->Serialize(image);
}

// The pointers come in order of state number and remain owned by the generator.
std::vector<const SeqState*> SequenceGeneration::StatePointers() const {
  std::vector<const SeqState*> pointers;
  pointers.reserve(states_.size());
  for (const auto& state : states_) pointers.push_back(state.get());
  return pointers;
}
