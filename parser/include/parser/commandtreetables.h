// commandtreetables.h - the ten parallel arrays of a generated command tree, with their totals.
#pragma once

// One application's command language as generated at build time; replayed into the parser by
// ParserApplication::MakeDbgen2ParseTree. Byte arrays are read as signed bytes.
struct CommandTreeTables {
  const char* operations;      // 1 set reference node, 2 add node, 3 set function,
                               // 4 add input format, 5 add output format; 0 ends
  const char* const* names;    // one per operation 1, 2, 4, 5 (null for formats without words)
  const char* nodeFlags;       // optional flag, suffix flag: one pair per operation 2
  const char* functionTypes;   // 0 command, 1 query: one per operation 3
  const int* opCodes;          // op code, sub code: one pair per operation 3
  const int* masks;            // one per operation 3
  const char* parameterTypes;  // one per operation 4 and 5, in stream order
  const char* inputFormats;    // one per operation 4
  const char* outputFormats;   // one per operation 5
  const char* dataTypes;       // one per operation 4

  int steps;
  int nodes;
  int bindings;
  int inputFormatCount;
  int outputFormatCount;
};
