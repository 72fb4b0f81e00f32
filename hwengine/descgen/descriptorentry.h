// descriptorentry.h - one entry of the descriptor data file: its compact notation and its extras
#pragma once

#include <string>
#include <vector>

// One row of a descriptor table as the data file writes it:
//   NAME/T[/FFFF] [=N] [[A] or [A-B]] [key=value ...]     a row that makes a property
//   NAME ^N [[A] or [A-B]] [key=value ...]                a row that uses external property N
// T is the data-type letter (n i u s f d), FFFF the category flags in hexadecimal (written only
// when they are not 1000), =N defines external property N, [A-B] the pins of a front-end row.
// The extras give the columns the notation leaves out: reset="text" or reset=number,
// attr="attribute text", sem=N (semantic type), prop/hdlr/drv=factory name and pkey/hkey/dkey=N
// (property, handler and driver sharing keys). Quoted values take \" and \\.
struct DescriptorEntry {
  std::string name;
  char type = 0;  // 0 for a reference
  unsigned flags = 0x1000;
  long definition = 0;
  long reference = 0;
  int firstPin = 0;  // 0: every pin of the front end
  int lastPin = 0;

  bool hasReset = false;
  bool resetIsText = false;
  std::string reset;  // the text of a string, else the number as written
  std::string attribute;
  int semanticType = 0;
  std::string propertyFactory;
  std::string handlerFactory;
  std::string driverFactory;
  int propertyKey = 0;
  int handlerKey = 0;
  int driverKey = 0;

  int line = 0;

  bool IsReference() const { return reference != 0; }
  // The compact notation without extras, as the data file's clauses name the entry.
  std::string Notation() const;
  // The extras of `other` that it gives replace these.
  void TakeExtras(const DescriptorEntry& other, const std::vector<std::string>& keys);
};

// Parses one entry; on failure false with the reason. `keys` receives the extra keys given.
bool ParseEntry(const std::string& text, DescriptorEntry& entry, std::vector<std::string>& keys,
                std::string& reason);

// Words separated by blanks; a double-quoted part (with \" and \\) stays inside its word.
// False with a reason when a quote is not closed.
bool SplitWords(const std::string& text, std::vector<std::string>& words, std::string& reason);
// Parts separated by the character outside double quotes, each trimmed.
std::vector<std::string> SplitOutside(const std::string& text, char separator);
// The text of a double-quoted word without quotes and escapes; false when it is not one.
bool UnquoteWord(const std::string& word, std::string& text);
// A decimal number that fits an int; false otherwise.
bool ParseInt(const std::string& text, long low, long high, long& value);
