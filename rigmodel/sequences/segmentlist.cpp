// segmentlist.cpp - the segment-list query: what one port plays over a range of the sequence
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/exportednames.h"
#include "parser/lisplist.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/unrolledsequence.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

unsigned long UnsignedAt(const DataParcel& input, unsigned long index) {
  unsigned long value = 0;
  if (index < input.length()) input[index].GetValue(value);
  return value;
}

bool IsAnalyzerPort(const KessSchemeGeneral& scheme, unsigned long number) {
  DstringList ports;
  scheme.ListOutputDataPorts(ports);
  Dstring text;
  text.sprintf("%lu", number);
  for (unsigned long i = 0; i < ports.length(); ++i)
    if (ports[i] == text) return true;
  return false;
}

}  // namespace

ExState SequenceParser::QuerySegmentList(const DataParcel& values, DataParcel& output,
                                         ConditionList& conditions) {
  const unsigned long number = UnsignedAt(values, 0);
  KessSchemeGeneral* scheme = GetSchemeHandler();
  UnrollPort port;
  // Port 0 wraps to an index no scheme has.
  port.index = number - 1;
  port.count = scheme != nullptr ? scheme->GetPortCount(0) : 0;
  LispList pieces;
  ExState worst = 0;
  if (!moduleSets_.empty() && port.index < port.count && syncAnalyzerPin_.length() != 0 &&
      IsAnalyzerPort(*scheme, number)) {
    DataParcel mode;
    worst = GetProperty(prNameR2322_KESS_REC_MODE, syncAnalyzerPin_, mode, conditions);
    if (worst >= 2) return worst;
    if (mode.length() > 0) mode[0].GetValue(port.receiveMode);
  }
  // Without a clock group the sequence plays nothing; the range is still checked.
  const double first = static_cast<double>(UnsignedAt(values, 2));
  const double last = static_cast<double>(UnsignedAt(values, 3));
  if (moduleSets_.empty() && first <= last && port.index < port.count) {
    output.append(DataItem(pieces.asExpression(0)));
    return worst;
  }
  double total = 0;
  const ExState state =
      UnrollPortSequence(sequenceText_, port, static_cast<UnrolledDataKind>(UnsignedAt(values, 1)),
                         first, last, total, pieces, conditions);
  if (state > worst) worst = state;
  if (worst < 2) output.append(DataItem(pieces.asExpression(0)));
  return worst;
}
