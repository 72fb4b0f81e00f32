// queryrounds.h - the queries of a walk over the instrument, sent in rounds: each round is one
// program message holding every query the walk could not answer yet
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"

// Runs a walk that asks one query at a time as if each were its own round trip. A query not yet
// asked answers kPending and is gathered; the walk goes on with what does not depend on it, and
// is run again once the gathered queries have been sent together. A round the instrument refuses
// in part is asked again one query at a time, so that a failure keeps its own result and
// conditions; a failure the walk meets after a pending query counts as pending too, so the walk
// ends on the failure it would have met asking one query at a time. Only the conditions of the
// last walk reach the caller.
//   QueryRounds rounds;
//   int result = rounds.Run(conditions, [&](QueryRounds& r, ConditionList& walked) {
//     Dstring count;
//     if (int asked = r.Ask(":" + handle + ":SGEN:PDAT:LIST?", count, walked)) return asked;
//     ...
//   });
class QueryRounds {
public:
  // A result no instrument call gives.
  static constexpr int kPending = -1000;
  // The queries of one program message at most.
  static constexpr std::size_t kQueriesPerMessage = 256;

  // Runs walk until it meets no pending query; its result then (0 or the failure it met), and
  // its conditions appended.
  int Run(ConditionList& conditions, const std::function<int(QueryRounds&, ConditionList&)>& walk);
  // 0 with the answer, the query's failure with its conditions appended, or kPending.
  int Ask(const Dstring& query, Dstring& answer, ConditionList& conditions);
  // Asks each query in turn, so that all pending ones are gathered in the same round: 0 when all
  // are answered, else the first failure or kPending.
  int AskEach(const std::vector<Dstring>& queries, std::vector<Dstring>& answers, ConditionList& conditions);

private:
  struct Outcome {
    int result = 0;
    Dstring answer;
    ConditionList conditions;
  };

  // Sends the gathered queries; each one gets its outcome, those after a failure asked alone
  // stay unasked.
  void SendGathered();
  // One message of count gathered queries from first; false when a query asked alone failed.
  bool SendMessage(std::size_t first, std::size_t count);

  std::map<std::string, Outcome> mOutcomes;
  std::vector<Dstring> mGathered;
  bool mPending = false;
};

// The response message units of a response to count queries joined with ";", each as the
// instrument answers it alone; false when the text does not hold exactly count units.
bool SplitResponseUnits(const Dstring& response, std::size_t count, std::vector<Dstring>& units);
