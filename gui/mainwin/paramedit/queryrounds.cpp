// queryrounds.cpp - a walk's queries gathered and sent together, one program message per round,
// each answer taken back out of the joined response
#include "mainwin/queryrounds.h"

#include <algorithm>

#include "basetypes/conditionlistloader.h"
#include "panelcore/frontdeskinst.h"
#include "parser/scanners.h"

namespace {

// The text from start up to end (a length of 0 would mean the whole rest to Dstring).
Dstring Unit(const Dstring& response, unsigned long start, unsigned long end) {
  return end > start ? Dstring(response.c_str() + start, end - start) : Dstring("");
}

}  // namespace

bool SplitResponseUnits(const Dstring& response, std::size_t count, std::vector<Dstring>& units) {
  units.clear();
  ConditionList lexical;
  ConditionListLoader loader(lexical);
  ScannerOutput scanner(response, loader);
  const unsigned long length = response.length();
  unsigned long start = 0;
  for (;;) {
    ScannerBase::Token token = ScannerBase::PROGRAM_MESSAGE_TERMINATOR;
    if (scanner.gettoken(token) >= 2) return false;
    if (token == ScannerBase::SEMICOLONE) {
      // The scanner stands after the separator.
      const unsigned long end = scanner.getColumn() - 1;
      units.push_back(Unit(response, start, end));
      start = end + 1;
    } else if (token == ScannerBase::PROGRAM_MESSAGE_TERMINATOR) {
      // A line feed before the end would leave text unread.
      if (scanner.getColumn() < length) return false;
      units.push_back(Unit(response, start, length));
      return units.size() == count;
    }
  }
}

int QueryRounds::Run(ConditionList& conditions, const std::function<int(QueryRounds&, ConditionList&)>& walk) {
  for (;;) {
    mPending = false;
    ConditionList pass;
    const int result = walk(*this, pass);
    if (!mPending) {
      conditions.append(pass);
      return result;
    }
    SendGathered();
  }
}

int QueryRounds::Ask(const Dstring& query, Dstring& answer, ConditionList& conditions) {
  const auto found = mOutcomes.find(query.c_str());
  if (found == mOutcomes.end()) {
    mOutcomes[query.c_str()].result = kPending;
    mGathered.push_back(query);
    mPending = true;
    return kPending;
  }
  const Outcome& outcome = found->second;
  if (outcome.result == kPending) {
    mPending = true;
    return kPending;
  }
  // Asked one at a time, a pending query before this one would have been asked first.
  if (outcome.result != 0 && mPending) return kPending;
  answer = outcome.answer;
  conditions.append(outcome.conditions);
  return outcome.result;
}

int QueryRounds::AskEach(const std::vector<Dstring>& queries, std::vector<Dstring>& answers,
                         ConditionList& conditions) {
  answers.assign(queries.size(), Dstring());
  int result = 0;
  for (std::size_t i = 0; i < queries.size(); ++i) {
    const int asked = Ask(queries[i], answers[i], conditions);
    if (asked != 0 && asked != kPending) return asked;
    if (asked != 0) result = asked;
  }
  return result;
}

void QueryRounds::SendGathered() {
  std::size_t sent = 0;
  while (sent < mGathered.size()) {
    const std::size_t count = std::min(kQueriesPerMessage, mGathered.size() - sent);
    const bool answered = SendMessage(sent, count);
    sent += count;
    if (!answered) break;
  }
  // Those not asked are gathered again by the next walk that reaches them.
  for (std::size_t i = sent; i < mGathered.size(); ++i) mOutcomes.erase(mGathered[i].c_str());
  mGathered.clear();
}

bool QueryRounds::SendMessage(std::size_t first, std::size_t count) {
  // The instrument separates an answer from the one before only once the response holds text:
  // a first query that answers text lets every answer after it be told apart, even an empty one.
  Dstring message = ":" + FrontdeskInst::GetAppHandle() + ":SYST?";
  for (std::size_t i = first; i < first + count; ++i) message += ";" + mGathered[i];
  Dstring response;
  ConditionList refused;
  std::vector<Dstring> units;
  if (FrontdeskInst::Call(message, response, refused) == 0 && SplitResponseUnits(response, count + 1, units) &&
      units[0].length() != 0) {
    for (std::size_t i = 0; i < count; ++i) {
      Outcome& outcome = mOutcomes[mGathered[first + i].c_str()];
      outcome.result = 0;
      outcome.answer = units[i + 1];
    }
    return true;
  }
  for (std::size_t i = first; i < first + count; ++i) {
    Outcome& outcome = mOutcomes[mGathered[i].c_str()];
    outcome.result = FrontdeskInst::Call(mGathered[i], outcome.answer, outcome.conditions);
    if (outcome.result != 0) {
      for (std::size_t rest = i + 1; rest < first + count; ++rest) mOutcomes.erase(mGathered[rest].c_str());
      return false;
    }
  }
  return true;
}
