// sequencefixture.cpp - test helper: the demo system with its sequence parser at hand
#include "sequencefixture.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/sequenceparser.h"

// The query's answer is dropped. It is sent because the parser is reached through the current
// context, which a command must set first, so the lookup has to stay behind it.
void SequenceFixture::SetUp() {
  DemoModelFixture::SetUp();
  Answer(":_GEN:SGEN:GLOB:SEQ:LLEV?");
  parser = KessAdmTransActionHdlg::GetSequenceParser();
  ASSERT_NE(parser, nullptr);
}

// An empty token list gives an empty string, as front() on an empty vector is undefined.
std::string SequenceFixture::FirstRefusal(const std::string& message) {
  const std::vector<std::string> tokens = Refused(message);
  return tokens.empty() ? std::string() : tokens.front();
}

// A failed assertion leaves just this function, and the calling test runs on.
void SequenceFixture::Commit(const char* property, const Dstring& signal, unsigned long value) {
  using Handler = KessAdmTransActionHdlg;
  ConditionList conditions;
  DataParcel parcel;
  parcel.append(DataItem(value));
  ASSERT_EQ(Handler::BeginTransaction(conditions), 0);
  ASSERT_EQ(Handler::SetProperty(property, signal, parcel, conditions), 0)
      << testing::PrintToString(Tokens(conditions));
  ASSERT_EQ(Handler::EndTransaction(VcRcNewRecord, conditions), 0);
}
