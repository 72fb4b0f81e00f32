// formatlist.cpp - format letters, list summaries and list deletion
#include "parser/formatlist.h"

#include "parser/parserclass.h"

namespace {

// Levels from the head's children down through each level's first
// alternative; characterData tells which alternatives carry words.
template <class Format>
Dstring Summary(const Format* head, char (*letter)(int), int characterData) {
  Dstring text;
  if (!head) return text;
  for (const Format* level = head->FirstAlternative(); level; level = level->FirstAlternative()) {
    if (level != head->FirstAlternative()) text += ',';
    for (const Format* alternative = level; alternative;
         alternative = alternative->NextAlternative()) {
      if (alternative != level) text += '|';
      text += letter(alternative->Format());
      if (alternative->Format() == characterData) text += alternative->Words().AsText();
    }
  }
  return text;
}

}  // namespace

char InputFormatLetter(int format) {
  static const char letters[] = "ONSCBDE";
  return format >= 0 && format <= ParserClass::IN_EXPRESSION ? letters[format] : '?';
}

char OutputFormatLetter(int format) {
  static const char letters[] = "13CDIAQUXR";
  return format >= ParserClass::OUT_NR1 && format <= ParserClass::OUT_REPEAT
             ? letters[format - 1]
             : '?';
}

Dstring FormatSummary(const InputFormat* head) {
  return Summary(head, InputFormatLetter, ParserClass::IN_CHARACTER);
}

Dstring FormatSummary(const OutputFormat* head) {
  return Summary(head, OutputFormatLetter, ParserClass::OUT_CHARACTER);
}

void DeleteFormatList(Tree* head) {
  // Siblings in a loop, levels by recursion: a list is as deep as its
  // number of parameters.
  while (head) {
    Tree* next = head->NextSibling();
    DeleteFormatList(head->FirstChild());
    delete head;
    head = next;
  }
}
