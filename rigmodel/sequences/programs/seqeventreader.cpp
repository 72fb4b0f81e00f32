// seqeventreader.cpp - event definitions, event conditions and block reactions of a sequence
#include "rigmodel/sequences/seqeventreader.h"

#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "basetypes/conditionlistloader.h"
#include "parser/lisplist.h"
#include "rigmodel/sequences/r2350bsequencegeneration.h"
#include "rigmodel/sequences/seqeventtable.h"

namespace {

// Error port numbers beyond any system; more digits are not read.
constexpr int kPortDigits = 6;

// Turns parsed lists into event entries, error lines, module events and block reactions.
// ReadEventDefinition fills entry i and passes its conditions to ReadEventCondition, which
// reserves a feedback line for an error word and adds the event to the clock modules.
// ReadReactions then looks event names up in those entries, so the definitions have to be read
// first, in ascending order of i. A refusal adds one condition with its token and returns 2, and
// what was stored before it stays. ThreeStateDecodeTable stands apart and uses none of this state.
ExState Refuse(ConditionList& conditions, const char* token, int number) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionArgument(number);
  loader.ConditionDone();
  return 2;
}

ExState Refuse(ConditionList& conditions, const char* token, int number, const Dstring& text) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionArgument(number);
  loader.ConditionArgument(text);
  loader.ConditionDone();
  return 2;
}

// Gives null for a list of another length as well as for no list, so callers need one test for
// both.
const LispList* ListOf(const LispListElement& element, unsigned long length) {
  const LispList* list = element.getList();
  return list && list->length() == length ? list : nullptr;
}

bool AllAtoms(const LispList& list) {
  for (unsigned long i = 0; i < list.length(); ++i)
    if (!list[i].isAtom()) return false;
  return true;
}

bool IsString(const LispListElement& element) {
  return element.isAtom() && element.getDI().ValueType() == DIstringT;
}

// The integer of an atom, or -1 when it is none.
long IntegerOf(const LispListElement& element) {
  if (!element.isAtom()) return -1;
  const DataItem& item = element.getDI();
  if (item.ValueType() == DIintT) return item.i();
  if (item.ValueType() == DIuintT) return static_cast<long>(item.u());
  return -1;
}

// An atom that is no string comes back in its expression form, which lets a refusal quote the
// faulty item. Callers therefore still check IsString before they accept the text.
Dstring TextOf(const LispListElement& element) {
  return IsString(element) ? element.getDI().s() : element.asExpression(1);
}

bool IsIdentifier(const Dstring& name) {
  const char* p = name.c_str();
  // An empty name fails here, since its first character is the terminating zero. The casts matter
  // because isalpha is undefined for negative char values.
  if (!(std::isalpha(static_cast<unsigned char>(*p)) || *p == '_')) return false;
  for (++p; *p; ++p)
    if (!(std::isalnum(static_cast<unsigned char>(*p)) || *p == '_')) return false;
  return true;
}

// Characters of "0", "1", "X", "x" only, exactly `length` of them.
bool IsPattern(const Dstring& text, unsigned long length) {
  if (text.length() != length) return false;
  // strchr also finds the terminating zero of its search string, so a zero byte inside the text
  // needs the second test to be rejected.
  for (unsigned long i = 0; i < length; ++i)
    if (!std::strchr("01Xx", text[i]) || text[i] == 0) return false;
  return true;
}

// The entry named name among entries [0, count): active ones only when asked.
const SeqEventEntry* FindEntry(const SeqEventEntries& entries, const Dstring& name, int count,
                               bool activeOnly) {
  for (int i = 0; i < count; ++i)
    if (entries[i].name == name && (!activeOnly || entries[i].active)) return &entries[i];
  return nullptr;
}

// An error word: its event kind (0 none, 3 one port, 4 any port), port and inversion.
struct ErrorWord {
  int kind = 0;
  int port = 0;
  int inverted = 0;
};

// "IGNORE" leaves the defaults, kind 0. "NOERROR" gives any port with inversion, "ERROR 12" gives
// port 12, and text after the digits is ignored. The port is not checked against the system here;
// AddErrorEvent refuses 0, negative numbers and numbers above the port count.
bool ParseErrorWord(const Dstring& word, ErrorWord& out) {
  const char* text = word.c_str();
  if (word == "IGNORE") return true;
  if (std::strncmp(text, "NOERROR", 7) == 0) {
    out.inverted = 1;
    text += 7;
  } else if (std::strncmp(text, "ERROR", 5) == 0) {
    text += 5;
  } else {
    return false;
  }
  if (!*text) {
    out.kind = SeqEventTable::kErrorOnAnyPort;
    return true;
  }
  // The port number: blanks, an optional sign, then the leading digits, read only as far as a
  // port can go; no digits give port 0.
  out.kind = SeqEventTable::kErrorOnPort;
  while (*text == ' ' || *text == '\t') ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  int digits = 0;
  for (; std::isdigit(static_cast<unsigned char>(*text)) && digits < kPortDigits; ++text, ++digits)
    out.port = out.port * 10 + (*text - '0');
  if (std::isdigit(static_cast<unsigned char>(*text))) out.port = -1;
  if (negative) out.port = -out.port;
  return true;
}

// Checks the four fields in order: command (1 character), pod (8), trigger lines (2) and error
// word. The checks also run for inactive events, so a malformed condition is refused even when it
// would have no effect.
ExState ReadEventCondition(int i, const LispListElement& item, SeqEventReading& reading,
                           ConditionList& conditions) {
  const LispList* fields = ListOf(item, 4);
  if (!fields || !AllAtoms(*fields)) return Refuse(conditions, "SEQ_EVENTS_SYNTAX_ERROR", i);
  const Dstring command = TextOf((*fields)[0]);
  const Dstring pod = TextOf((*fields)[1]);
  const Dstring lines = TextOf((*fields)[2]);
  if (!IsString((*fields)[0]) || !IsPattern(command, 1))
    return Refuse(conditions, "SEQ_EVENTS_CMD", i, command);
  if (!IsString((*fields)[1]) || !IsPattern(pod, 8))
    return Refuse(conditions, "SEQ_EVENTS_POD", i, pod);
  if (!IsString((*fields)[2]) || !IsPattern(lines, 2))
    return Refuse(conditions, "SEQ_EVENTS_VXI_TRIGGER", i, lines);
  if (!IsString((*fields)[3])) return Refuse(conditions, "SEQ_EVENTS_ERRORS_STRING", i);
  const Dstring word = (*fields)[3].getDI().s();
  ErrorWord error;
  if (!ParseErrorWord(word, error)) return Refuse(conditions, "SEQ_EVENT_ERROR_STRING", i, word);

  SeqEventEntry& entry = (*reading.entries)[i];
  // Stays -1 when the condition needs no error line, and goes to the modules in that form.
  int line = -1;
  if (entry.active && error.kind != 0) {
    // Without a usable error signal, a condition that waits for an error switches the whole event
    // off, and its remaining conditions are then only checked. A NOERROR condition leaves the
    // event active and goes on with line -1.
    if (!reading.errorSignalUsable) {
      if (!error.inverted) {
        entry.active = 0;
        --reading.activeCount;
      }
    } else {
      const ExState added = reading.lines->AddErrorEvent(i, error.kind, error.port,
                                                         reading.portTypes, line, conditions);
      if (added >= 2) return added;
      reading.lineInUse = true;
    }
  }
  if (!entry.active) return 0;
  // The same condition goes to each clock module in turn; the first one that refuses ends the
  // loop, and the modules before it keep the event.
  for (R2350bSequenceGeneration* module : reading.clockModules)
    if (module->AddEvent(i, command, pod, lines, line, error.inverted, conditions) >= 2) return 2;
  return 0;
}

}  // namespace

// Expects (name flag (conditions)), for example ("ev1" 1 (("1" "XXXXXXXX" "XX" "IGNORE"))). The
// name may be a null atom, and the flag must be 0 or 1. Entry i must already exist, as the entries
// are indexed here and not extended.
ExState ReadEventDefinition(int i, const LispListElement& item, SeqEventReading& reading,
                            ConditionList& conditions) {
  const LispList* definition = ListOf(item, 3);
  if (!definition) return Refuse(conditions, "SEQ_EVENTS_SYNTAX_ERROR", i);
  const LispListElement& nameItem = (*definition)[0];
  const bool nameless = nameItem.isAtom() && nameItem.getDI().ValueType() == DInullT;
  const long flag = IntegerOf((*definition)[1]);
  if (!(nameless || IsString(nameItem)) || !(*definition)[2].isList() || (flag != 0 && flag != 1))
    return Refuse(conditions, "SEQ_EVENTS_SYNTAX_ERROR", i);
  const Dstring name = nameless ? Dstring("") : nameItem.getDI().s();
  // A null or empty name is accepted only with flag 0; a given name must be an identifier whatever
  // the flag.
  const bool valid = name.length() == 0 ? flag == 0 : IsIdentifier(name);
  if (!valid) return Refuse(conditions, "SEQ_EVENT_NAME_INVALID", reading.blockCounter, name);
  SeqEventEntries& entries = *reading.entries;
  // Only an active definition is compared, and only with active entries before i. Inactive entries
  // may thus share a name with others, which ReadReactions allows for in its lookup.
  if (flag == 1 && FindEntry(entries, name, i, true))
    return Refuse(conditions, "SEQ_EVENTS_DOUBLE_DEFINITION", i, name);
  entries[i].number = i;
  entries[i].name = name;
  // Has to be set before the conditions are read: ReadEventCondition tests it and may clear it,
  // lowering activeCount again.
  entries[i].active = static_cast<int>(flag);
  if (flag) ++reading.activeCount;
  const LispList& list = *(*definition)[2].getList();
  if (list.length() == 0) return Refuse(conditions, "SEQ_EVENTS_SYNTAX_ERROR", i);
  // A separate pass, so that an item that is no list is refused before any condition has reserved
  // a line or reached a module.
  for (unsigned long k = 0; k < list.length(); ++k)
    if (!list[k].isList()) return Refuse(conditions, "SEQ_EVENTS_SYNTAX_ERROR", i);
  for (unsigned long k = 0; k < list.length(); ++k)
    if (ReadEventCondition(i, list[k], reading, conditions) >= 2) return 2;
  return 0;
}

// Each item is (event label trigger ecl), for example ("ev1" "loop" 1 "10"). The new reactions are
// owned by `all`, while `block` gets plain pointers to them, so `all` must keep them for as long
// as `block` is used.
ExState ReadReactions(const LispListElement& list, const SeqEventReading& reading,
                      std::vector<const React*>& block, std::vector<std::unique_ptr<React>>& all,
                      ConditionList& conditions) {
  const int b = reading.blockCounter;
  const LispList* items = list.getList();
  if (!items) return Refuse(conditions, "SEQ_REACT_EXPRESSIONS", b);
  for (unsigned long k = 0; k < items->length(); ++k)
    if (!(*items)[k].isList()) return Refuse(conditions, "SEQ_REACT_EXPRESSIONS", b);
  const SeqEventEntries& entries = *reading.entries;
  const int count = static_cast<int>(entries.size());
  for (unsigned long k = 0; k < items->length(); ++k) {
    const LispList* fields = ListOf((*items)[k], 4);
    if (!fields || !AllAtoms(*fields)) return Refuse(conditions, "SEQ_REACT_EXPRESSIONS", b);
    const Dstring name = TextOf((*fields)[0]);
    const SeqEventEntry* event = nullptr;
    if (IsString((*fields)[0])) {
      // Active entries come first because an inactive one earlier in the table may have the same
      // name. The second search tells a known but inactive event from an unknown one, which is
      // refused.
      event = FindEntry(entries, name, count, true);
      if (!event) event = FindEntry(entries, name, count, false);
    }
    if (!event) return Refuse(conditions, "SEQ_REACT_EVENT", b, name);
    // Reactions to inactive events are not put in block, so repeating one of those is not refused.
    for (const React* other : block)
      if (other->event->name == name) return Refuse(conditions, "SEQ_REACT_DUPLICATE", b, name);
    if (!IsString((*fields)[1])) return Refuse(conditions, "SEQ_REACT_GOTO", b);
    const long trigger = IntegerOf((*fields)[2]);
    if (trigger != 0 && trigger != 1) return Refuse(conditions, "SEQ_TRIGGER", b);
    const Dstring ecl = TextOf((*fields)[3]);
    if (!IsString((*fields)[3]) || ecl.length() != 2 || !std::strchr("01", ecl[0]) ||
        !std::strchr("01", ecl[1]) || ecl[0] == 0 || ecl[1] == 0)
      return Refuse(conditions, "SEQ_VXI_TRIGGERS", b);
    // Skipped only after the checks above, so a malformed reaction to an inactive event is still
    // refused.
    if (!event->active) continue;
    auto react = std::make_unique<React>();
    // Points into the entries, which must not be moved or resized while the reaction is in use.
    react->event = event;
    react->label = (*fields)[1].getDI().s();
    react->trigger = static_cast<int>(trigger);
    // The left character is ecl1 and the right one ecl0: "10" sets ecl1 and clears ecl0.
    react->ecl1 = ecl[0] == '1';
    react->ecl0 = ecl[1] == '1';
    block.push_back(react.get());
    all.push_back(std::move(react));
  }
  return 0;
}

// Each table index packs four two-bit codes, digit 0 in the lowest bits, and each code picks a
// character of coding. With coding "01", byte 0xE4 holds codes 0, 1, 2, 3 from digit 0 up: digit 0
// is 0, digit 1 is 1, the others are undefined, so value is 2 and mask is 3. A null coding leaves
// every digit undefined.
const ThreeStateNibble* ThreeStateDecodeTable(const char* coding) {
  struct Table {
    ThreeStateNibble entries[256];
  };
  // A shorter coding leaves the missing digits undefined.
  std::string code(4, '\0');
  for (int i = 0; i < 4 && coding && coding[i]; ++i) code[i] = coding[i];
  // One table per coding, kept for the life of the process.
  static std::mutex lock;
  static std::map<std::string, Table> tables;
  // Held while a new table is filled, so no other thread gets a half-filled one. The returned
  // pointer may be used after the lock is released, since map nodes do not move and no table is
  // erased or changed later.
  const std::lock_guard<std::mutex> guard(lock);
  auto [at, added] = tables.try_emplace(code);
  if (added) {
    for (int byte = 0; byte < 256; ++byte) {
      ThreeStateNibble& nibble = at->second.entries[byte];
      nibble = {0, 0};
      for (int digit = 0; digit < 4; ++digit) {
        const char c = code[(byte >> (2 * digit)) & 3];
        if (c == '1') nibble.value |= static_cast<unsigned char>(1u << digit);
        if (c == '1' || c == '0') nibble.mask |= static_cast<unsigned char>(1u << digit);
      }
    }
  }
  return at->second.entries;
}
