// segmentpropertiesqueries.cpp - what the segment properties dialog asks the instrument: the
// polynomials of its generators and a new SFI-5 segment's headers
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "oikit/ndcbox.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/scpiquote.h"
#include "panelcore/smallrecords.h"
#include "parser/parserexpression.h"
#include "segments/editor/segmentpropertiesdialog.h"
#include "segments/segmentproperties.h"

namespace {

// The command with the application handle in place of its first %s.
Dstring PropertiesCommand(const char* format, const std::string& rest = "") {
  Dstring command;
  command.sprintf(format, FrontdeskInst::GetAppHandle().c_str());
  return command + rest.c_str();
}

// Sends the query and parses its answer into flat items.
int QueryPropertyItems(const Dstring& query, DataParcel& items, ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(query, answer, conditions)) return result;
  ParserExpression reader(answer, conditions);
  return reader.Parse(items) < 0 ? -1 : 0;
}

// A header parameter of the temporary segment, in hexadecimal digits; an empty answer keeps the
// value, one without an item is refused with the token.
int ReadSfi5Header(const std::string& segment, const char* parameter, const char* token, Dstring& value,
               ConditionList& conditions) {
  Dstring answer;
  const Dstring query = PropertiesCommand(("%s:EDIT:SEGM" + segment + ":PARA? \"" + parameter + "\"").c_str());
  if (int result = FrontdeskInst::Call(query, answer, conditions)) return result;
  if (answer.length() == 0) return 0;
  ParserExpression reader(answer, conditions);
  DataParcel items;
  if (reader.Parse(items) < 0) return -1;
  if (items.length() == 0) {
    (void)ReportCondition(conditions, token);
    return 1;
  }
  const Dstring bits = items[0].ValueType() == DIstringT ? items[0].s() : answer;
  value = BinaryToHexDigits(bits.c_str()).c_str();
  return 0;
}

// The first free name "LocalSegments/<letter><digit>".
int FreeSfi5Name(std::string& name, ConditionList& conditions) {
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    for (char digit = '0'; digit <= '9'; ++digit) {
      const std::string candidate = std::string("LocalSegments/") + letter + digit;
      Dstring answer;
      const int result = FrontdeskInst::Call(PropertiesCommand("%s:EDIT:SEGM:EXIS? ", ScpiQuoted(candidate.c_str()).c_str()),
                                             answer, conditions);
      if (result != 0) {
        (void)ReportCondition(conditions, "GUI_SEGMENTDS_BAD_SFI5INFO");
        return result;
      }
      if (answer == "FALS") {
        name = candidate;
        return 0;
      }
    }
  (void)ReportCondition(conditions, "GUI_SEGMENTDS_BAD_SFI5INFO");
  return 1;
}

}  // namespace

int FetchSfi5Defaults(SegmentProperties& record, ConditionList& conditions) {
  FWBlocker blocker("DataeditSegmentPropertiesDialog::FetchSfi5Defaults", conditions);
  if (int result = blocker.Block()) return result;
  std::string name;
  if (int result = FreeSfi5Name(name, conditions)) return result;
  Dstring number;
  if (int result = FrontdeskInst::Call(PropertiesCommand("%s:EDIT:SEGM:CRE? ", (ScpiQuoted(name.c_str()) + ",SFI5").c_str()),
                                       number, conditions))
    return result;
  record.mSfi5Framing = "F6F62828";
  record.mSfi5ExpansionHeader = "AAAAAAAA";
  record.mExpansionHeaderBinary = 0;
  const std::string segment = number.c_str();
  int result = ReadSfi5Header(segment, "_FramingBytes", "GUI_SEGMENTDS_BAD_SFI5FRAMING", record.mSfi5Framing, conditions);
  if (result == 0)
    result = ReadSfi5Header(segment, "_ExpansionHeader", "GUI_SEGMENTDS_BAD_SFI5EXPHEADER", record.mSfi5ExpansionHeader,
                        conditions);
  Dstring ignored;
  const int closed = FrontdeskInst::Call(PropertiesCommand(("%s:EDIT:SEGM" + segment + ":CLOS").c_str()), ignored, conditions);
  return result != 0 ? result : closed;
}

void DataeditSegmentPropertiesDialog::FillPolynomials(long type) {
  NDCBox* box = Box("CBoxPolynom");
  if (!box) return;
  box->Init();
  box->RemoveAllElts();
  ConditionList dropped;
  FWBlocker blocker("DataeditSegmentPropertiesDialog::FillPolynomials", dropped);
  DataParcel items;
  // The server names the generator whose list it gives: the hardware one's holds every length.
  if (blocker.Block() != 0 || QueryPropertyItems(PropertiesCommand(":%s:SGEN:GLOB:SYST:CAP:PRBS:RANG? HPRB"), items, dropped) != 0) return;
  int added = 0;
  for (unsigned long i = items.length(); i-- > 0;) {
    if (items[i].ValueType() != DIstringT) continue;
    const std::string polynomial = items[i].s().c_str();
    if (type == SEGMENT_SFI5 && std::find(std::begin(kSfi5Polynomials), std::end(kSfi5Polynomials), polynomial) ==
                                    std::end(kSfi5Polynomials))
      continue;
    box->AppendElt(polynomial.c_str(), added++);
  }
  box->SetEltLimit(added);
  if (!NDCBoxSelectString(box, mRecord->mPolynomial.c_str()) && !NDCBoxSelectString(box, "2^15-1") && added > 0)
    box->SelectElt(0, 0);
}
