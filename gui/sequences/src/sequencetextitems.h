// sequencetextitems.h - the pieces the sequence and events texts are read and written with
#pragma once

#include "basetypes/dstring.h"
#include "sequences/csequence.h"

class DataItem;
class LispListElement;

// The pseudo word of a segment kind (1 to 7); null for a named segment or another number.
const char* PseudoWord(int type);
// The kind a pseudo word names; SeqSegNamed for any other word.
SeqSegType PseudoType(const Dstring& word);
// An atom holding a text, quoted or bare.
bool IsText(const LispListElement& element);
// An atom holding a whole number that is not negative (and fits 32 bits).
bool IsWhole(const LispListElement& element, unsigned long& value);
// The tag of a segment item: 2 a named segment, 1 a pseudo word, 0 none.
long SegmentTag(const DataItem& item);
