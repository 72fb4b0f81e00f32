// portedits.cpp - the sequence and events texts follow data-port appends and deletions
#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/transactionitem.h"
#include "sequencerules.h"

namespace {

// Port edits change nothing on a system without modules in clock group 1.
bool HasModules() {
  // GetEntryCount is tested before GetEntryData(0), so entry 0 is read only from a configuration
  // that has entries.
  KessConfiguration* configuration = KessAdmTransActionHdlg::GetConfiguration();
  return configuration != nullptr && configuration->GetEntryCount() > 0 &&
         configuration->GetEntryData(0) > 0;
}

// The new port counts as an input when its number, written in decimal, appears in the scheme's
// list of input ports. Without a scheme handler the list stays empty and the answer is false,
// which gives the new triple the word PAUSE.
bool LastPortIsInput(unsigned count) {
  DstringList inputs;
  if (KessSchemeGeneral* scheme = KessAdmTransActionHdlg::GetSchemeHandler())
    scheme->ListInputDataPorts(inputs);
  Dstring last;
  last.sprintf("%u", count);
  for (unsigned long i = 0; i < inputs.length(); ++i)
    if (inputs[i] == last) return true;
  return false;
}

// Appends the state triple to every BLOCK laid out for count - 1 ports.
void AppendTriple(LispList& list, unsigned count, const char* state) {
  if (!(SeqKeyword(list) == "BLOCK")) {
    for (unsigned long i = 0; i < list.length(); ++i)
      if (list[i].isList()) AppendTriple(*list[i].getList(), count, state);
    return;
  }
  // Triples follow either three or six leading elements, so a BLOCK for count - 1 ports has 3 *
  // count or 3 * count + 3 elements. With count 3 that is 9 or 12; other lengths are left alone.
  if (list.length() != 3 * count && list.length() != 3 * count + 3) return;
  DataItem word{Dstring(state)};
  word.SetTag(1l);
  list.append(word);
  list.append(DataItem(0l));
  list.append(DataItem(0l));
}

// Removes the triple of port `port` from every BLOCK laid out for count + 1 ports.
void RemoveTriple(LispList& list, unsigned port, unsigned count) {
  if (!(SeqKeyword(list) == "BLOCK")) {
    for (unsigned long i = 0; i < list.length(); ++i)
      if (list[i].isList()) RemoveTriple(*list[i].getList(), port, count);
    return;
  }
  // With three leading elements port 1 starts at index 3, with six at index 6. Example: three
  // ports before the deletion make count 2; a BLOCK of 12 elements and port 2 give first 6, so
  // elements 6 to 8 go.
  unsigned long first = 0;
  if (list.length() == 3 * count + 6) first = 3 * port;
  else if (list.length() == 3 * count + 9) first = 3 * port + 3;
  else return;
  // Each removal moves the rest down, so the same index serves three times. The removed element
  // belongs to the caller and is deleted here.
  for (int k = 0; k < 3; ++k) delete list.removeAt(first);
}

// ERROR and NOERROR conditions on the deleted port become IGNORE; later ports move down.
void RenumberConditions(LispList& events, unsigned port) {
  // Only entries of three elements whose third is a list of four-element conditions are touched;
  // the reaction is the fourth element. After deleting port 2, ERROR2 becomes IGNORE, ERROR3
  // becomes ERROR2 and ERROR1 stays.
  for (unsigned long e = 0; e < events.length(); ++e) {
    LispList* entry = events[e].getList();
    if (entry == nullptr || entry->length() != 3 || !(*entry)[2].isList()) continue;
    LispList& conditions = *(*entry)[2].getList();
    for (unsigned long c = 0; c < conditions.length(); ++c) {
      LispList* condition = conditions[c].getList();
      if (condition == nullptr || condition->length() != 4) continue;
      DataItem& reaction = (*condition)[3].getDI();
      Dstring text;
      if (!(*condition)[3].isAtom() || reaction.GetValue(text) != 0) continue;
      for (const char* word : {"NOERROR", "ERROR"}) {
        const unsigned long length = Dstring(word).length();
        // A bare ERROR or NOERROR without a number names no port and is kept.
        if (!(text.Left(length) == word) || text.length() == length) continue;
        const unsigned number = static_cast<unsigned>(std::atoi(text.Mid(length, 20).c_str()));
        if (number == port) {
          text = "IGNORE";
        } else if (number > port) {
          text.sprintf("%s%u", word, number - 1);
        }
        reaction.SetValue(text);
        break;
      }
    }
  }
}

}  // namespace

// count is the number of ports after the append, and so also the new port's number. The changed
// flag is set even if the text then stays untouched.
ExState SequenceParser::AddPortToSequence(unsigned count, ConditionList&) {
  SetSequenceChanged();
  if (!HasModules()) return 0;
  // A text that does not parse stays as it is; the port edit itself succeeded.
  ConditionList ignored;
  if (ParseSequenceIfEmpty(ignored) >= 2) return 0;
  AppendTriple(*parsedSequence_, count, LastPortIsInput(count) ? "PAUSE0" : "PAUSE");
  // The text is written again from the edited tree so that the two agree.
  sequenceText_ = parsedSequence_->asExpression(1);
  return 0;
}

ExState SequenceParser::RemovePortFromSequence(TransActionItem* item, ConditionList&) {
  SetSequenceChanged();
  if (!HasModules()) return 0;
  unsigned long port = 0;
  if (item->input.length() > 1) item->input[1].GetValue(port);
  KessSchemeGeneral* scheme = GetSchemeHandler();
  // The scheme is expected to have lost the port already, since RemoveTriple looks for blocks laid
  // out for count + 1 ports.
  const unsigned count = scheme != nullptr ? scheme->GetPortCount(0) : 0;
  ConditionList ignored;
  if (ParseSequenceIfEmpty(ignored) < 2 && parsedSequence_->length() != 0) {
    RemoveTriple(*parsedSequence_, static_cast<unsigned>(port), count);
    sequenceText_ = parsedSequence_->asExpression(1);
  }
  // The events are handled apart from the sequence, so a sequence that does not parse does not
  // keep their port numbers from moving down.
  if (ParseEventsIfEmpty(ignored) < 2 && parsedEvents_->length() != 0) {
    RenumberConditions(*parsedEvents_, static_cast<unsigned>(port));
    eventsText_ = parsedEvents_->asExpression(1);
  }
  return 0;
}
