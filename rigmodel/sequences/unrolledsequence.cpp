// unrolledsequence.cpp - the sequence text walked in time order for one port and a vector range
#include "rigmodel/sequences/unrolledsequence.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "basetypes/conditionlistloader.h"
#include "parser/lisplist.h"
#include "parser/parserexpression.h"
#include "rigmodel/sequenceparser.h"

namespace {

constexpr double kWholePassCap = 1048576.0;
constexpr unsigned long kManyWholePasses = 268435455ul;

ExState RefuseUnrolled(ConditionList& conditions, const char* token,
                       std::initializer_list<unsigned long> arguments = {}) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  for (const unsigned long argument : arguments) loader.ConditionArgument(argument);
  loader.ConditionDone();
  return 2;
}

bool AtomText(const LispListElement& element, Dstring& text) {
  if (!element.isAtom() || element.getDI().ValueType() != DIstringT) return false;
  text = element.getDI().s();
  return true;
}

bool AtomNumber(const LispListElement& element, double& number) {
  if (!element.isAtom()) return false;
  const DataItem& atom = element.getDI();
  switch (atom.ValueType()) {
    case DIintT: number = static_cast<double>(atom.i()); return true;
    case DIuintT: number = static_cast<double>(atom.u()); return true;
    case DIfloatT: number = atom.f(); return true;
    case DIdoubleT: number = atom.d(); return true;
    default: return false;
  }
}

bool IsWhole(double number) { return std::floor(number) == number; }

// One walk of the sequence for a port: the version's layouts, the block counter and the
// worst state so far.
class UnrollWalk {
public:
  UnrollWalk(double version, const UnrollPort& port, UnrolledDataKind kind,
             ConditionList& conditions)
      : v2Layout_(version >= 2.0), port_(port), kind_(kind), conditions_(conditions) {}

  // Walks an item at position p over the range [s, x); with out set the pieces are
  // appended to it. length: the item's length.
  ExState Item(const LispList& item, double p, double s, double x, LispList* out,
               double& length);
  void RestartBlocks() { block_ = 1; }

private:
  ExState Block(const LispList& item, double p, double s, double x, LispList* out,
                double& length);
  ExState Seq(const LispList& item, double p, double s, double x, LispList* out,
              double& length);
  ExState Loop(const LispList& item, double p, double s, double x, LispList* out,
               double& length);
  ExState CheckReactions(const LispListElement& options);
  // The body walked into a new list appended to out as a sub-list.
  ExState Pass(const LispList& body, double p, double s, double x, LispList& out);

  bool v2Layout_;
  const UnrollPort& port_;
  UnrolledDataKind kind_;
  ConditionList& conditions_;
  unsigned long block_ = 1;
};

ExState UnrollWalk::Item(const LispList& item, double p, double s, double x, LispList* out,
                         double& length) {
  length = 0;
  Dstring head;
  if (item.length() == 0 || !AtomText(item[0], head))
    return RefuseUnrolled(conditions_, "SEQ_SYNTAX_ERROR", {block_});
  if (head == "BLOCK") return Block(item, p, s, x, out, length);
  if (head == "SEQ") return Seq(item, p, s, x, out, length);
  if (head.length() == 5 && std::strncmp(head.c_str(), "LOOP", 4) == 0 && head[4] >= '1' &&
      head[4] <= '5')
    return Loop(item, p, s, x, out, length);
  return RefuseUnrolled(conditions_, "SEQ_SYNTAX_ERROR", {block_});
}

ExState UnrollWalk::CheckReactions(const LispListElement& options) {
  if (!options.isList()) return RefuseUnrolled(conditions_, "SEQ_SYNTAX_ERROR", {block_});
  const LispList& reactions = *options.getList();
  for (unsigned long i = 0; i < reactions.length(); ++i) {
    const LispList* reaction = reactions[i].getList();
    Dstring target;
    const bool noBranch =
        reaction != nullptr && reaction->length() == 4 && (*reaction)[1].isAtom() &&
        ((*reaction)[1].getDI().ValueType() == DInullT ||
         (AtomText((*reaction)[1], target) && target.length() == 0));
    if (!noBranch) return RefuseUnrolled(conditions_, "SEQ_UNROLL_NO_BRANCH_ALLOWED", {block_});
  }
  return 0;
}

ExState UnrollWalk::Block(const LispList& item, double p, double s, double x, LispList* out,
                          double& length) {
  const unsigned long head = v2Layout_ ? 6 : 3;
  if (item.length() < head || (item.length() - head) % 3 != 0)
    return RefuseUnrolled(conditions_, "SEQ_SYNTAX_ERROR", {block_});
  double blockLength = 0;
  if (!AtomNumber(item[2], blockLength) || !IsWhole(blockLength) || blockLength < 1)
    return RefuseUnrolled(conditions_, "SEQ_LOOP_VECTORS", {block_});
  if (v2Layout_ && CheckReactions(item[5]) >= 2) return 2;
  const unsigned long entries = (item.length() - head) / 3;
  if (entries != port_.count)
    return RefuseUnrolled(conditions_, "SEQ_SEGMENTS_PORTS", {block_, port_.count, entries});
  const LispListElement& element = item[head + 3 * port_.index];
  if (element.isList()) return RefuseUnrolled(conditions_, "SEQ_SYNTAX_ERROR", {block_});
  Dstring segment;
  if (!AtomText(element, segment)) return RefuseUnrolled(conditions_, "SEQ_SEGMENT", {block_});
  double start = 0;
  double count = 0;
  if (p >= s && p < x) {
    count = std::min(x - p, blockLength);
  } else if (s <= p + blockLength && p < x) {
    start = s - p;
    count = x <= p + blockLength ? x - s : blockLength - start;
  }
  const bool errorCapture = port_.receiveMode == "ECAP" || port_.receiveMode == "CCAP";
  if (errorCapture && kind_ == UnrolledDataKind::Expected && IsStateWordAtom(element.getDI()) &&
      segment == "PAUSE")
    return RefuseUnrolled(conditions_, "SEQ_UNROLLED_NO_PAUSE", {block_});
  if (out != nullptr) {
    out->append(DataItem(Dstring("NAME")));
    out->append(element.getDI());
    out->append(DataItem(static_cast<unsigned long>(start)));
    out->append(DataItem(static_cast<unsigned long>(count)));
  }
  length = blockLength;
  ++block_;
  return 0;
}

ExState UnrollWalk::Seq(const LispList& item, double p, double s, double x, LispList* out,
                        double& length) {
  if (item.length() % 2 != 0) return RefuseUnrolled(conditions_, "SEQ_SYNTAX_ERROR", {block_});
  for (unsigned long i = 1; i < item.length(); i += 2)
    if (!item[i].isList()) return RefuseUnrolled(conditions_, "SEQ_SYNTAX_ERROR", {block_});
  if (out != nullptr) out->append(DataItem(Dstring("SEQ")));
  double position = p;
  for (unsigned long i = 1; i < item.length(); i += 2) {
    const LispList& child = *item[i].getList();
    double walked = 0;
    ExState state = 0;
    if (out == nullptr) {
      state = Item(child, position, s, x, nullptr, walked);
    } else if (position < x) {
      double measured = 0;
      if (s > position) state = Item(child, position, s, x, nullptr, measured);
      walked = measured;
      if (state < 2 && (s <= position || s < position + measured)) {
        LispList piece;
        state = Item(child, position, s, x, &piece, walked);
        out->appendlistdestructive(piece);
      }
    }
    if (state >= 2) return state;
    length += walked;
    position += walked;
  }
  return 0;
}

ExState UnrollWalk::Pass(const LispList& body, double p, double s, double x, LispList& out) {
  LispList pass;
  double ignored = 0;
  const ExState state = Item(body, p, s, x, &pass, ignored);
  out.appendlistdestructive(pass);
  return state;
}

ExState UnrollWalk::Loop(const LispList& item, double p, double s, double x, LispList* out,
                         double& length) {
  const unsigned long head = v2Layout_ ? 4 : 3;
  if (item.length() != head + 1 || !item[head].isList())
    return RefuseUnrolled(conditions_, "SEQ_SYNTAX_ERROR", {block_});
  const LispList& body = *item[head].getList();
  double iterations = 0;
  Dstring word;
  const bool endless = item[2].isList() || (AtomText(item[2], word) && word == "INF");
  if (!endless && !(AtomNumber(item[2], iterations) && IsWhole(iterations) && iterations >= 0))
    return RefuseUnrolled(conditions_, "SEQ_SYNTAX_ERROR", {block_});
  double bodyLength = 0;
  ExState state = Item(body, p, s, x, nullptr, bodyLength);
  if (state >= 2) return state;
  length = endless ? kEndlessSequenceLength : iterations * bodyLength;
  if (out == nullptr || bodyLength <= 0) return state;
  out->append(DataItem(Dstring("SEQ")));
  const double w = p < s ? s - p : 0;
  if (std::fmod(w, bodyLength) != 0)
    state = Pass(body, p + std::floor(w / bodyLength) * bodyLength, s, x, *out);
  const double r = std::ceil(w / bodyLength) * bodyLength;
  const double m = std::floor((x - p) / bodyLength) * bodyLength;
  if (state < 2 && bodyLength != kEndlessSequenceLength && (iterations != 1 || endless || s <= p) &&
      p + r + bodyLength <= x) {
    LispList pass;
    double ignored = 0;
    state = Item(body, p + r, s, x, &pass, ignored);
    double passes = (std::min(m, length) - r) / bodyLength;
    passes = passes > kWholePassCap ? static_cast<double>(kManyWholePasses)
                                    : std::floor(endless ? passes : std::min(passes, iterations));
    LispList loop;
    loop.append(DataItem(Dstring("LOOP")));
    loop.append(DataItem(static_cast<unsigned long>(passes)));
    loop.appendlistdestructive(pass);
    out->appendlistdestructive(loop);
  }
  if (state < 2 && p < x && x <= p + length && p + m < x && s <= p + m)
    state = Pass(body, p + m, s, x, *out);
  return state;
}

// The receive mode decides which data kinds a port has.
bool KindFitsMode(UnrolledDataKind kind, const Dstring& mode) {
  if (mode.length() == 0) return kind == UnrolledDataKind::Generated;
  if (mode == "ECO") return kind == UnrolledDataKind::Expected;
  if (mode == "ECAP" || mode == "CCAP") return kind != UnrolledDataKind::Generated;
  if (mode == "CAPT") return kind == UnrolledDataKind::Capture;
  return false;
}

// The sequence text of the calling thread's instrument, as its sequence handler holds it.
ExState HandlerSequenceText(Dstring& text, bool& clocked, ConditionList& conditions) {
  const SequenceParser* parser = KessAdmTransActionHdlg::GetSequenceParser();
  if (parser == nullptr) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("KESS_FUNCTION_NOT_AVAILABLE");
    loader.ConditionArgument("sequence text");
    loader.ConditionArgument(10ul);
    loader.ConditionArgument(0ul);
    loader.ConditionDone();
    return 2;
  }
  Dstring events;
  parser->GetSequenceAndEvents(text, events);
  clocked = parser->ModuleSetCount() != 0;
  return 0;
}

}  // namespace

ExState UnrollSequenceText(const Dstring& sequenceText, const UnrollPort& port,
                           UnrolledDataKind kind, double first, double last, double& total,
                           LispList& pieces, ConditionList& conditions) {
  total = 0;
  first = std::floor(first + 0.5);
  last = std::floor(last + 0.5);
  if (first < 0 || last < 0 || first > last || port.index >= port.count ||
      !KindFitsMode(kind, port.receiveMode)) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("SEQ_PARAMETERS");
    loader.ConditionDone();
    return 2;
  }
  LispList sequence;
  ParserExpression reader(sequenceText, conditions);
  if (reader.Parse(sequence) != 0) return 2;
  if (sequence.length() != 3 || sequence[0].isList() || sequence[1].isList() ||
      !sequence[2].isList())
    return RefuseUnrolled(conditions, "SEQ_SYNTAX_ERROR", {0ul});
  double version = 0;
  // The reader knows the block layouts of versions 1.0 and 2.0 only.
  if (!AtomNumber(sequence[0], version) || (version != 1.0 && version != 2.0)) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("SEQ_VERSION_ERROR");
    loader.ConditionArgument(version);
    loader.ConditionDone();
    return 2;
  }
  const LispList& item = *sequence[2].getList();
  const double end = last == kEndlessSequenceLength ? last : last + 1;
  UnrollWalk walk(version, port, kind, conditions);
  ExState state = walk.Item(item, 0, first, end, nullptr, total);
  if (state >= 2 || first >= total) return state;
  walk.RestartBlocks();
  double collected = 0;
  state = walk.Item(item, 0, first, end, &pieces, collected);
  return state;
}

ExState SequenceTextPortLength(const Dstring& sequenceText, const UnrollPort& port, double& total,
                              ConditionList& conditions) {
  // The length is the same for every data kind; an analyzer is measured with a kind its
  // receive mode has and that refuses no state word.
  const UnrolledDataKind kind = port.receiveMode.length() == 0 ? UnrolledDataKind::Generated
                                : port.receiveMode == "ECO"    ? UnrolledDataKind::Expected
                                                               : UnrolledDataKind::Capture;
  LispList discarded;
  return UnrollSequenceText(sequenceText, port, kind, 0, kEndlessSequenceLength, total,
                            discarded, conditions);
}

bool IsStateWordAtom(const DataItem& atom) {
  unsigned long tag = 0;
  long signedTag = 0;
  return atom.GetTag(tag) == 0 ? tag == 1 : atom.GetTag(signedTag) == 0 && signedTag == 1;
}

SequenceTextSource& CurrentSequenceTextSource() {
  static SequenceTextSource source = HandlerSequenceText;
  return source;
}
