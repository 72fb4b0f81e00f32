// formatlist.h - parameter and response format lists hung at command-tree nodes
#pragma once

#include "basetypes/dstring.h"
#include "parser/mnemoniclist.h"
#include "parser/tree.h"

// One alternative of a parameter: the accepted program data
// (ParserClass::InFormat), the converted type (ParserClass::DataType) and,
// for character data, the enumeration words.
//
// A list is a head node (format 0, data type 2) whose children are the
// alternatives of the first parameter; the children of a level's first
// alternative are the alternatives of the next level.
class InputFormat : public Tree {
public:
  InputFormat(int format, int dataType, const char* words)
      : format_(format), dataType_(dataType), words_(words) {}

  int Format() const { return format_; }
  int DataType() const { return dataType_; }
  const UniqueProgramMnemonicList& Words() const { return words_; }
  // The first alternative of the next level, or the next alternative of this one.
  InputFormat* FirstAlternative() const { return static_cast<InputFormat*>(FirstChild()); }
  InputFormat* NextAlternative() const { return static_cast<InputFormat*>(NextSibling()); }

private:
  friend class ParseTree;  // builds the lists

  int format_;
  int dataType_;
  UniqueProgramMnemonicList words_;
};

// One alternative of a response value (ParserClass::OutFormat), with the
// words of a character-data format. Lists are shaped like parameter lists;
// the head has format 1. Formats only ever join a list at its end and stay
// until their node is deleted, so a response is formatted without the tree
// lock.
class OutputFormat : public Tree {
public:
  OutputFormat(int format, const char* words) : format_(format), words_(words) {}

  int Format() const { return format_; }
  const UniqueProgramMnemonicList& Words() const { return words_; }
  OutputFormat* FirstAlternative() const {
    return static_cast<OutputFormat*>(PublishedFirstChild());
  }
  OutputFormat* NextAlternative() const {
    return static_cast<OutputFormat*>(PublishedNextSibling());
  }

private:
  friend class ParseTree;

  int format_;
  UniqueProgramMnemonicList words_;
};

// Letters of the formats, as listings print them and as conversion records
// them: O N S C B D E for input formats, 1 3 C D I A Q U X R for output
// formats, '?' for any other value.
char InputFormatLetter(int format);
char OutputFormatLetter(int format);

// Levels separated by ",", alternatives by "|", character data followed by
// its words: "C(ON,OFF)|O,N". An empty text for a null head.
Dstring FormatSummary(const InputFormat* head);
Dstring FormatSummary(const OutputFormat* head);

// Deletes a list head with every format below it.
void DeleteFormatList(Tree* head);

// Forgets where the next format of each list attaches; called whenever a
// command-tree node is created or destroyed.
void ResetBuildingCursors();
