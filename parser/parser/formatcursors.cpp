// formatcursors.cpp - walking a node's format lists during one command
#include "parser/formatcursors.h"

#include "basetypes/dstring.h"
#include "parser/formatlist.h"
#include "parser/parserclass.h"
#include "parser/parsetree.h"

namespace {

// Read and written several times per command (the library's TLS descriptors reach it without
// a call into the dynamic linker, and dlopen can still place it).
thread_local FormatCursors cursors;

// The value that marks an answer covering several items whose values differ.
constexpr unsigned long kClashValue = 9999;

const InputFormat*& InputCursor(int query) { return query ? cursors.query : cursors.command; }

bool LevelMayBeLeftOut(const InputFormat* first) {
  for (const InputFormat* alternative = first; alternative;
       alternative = alternative->NextAlternative())
    if (alternative->Format() == ParserClass::IN_OPTIONAL) return true;
  return false;
}

long WordsOfCharacterAlternative(const InputFormat* first) {
  for (const InputFormat* alternative = first; alternative;
       alternative = alternative->NextAlternative())
    if (alternative->Format() == ParserClass::IN_CHARACTER)
      return static_cast<long>(alternative->Words().Entries());
  return -1;
}

// 1 when the first parameter of the list from level on may not be left out.
int LevelRequired(const InputFormat* level) {
  if (!level || !level->FirstAlternative()) return 0;
  return LevelMayBeLeftOut(level->FirstAlternative()) ? 0 : 1;
}

}  // namespace

FormatCursors GetFormatCursors() { return cursors; }

void SetFormatCursors(const FormatCursors& saved) { cursors = saved; }

void ClearFormatCursors() { cursors = FormatCursors(); }

void StartFormats(const ParseTree* node) {
  if (!node) {
    ClearFormatCursors();
    return;
  }
  cursors = {node->CommandParameters(), node->QueryParameters(), node->ResponseFormats()};
}

int NextInputFormat(int query, int kind, const char* word, long& value, Dstring& letters) {
  const InputFormat*& cursor = InputCursor(query);
  for (;;) {
    if (!cursor || !cursor->FirstAlternative()) return 0;
    const InputFormat* first = cursor->FirstAlternative();
    const InputFormat* match = first;
    while (match && match->Format() != kind) match = match->NextAlternative();
    if (!match && !LevelMayBeLeftOut(first)) return 0;
    // A parameter that does not take this kind but may be left out is skipped.
    cursor = first;
    if (!match) continue;
    letters += InputFormatLetter(match->Format());
    if (match->DataType() == ParserClass::DT_UINT32) {
      if (kind == ParserClass::IN_CHARACTER) {
        value = word ? match->Words().IndexOf(word) : -1;
      } else {
        value = WordsOfCharacterAlternative(first);
      }
    }
    return match->DataType();
  }
}

int NextInputFormatKind(int query, int kind, Dstring& letters) {
  long unused = 0;
  return NextInputFormat(query, kind, nullptr, unused, letters);
}

int MoreParametersRequired(int query) { return LevelRequired(InputCursor(query)); }

int ParametersRequired(const ParseTree* node, int query) {
  if (!node) return 0;
  return LevelRequired(query ? node->QueryParameters() : node->CommandParameters());
}

namespace {

// NextOutputFormat past its common case.
[[gnu::noinline]] int NextOutputFormatOf(FormatCursors& thread, char letter, unsigned long value,
                                         const char*& word) {
  const OutputFormat*& cursor = thread.response;
  if (!cursor) return 0;
  const OutputFormat* first = cursor->FirstAlternative();
  if (first && first->Format() == ParserClass::OUT_REPEAT) {
    thread.repeat = first;
    first = first->FirstAlternative();
  } else if (!first && thread.repeat) {
    first = thread.repeat->FirstAlternative();
  }
  if (!first) return 0;
  const OutputFormat* found = first;
  if (letter != '.')
    while (found && OutputFormatLetter(found->Format()) != letter) found = found->NextAlternative();
  cursor = first;
  if (!found) return 0;
  if (found->Format() == ParserClass::OUT_CHARACTER)
    word = value == kClashValue ? "CLAS" : found->Words().WordAt(value);
  return found->Format();
}

}  // namespace

int NextOutputFormat(char letter, unsigned long value, const char*& word) {
  word = nullptr;
  FormatCursors& thread = cursors;  // one lookup of the thread's cursors
  // Most answers take their level's first alternative, without a repeat mark or words.
  const OutputFormat* first = thread.response ? thread.response->FirstAlternative() : nullptr;
  if (letter == '.' && first && first->Format() != ParserClass::OUT_REPEAT &&
      first->Format() != ParserClass::OUT_CHARACTER) {
    thread.response = first;
    return first->Format();
  }
  return NextOutputFormatOf(thread, letter, value, word);
}
