// segmentlist.cpp - what one port plays over a range of the stored sequence, and its SLISt query
#include <cmath>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "configuration/parcelnumber.h"
#include "hwengine/exportednames.h"
#include "parser/lisplist.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/unrolledsequence.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// Works out what one port plays over a range of the stored sequence, as a list of pieces or as a
// total length. UnrollPortSequence and GetPortSequenceLength both let UnrollPortOf check the port
// and fetch its receive mode before they pass sequenceText_ to the unrolling functions.
// QuerySegmentList turns the numbers of a query into such a call and the pieces into text.
bool IsAnalyzerPort(const KessSchemeGeneral& scheme, unsigned long number) {
  DstringList ports;
  scheme.ListOutputDataPorts(ports);
  Dstring text;
  text.sprintf("%lu", number);
  for (unsigned long i = 0; i < ports.length(); ++i)
    if (ports[i] == text) return true;
  return false;
}

ExState RefuseParameters(ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("SEQ_PARAMETERS");
  loader.ConditionDone();
  return 2;
}

}  // namespace

// The port counts from 0 and the listed analyzer ports from 1, so index 2 is looked up as "3". A
// null scheme gives a count of 0, which refuses any port before scheme is used. On refusal clocked
// is not set, so callers test the state first.
ExState SequenceParser::UnrollPortOf(unsigned long port, UnrollPort& unrollPort, bool& clocked,
                                     ConditionList& conditions) {
  KessSchemeGeneral* scheme = GetSchemeHandler();
  unrollPort.index = port;
  unrollPort.count = scheme != nullptr ? scheme->GetPortCount(0) : 0;
  if (port >= unrollPort.count) return RefuseParameters(conditions);
  // Without a clock group the sequence plays nothing.
  clocked = !moduleSets_.empty();
  if (!clocked || syncAnalyzerPin_.length() == 0 || !IsAnalyzerPort(*scheme, port + 1)) return 0;
  DataParcel mode;
  const ExState state = GetProperty(prNameR2322_KESS_REC_MODE, syncAnalyzerPin_, mode, conditions);
  if (state < 2 && mode.length() > 0) mode[0].GetValue(unrollPort.receiveMode);
  return state;
}

ExState SequenceParser::UnrollPortSequence(unsigned long port, UnrolledDataKind kind,
                                           double first, double last, double& total,
                                           LispList& pieces, ConditionList& conditions) {
  total = 0;
  // Rounds to the nearest whole position before the range test: 2.5 becomes 3, and -0.4 becomes 0
  // and passes, while -0.6 becomes -1 and is refused.
  first = std::floor(first + 0.5);
  last = std::floor(last + 0.5);
  if (first < 0 || last < 0 || first > last) return RefuseParameters(conditions);
  UnrollPort unrollPort;
  bool clocked = false;
  const ExState worst = UnrollPortOf(port, unrollPort, clocked, conditions);
  if (worst >= 2 || !clocked) return worst;
  const ExState state =
      UnrollSequenceText(sequenceText_, unrollPort, kind, first, last, total, pieces, conditions);
  // A state of 1 from reading the receive mode survives an unrolling that returns 0.
  return state > worst ? state : worst;
}

ExState SequenceParser::GetPortSequenceLength(unsigned long port, double& total,
                                              ConditionList& conditions) {
  total = 0;
  UnrollPort unrollPort;
  bool clocked = false;
  const ExState worst = UnrollPortOf(port, unrollPort, clocked, conditions);
  // A port without a clock group is no error: total stays 0.
  if (worst >= 2 || !clocked) return worst;
  const ExState state = SequenceTextPortLength(sequenceText_, unrollPort, total, conditions);
  return state > worst ? state : worst;
}

ExState SequenceParser::QuerySegmentList(const DataParcel& values, DataParcel& output,
                                         ConditionList& conditions) {
  LispList pieces;
  double total = 0;
  // Port 0 wraps to an index no scheme has.
  const ExState state =
      UnrollPortSequence(NumberAt(values, 0) - 1, static_cast<UnrolledDataKind>(NumberAt(values, 1)),
                         static_cast<double>(NumberAt(values, 2)), static_cast<double>(NumberAt(values, 3)),
                         total, pieces, conditions);
  // On a state of 2 or more the output gets no item, not even an empty list.
  if (state < 2) output.append(DataItem(pieces.asExpression(0)));
  return state;
}
