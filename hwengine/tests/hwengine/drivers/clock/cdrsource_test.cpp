// cdrsource_test.cpp - the clock module's CDR list, CDR source, clock mode and input frequency
#include "drivers/clock/cdrsource.h"
#include "drivers/clock/r2357enumpropertyhandler.h"

#include "../../driverfixture.h"
#include "../pinhandlerfixture.h"
#include "hwengine/objectmodel/extclkperderproperty.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/objectmodel/readonlyproperty.h"

namespace {

using TokenList = std::vector<std::string>;

// The clock module's rows at its pin, and analyzers whose first pins can recover the clock.
class CdrSource : public PinHandlerFixture {
protected:
  // clockMode and source have member initialisers, so both handlers exist before this body uses
  // them. CLK_GEN is anchored a second time with source, which ties the row to two handlers:
  // clockMode checks the mode itself, and source adjusts the analyzers to it. integerPart gets no
  // handler of its own; a test only looks at whether it was marked as changed.
  CdrSource() {
    pin->SetSignalName("0101005");
    clockGenerator = Make("CLK_GEN", DIuintT, 0ul, clockMode);
    startStop = Make("STST_COND_SRC", DIuintT, 0ul, clockMode);
    current = Text("CDR_CURRENT", "", source);
    Anchor(clockGenerator, {pin}, source);
    integerPart = Make("MCLK_INT_PART", DIuintT, 400ul);
  }
  // An analyzer front end with the pin id: its "CDR_AVA" (reset 1 when it can recover the
  // clock) and its clock source.
  Property* Analyzer(const char* id, unsigned long cdr) {
    // The counter starts at 10 and is raised first, so the first analyzer sits at pin 11 and no
    // two share a number.
    Pin* analyzer = AddPin("IN", ++pins);
    analyzer->SetSignalName(id);
    Anchor(new ReadOnlyProperty("CDR_AVA", DIuintT, &cdr, "", 0, 0x1000), {analyzer});
    const unsigned long module = 1;
    return Anchor(new Property("S234x_LUMI_CLOCK_SOURCE", DIuintT, &module, "", 0, 0),
                  {analyzer});
  }
  // Tests add their analyzers before they call this. A failing ASSERT returns from this helper
  // only, not from the calling test, and it needs the void return type.
  void LinkAll() {
    list = static_cast<RdPropR2357ACdrList*>(
        Anchor(FactoryRegistry::Global().FindProperty("RdPropR2357ACdrList")(
                   "CDR_LIST", DIstringT, "", "", 0, 0x1000),
               {pin}));
    ASSERT_EQ(list->Link(conditions), 0);
    ASSERT_EQ(clockMode->Link(conditions), 0);
    ASSERT_EQ(source->Link(conditions), 0);
    for (Property* p : {clockGenerator, startStop, current}) Hold(p, p->ResetValue());
    Begin();
  }
  // Anything but exactly one string comes back as "?", which no expected list matches, so a wrong
  // count or type fails the comparison.
  std::string List() {
    DataParcel value;
    EXPECT_EQ(list->GetCurrentValue(value, conditions), 0);
    return value.length() == 1 ? TextOf(value[0]) : "?";
  }
  static std::string TextOf(const DataItem& item) {
    return item.ValueType() == DIstringT ? item.s().c_str() : "?";
  }
  // Entry 0 is read without a length check, so this belongs after a Validate that is expected to
  // have reported something.
  std::string Message() const {
    return static_cast<const ConditionList&>(conditions)[0].message.c_str();
  }

  R2357EnumPropertyHandler* clockMode = new R2357EnumPropertyHandler;
  PropHdlrCdrCurrent* source = new PropHdlrCdrCurrent;
  Property *clockGenerator, *startStop, *current, *integerPart;
  RdPropR2357ACdrList* list = nullptr;
  int pins = 10;
};

// The ids are added out of order to show the sorting: 0102001 comes out before 0103001, the @
// marks it as the default, and 0104001 is left out because its CDR_AVA is 0.
TEST_F(CdrSource, TheListNamesTheRecoveringPinsInOrderAndMakesTheFirstTheDefault) {
  Property* later = Analyzer("0103001", 1);
  Analyzer("0102001", 1);
  Analyzer("0104001", 0);
  LinkAll();
  EXPECT_EQ(List(), "(@0102001,0103001)");
  EXPECT_EQ(TextOf(current->NewValue()), "0102001");
  EXPECT_EQ(TextOf(current->ResetValue()), "0102001");
  EXPECT_TRUE(MarkedChanged(current));
  // Built once: later renames do not show.
  later->GetAnchor(0)->GetPin()->SetSignalName("0100001");
  EXPECT_EQ(List(), "(@0102001,0103001)");
}

// An empty result is not final: the next read looks at the pins again, so an id that is set later
// still gets into the list.
TEST_F(CdrSource, APinWithoutItsIdGivesTheEmptyListUntilItHasOne) {
  Property* clock = Analyzer("0103001", 1);
  Pin* unnamed = clock->GetAnchor(0)->GetPin();
  unnamed->ClearSignalName();
  LinkAll();
  EXPECT_EQ(List(), "(@)");
  unnamed->SetSignalName("0103001");
  EXPECT_EQ(List(), "(@0103001)");
}

TEST_F(CdrSource, InCdrModeTheSelectedAnalyzerTakesItsRecoveredClock) {
  Property* first = Analyzer("0102001", 1);
  Property* second = Analyzer("0103001", 1);
  LinkAll();
  // Mode 15 is the CDR mode. It gives the selected analyzer clock source 2, while the other one is
  // at 1.
  Set(clockGenerator, DataItem(15ul));
  Set(current, DataItem(Dstring("0103001")));
  EXPECT_EQ(Validate(*source), 0);
  EXPECT_EQ(first->NewValue(), DataItem(1ul));
  EXPECT_EQ(second->NewValue(), DataItem(2ul));
  EXPECT_TRUE(MarkedChanged(integerPart));

  // Leaving the CDR mode has to take the analyzer back from 2 to 1, although CDR_CURRENT still
  // names it.
  Set(clockGenerator, DataItem(6ul));
  EXPECT_EQ(Validate(*source), 0);
  EXPECT_EQ(second->NewValue(), DataItem(1ul));
}

TEST_F(CdrSource, ASourceThatCannotRecoverTheClockIsRefused) {
  Analyzer("0102001", 1);
  Analyzer("0103001", 1);
  LinkAll();
  // CLK_GEN still holds its reset value 0, so a named source is checked against the list outside
  // the CDR mode too. The message quotes the ids without the brackets and the @.
  Set(current, DataItem(Dstring("0104001")));
  EXPECT_EQ(Validate(*source), 2);
  EXPECT_EQ(ConditionTokens(), TokenList{"FWFW_MODULE_SUPPORTS_NO_CDR"});
  EXPECT_EQ(Message(), "0104001 cannot recover the clock: Only \"0102001,0103001\" supports CDR");

  // An empty source keeps the one the module has.
  current->CorrectCurrentValue(DataItem(Dstring("0103001")));
  Set(current, DataItem(Dstring("")));
  EXPECT_EQ(Validate(*source), 0);
  EXPECT_EQ(TextOf(current->NewValue()), "0103001");

  // The empty source that was accepted in mode 0 is an error in mode 15, where the clock depends
  // on it.
  Set(clockGenerator, DataItem(15ul));
  Set(current, DataItem(Dstring("")));
  EXPECT_EQ(Validate(*source), 2);
  EXPECT_EQ(ConditionTokens(), TokenList{"FWFW_NO_CDR_SOURCE_IN_CDR_MODE"});
}

TEST_F(CdrSource, WithoutRecoveringAnalyzersNoSourceIsAccepted) {
  LinkAll();
  EXPECT_EQ(List(), "(@)");
  Set(current, DataItem(Dstring("")));
  EXPECT_EQ(Validate(*source), 0);
  Set(current, DataItem(Dstring("0102001")));
  EXPECT_EQ(Validate(*source), 2);
  EXPECT_EQ(Message(), "0102001 cannot recover the clock: No module with CDR support in system");
}

// Only clockMode is validated here, not source. That is why CLK_GEN_EXTERN_CDR passes with 0102001
// although no analyzer exists: this handler wants a source to be named, and the comparison with
// the list is left to the other one. A mode may come as a number or as a name, and an unknown
// number gives a different token from an unknown name. A null token stands for an accepted row.
TEST_F(CdrSource, TheClockModeChecksItsReferenceStartSourceAndCdrSource) {
  LinkAll();
  struct Case {
    DataItem mode;
    unsigned long startSource;
    const char* cdr;
    const char* token;
  } const cases[] = {
      {DataItem(3ul), 0, "", "FW_EXT_CLK_REF_NOT_SUPPORTED"},
      {DataItem(Dstring("CLK_GEN_EXT_REF_1")), 0, "", "FW_EXT_CLK_REF_NOT_SUPPORTED"},
      {DataItem(7ul), 0, "", "FW_ERR_UNDEFINED_VALUE"},
      {DataItem(Dstring("CLK_GEN_INT_HIRES")), 0, "", "FW_ERR_UNDEFINED_PROPERTY"},
      {DataItem(0ul), 1, "", "FW_ERR_ARM_SRC_MODE_R2357A"},
      {DataItem(5ul), 2, "", "FW_ERR_ARM_SRC_MODE_R2357A"},
      {DataItem(6ul), 1, "", nullptr},
      {DataItem(15ul), 0, "", "FWFW_NO_CDR_SOURCE_IN_CDR_MODE"},
      {DataItem(Dstring("CLK_GEN_EXTERN_CDR")), 0, "0102001", nullptr},
      {DataItem(14ul), 0, "", nullptr},
      {DataItem(1ul), 0, "", nullptr},
  };
  int row = 0;
  for (const Case& c : cases) {
    Set(clockGenerator, c.mode);
    Set(startStop, DataItem(c.startSource));
    Set(current, DataItem(Dstring(c.cdr)));
    EXPECT_EQ(Validate(*clockMode), c.token ? 2 : 0) << "row " << row;
    EXPECT_EQ(ConditionTokens(), c.token ? TokenList{c.token} : TokenList{}) << "row " << row;
    ++row;
  }
}

TEST_F(CdrSource, TheInputFrequencySwitchesTo64BitsAndRefusesAShortBlock) {
  Property* frequency = Anchor(FactoryRegistry::Global().FindProperty("RdPropR2357aExtFreqDirect")(
                                   "EXT_FREQ_DIRECT", DIdoubleT, nullptr, "", 0, 0x1000),
                               {pin});
  ASSERT_EQ(frequency->Link(conditions), 0);
  module.ScriptReads(272, {155520000});
  DataParcel value;
  EXPECT_EQ(frequency->GetCurrentValue(value, conditions), 0);
  EXPECT_EQ(value[0], DataItem(155520000.0));
  EXPECT_EQ(Writes().front(), (modulebus::RegisterWrite{400, 0x8091}));

  // A count of 0xFFFFFFFF means that 32 bits were not enough, so the value is fetched again as a
  // block of eight bytes, highest first: 0x00000002540BE400 is 10000000000.
  module.ScriptReads(272, {0xFFFFFFFFu});
  AnswerBlock(module, 402, 0x8001, {0, 0, 0, 0x02, 0x54, 0x0B, 0xE4, 0x00});
  value.length(0);
  EXPECT_EQ(frequency->GetCurrentValue(value, conditions), 0);
  EXPECT_EQ(value[0], DataItem(1e10));

  module.ScriptReads(272, {0xFFFFFFFFu});
  AnswerBlock(module, 402, 0x8001, {0, 0, 0, 0x02, 0x54});
  // Emptied before the read, so that the length of 0 below shows that the refused five-byte block
  // added nothing.
  value.length(0);
  EXPECT_EQ(frequency->GetCurrentValue(value, conditions), 2);
  EXPECT_EQ(value.length(), 0u);
  EXPECT_EQ(ConditionTokens(), TokenList{"FW_MODULE_DATA_TOO_SHORT"});

  instrument.SetIoPathToken(IoPathOffline, 1);
  value.length(0);
  EXPECT_EQ(frequency->GetCurrentValue(value, conditions), 0);
  EXPECT_EQ(value[0], DataItem(0.0));
}

TEST(ExtClkPerDer, OnlyTheR2357AllowsADividerOf32) {
  const unsigned long one = 1;
  // Both functions have the same type, which lets one loop run them with their highest divider.
  // The property is never anchored, so the test deletes it itself.
  for (auto [make, highest] : {std::pair{&MakeExtClkPerDerProperty, 16ul},
                               std::pair{&MakeR2357ExtClkPerDerProperty, 32ul}}) {
    Property* divider = make("EXT_CLK_PER_DER", DIuintT, &one, "", 0, 0x1000);
    EXPECT_EQ(divider->LowLimit(), DataItem(1ul));
    EXPECT_EQ(divider->HighLimit(), DataItem(highest));
    delete divider;
  }
}

}  // namespace
