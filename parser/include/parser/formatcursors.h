// formatcursors.h - per-thread cursors that walk a node's format lists during one command
#pragma once

class Dstring;
class InputFormat;
class OutputFormat;
class ParseTree;

// Where the calling thread stands in the command-parameter, query-parameter
// and response lists of the node being executed.
struct FormatCursors {
  const InputFormat* command = nullptr;
  const InputFormat* query = nullptr;
  const OutputFormat* response = nullptr;
  // The repeat mark passed in the response list: its levels start again after the last.
  const OutputFormat* repeat = nullptr;
};

// The thread's cursors, for a nested command that must put them back.
FormatCursors GetFormatCursors();
void SetFormatCursors(const FormatCursors& cursors);
// Sets the thread's cursors to null; a deleted node may have held them.
void ClearFormatCursors();

// Puts the thread's cursors on the heads of node's lists (null where absent).
void StartFormats(const ParseTree* node);

// Looks among the alternatives of the next command (query 0) or query
// parameter for the first of the given ParserClass::InFormat, skipping
// parameters that may be left out; returns its ParserClass::DataType, or 0
// when no parameter accepts the kind. On a match the alternative's letter is
// appended to letters and the cursor moves on. For DT_UINT32, value gives
// the index of word among the alternative's words (character data, -1 when
// none matches) or else the number of words of the level's character-data
// alternative (-1 when it has none).
int NextInputFormat(int query, int kind, const char* word, long& value, Dstring& letters);
// The same without word and value.
int NextInputFormatKind(int query, int kind, Dstring& letters);
// 1 when a parameter that may not be left out remains.
int MoreParametersRequired(int query);
// What MoreParametersRequired gives right after StartFormats(node), without the thread's cursors.
int ParametersRequired(const ParseTree* node, int query);

// The ParserClass::OutFormat of the next response value's alternative whose
// letter is letter ('.' takes the first), 0 when there is none; the cursor
// moves on in any case. For character data, word is the word at index value
// ("CLAS" for 9999, the mark of values that differ), else null. A repeat mark
// (ParserClass::OUT_REPEAT) is stepped over; past the list's last level the
// levels after the mark come round again, for as many values as there are.
int NextOutputFormat(char letter, unsigned long value, const char*& word);
