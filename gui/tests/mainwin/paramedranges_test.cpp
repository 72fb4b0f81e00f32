// paramedranges_test.cpp - the input range of the analyzers' level pages on offline systems: the
// range box lists the front end's ranges, a chosen family writes the range that holds it, the
// family named follows the range, the S2349A's free range shows its low end (none while a port's
// inputs disagree), and the procedures of the range and impedance widgets come and go with the
// window's registrations
#include <cstdlib>
#include <memory>
#include <string>

#include "generatorsystems.h"
#include "oikit/ndcbox.h"
#include "panelcore/dte.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrparamds.h"
#include "panelcore/vyrparfield.h"
#include "paramedfixture.h"
#include "riglink/vyrinstrument.h"

namespace {

// The demonstration system's R2319A input: the ranges -2 ... 1, -1 ... 2 and 0 ... 3 V.
constexpr const char* kR2319AInput = ":CGR1:MOD3:CONN1";
// The S2349A's input, whose range is set freely.
constexpr const char* kS2349AInput = ":CGR1:MOD2:CONN1";

class ParamEdRangesTest : public ParamEdTest {
protected:
  static std::string Header(const char* connector, const char* tail) {
    return std::string(Path(connector).c_str()) + tail;
  }
  static double Number(const std::string& query) {
    ConditionList conditions;
    Dstring answer;
    EXPECT_EQ(0, FrontdeskInst::Call(query.c_str(), answer, conditions)) << query;
    return std::strtod(answer.c_str(), nullptr);
  }
  static void Choose(NDCBox& box, const char* label) {
    for (int i = 0; i < box.GetMaxElts(); ++i)
      if (std::string(box.GetEltLabel(i)) == label) {
        box.SelectElt(i);
        return;
      }
    ADD_FAILURE() << "no entry " << label << " in " << Offered(box);
  }
};

TEST_F(ParamEdRangesTest, TheRangeBoxListsTheFrontEndsRangesInOrderAndShowsTheInstrumentsOne) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, kR2319AInput);
  ASSERT_NE(nullptr, editor);
  EXPECT_STREQ("ParamEd_Analyzer3", editor->GetName());
  auto* ranges = Named<VyrDsCBox>(*editor, "NBook.PageLevels.VyrDsCBoxInputRange");
  ASSERT_NE(nullptr, ranges);
  EXPECT_EQ(Header(kR2319AInput, ":SENS:VOLT:RANG"), ranges->GetDsName().c_str());
  EXPECT_EQ("-2 ... 1 V|-1 ... 2 V| 0 ... 3 V|", Offered(*ranges));
  // The box shows the range the instrument is at.
  const char* const kShown[] = {"-2 ... 1 V", "-1 ... 2 V", " 0 ... 3 V"};
  const double value = Number(Header(kR2319AInput, ":SENS:VOLT:RANG?"));
  ASSERT_TRUE(value == 1.0 || value == 2.0 || value == 3.0) << value;
  EXPECT_EQ(kShown[static_cast<int>(value) - 1], Chosen(*ranges));
  ExpectBoundHeadersAnswer(*editor, "R2319A");
}

TEST_F(ParamEdRangesTest, ChoosingAFamilyWritesTheFirstRangeThatHoldsIt) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, kR2319AInput);
  ASSERT_NE(nullptr, editor);
  auto* families = Named<NDCBox>(*editor, "NBook.PageLevels.CBoxPredefined");
  auto* ranges = Named<VyrDsCBox>(*editor, "NBook.PageLevels.VyrDsCBoxInputRange");
  ASSERT_TRUE(families != nullptr && ranges != nullptr);
  const std::string range = Header(kR2319AInput, ":SENS:VOLT:RANG");
  const struct {
    const char* family;
    const char* value;  // the value written
    const char* shown;  // the range the box then shows
  } cases[] = {{"TTL to GND", "3", " 0 ... 3 V"},
               {"ECL to -2V", "1", "-2 ... 1 V"},  // the one range holding -1.7 ... -0.8 V
               {"PECL to 1.3V", "3", " 0 ... 3 V"},
               {"ECL to GND", "1", "-2 ... 1 V"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    Mark();
    Choose(*families, c.family);
    EXPECT_EQ(1, CountInLog(range + " " + c.value)) << LogSinceMark();
    EXPECT_EQ(std::stod(c.value), Number(range + "?"));
    EXPECT_EQ(c.family, Chosen(*families));
    EXPECT_EQ(c.shown, Chosen(*ranges));
  }
  // "Custom" writes nothing.
  Mark();
  Choose(*families, "Custom");
  EXPECT_EQ(0, CountInLog(range)) << LogSinceMark();
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(kR2319AInput) + ":SENS:VOLT:RANG 2"));
}

TEST_F(ParamEdRangesTest, TheFamilyNamedIsOneTheRangeHoldsUntilTheWindowUnregisters) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, kR2319AInput);
  ASSERT_NE(nullptr, editor);
  auto* families = Named<NDCBox>(*editor, "NBook.PageLevels.CBoxPredefined");
  ASSERT_NE(nullptr, families);
  // This layout compares no threshold (it has no front-end mode): the range alone decides, and the
  // later of the families it holds is named.
  const struct {
    const char* range;
    const char* family;
  } cases[] = {{"1", "ECL to GND"},    // -2 ... 1 V holds both ECL families
               {"3", "TTL to GND"},    // 0 ... 3 V holds PECL to 1.3V and TTL to GND
               {"2", "Custom"},        // -1 ... 2 V holds none of them
               {"3", "TTL to GND"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range);
    ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(kR2319AInput) + ":SENS:VOLT:RANG " + c.range));
    EXPECT_EQ(std::stod(c.range), Number(Header(kR2319AInput, ":SENS:VOLT:RANG?")));
    EXPECT_EQ(c.family, Chosen(*families));
  }
  editor->UnregisterNfyProcs();
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(kR2319AInput) + ":SENS:VOLT:RANG 1"));
  EXPECT_EQ("TTL to GND", Chosen(*families));
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(kR2319AInput) + ":SENS:VOLT:RANG 2"));
}

// A layout of the three widgets whose values decide the named family besides the levels.
constexpr const char* kRangeLayouts = R"(module paramranges
window Ranges NDWin {
  box 0 0 400 120
  widget VyrDsCBoxIntImp VyrDsCBox {
    box 10 10 120 21
    kind 0
    items "#50=50 Ohm"
    DsCmdName ":INP:IMP"
  }
  widget VyrDsCBoxInputRange VyrDsCBox {
    box 10 40 190 21
    kind 0
    DsCmdName ":SENS:VOLT:RANG"
  }
  widget VyrParEdInputRange VyrParEd {
    box 10 70 160 21
    DsCmdName ":SENS:VOLT:RANG"
  }
}
)";

TEST_F(ParamEdRangesTest, TheImpedanceAndBothRangeWidgetsGetAProcedureEachThatUnregisteringRemoves) {
  ASSERT_EQ(1, NDRLib::LoadLibText("paramranges", kRangeLayouts, "paramranges")) << NDRLib::LastError();
  auto window = std::make_unique<ParameditParamEdWin>("paramranges", "Ranges");
  ShowGeneratorPath(*window);
  auto* info = dynamic_cast<ParamInstanceInfo*>(window->GetInstanceInfo());
  ASSERT_NE(nullptr, info);
  info->SetCmdPath(Path(kR2319AInput).c_str());
  ConditionList conditions;
  ASSERT_EQ(0, window->SetResource("Ranges", Path(kR2319AInput), PARAMEDIT_CONNECTOR, window.get(), conditions))
      << (conditions.length() ? conditions[0].message.c_str() : "");
  if (window->AreNfyProcsRegistered() != 0) window->UnregisterNfyProcs();
  const std::string impedance = Header(kR2319AInput, ":INP:IMP");
  const std::string range = Header(kR2319AInput, ":SENS:VOLT:RANG");
  auto users = [](const std::string& header) {
    VyrParamDs* source = Dte::GetDsByName(header.c_str());
    return source != nullptr ? source->NumViews() : 0ul;
  };
  const unsigned long impedanceBefore = users(impedance), rangeBefore = users(range);
  window->RegisterNfyProcs();
  EXPECT_EQ(impedanceBefore + 1, users(impedance));
  EXPECT_EQ(rangeBefore + 2, users(range));  // the range box's and the free range editor's
  window->UnregisterNfyProcs();
  EXPECT_EQ(impedanceBefore, users(impedance));
  EXPECT_EQ(rangeBefore, users(range));
}

class ParamEdFreeRangeTest : public ParamEdRangesTest {
protected:
  static void SetUpTestSuite() { StartServer(kS2349ASystem); }
  void GiveUnitAttributes() override { GiveGlobalUnitAttributes(); }
};

TEST_F(ParamEdFreeRangeTest, AFamilyWritesTheUpperLimitItsListNamesAndTheLowEndFollowsTheRange) {
  ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, kS2349AInput);
  ASSERT_NE(nullptr, editor);
  ASSERT_STREQ("ParamEd_Analyzer_S2349A", editor->GetName());
  auto* families = Named<NDCBox>(*editor, "NBook.Input.CBoxPredefined");
  auto* free = Named<VyrParEd>(*editor, "NBook.Input.VyrParEdInputRange");
  NDWgt* low = Named<NDWgt>(*editor, "NBook.Input.TAreaInputRangeLow");
  ASSERT_TRUE(families != nullptr && free != nullptr && low != nullptr);
  const std::string range = Header(kS2349AInput, ":SENS:VOLT:RANG");
  EXPECT_EQ(range, free->GetDsName().c_str());
  // The fresh input: a range up to 1 V spans from -1 V; no range box beside the free range.
  EXPECT_EQ(1.0, Number(range + "?"));
  EXPECT_STREQ("-1.000", low->GetLabel());
  EXPECT_EQ(nullptr, editor->GetNamedWgt("NBook.Input.VyrDsCBoxInputRange"));

  // The list names an upper limit of 0 V for both ECL families.
  for (const char* family : {"ECL to GND", "ECL to -2V"}) {
    SCOPED_TRACE(family);
    ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(kS2349AInput) + ":SENS:VOLT:RANG 1.5"));
    EXPECT_STREQ("-0.500", low->GetLabel());
    Mark();
    Choose(*families, family);
    EXPECT_EQ(1, CountInLog(range + " 0.0")) << LogSinceMark();
    EXPECT_EQ(0.0, Number(range + "?"));
    EXPECT_STREQ("-2.000", low->GetLabel());
    EXPECT_EQ(family, Chosen(*families));
  }
  // Once the window no longer follows the instrument, the low end stays.
  editor->UnregisterNfyProcs();
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(kS2349AInput) + ":INP:TVOL 0"));
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(std::string(kS2349AInput) + ":SENS:VOLT:RANG 1"));
  EXPECT_STREQ("-2.000", low->GetLabel());
}

// Two S2349A modules, whose inputs form a port.
const DemoServer::DescriptionFiles kTwoS2349A = {
    {"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { CLK1 ANA1 ANA2 } }\n"},
    {"vyrits.txt",
     "INSTRUMENT CLK1 = R2357A { CONNECT offline { } }\n"
     "INSTRUMENT ANA1 = S2349A { CONNECT offline { FRONTENDS_offline = { FE_S2349A } } }\n"
     "INSTRUMENT ANA2 = S2349A { CONNECT offline { FRONTENDS_offline = { FE_S2349A } } }\n"}};

class ParamEdFreeRangePortTest : public ParamEdRangesTest {
protected:
  static void SetUpTestSuite() { StartServer(kTwoS2349A); }
  void GiveUnitAttributes() override { GiveGlobalUnitAttributes(); }
};

TEST_F(ParamEdFreeRangePortTest, APortWhoseInputsDisagreeOnTheRangeShowsNoLowEnd) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, 2, "Inputs", conditions));
  for (unsigned long terminal : {1ul, 2ul}) {
    ChanList input;
    input.Append(terminal == 1 ? "0102001" : "0103001", nullptr);
    ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, terminal, input, conditions));
  }
  ParameditParamEdWin* editor = Open(PARAMEDIT_DATA_PORT, ":SGEN:PDAT1");
  ASSERT_NE(nullptr, editor);
  ASSERT_STREQ("ParamEd_Analyzer_S2349A", editor->GetName());
  NDWgt* low = Named<NDWgt>(*editor, "NBook.Input.TAreaInputRangeLow");
  ASSERT_NE(nullptr, low);
  EXPECT_EQ(std::string(Path(":SGEN:PDAT1").c_str()) + ":SENS:VOLT:RANG",
            Named<VyrParEd>(*editor, "NBook.Input.VyrParEdInputRange")->GetDsName().c_str());
  // Both inputs at the fresh range up to 1 V.
  EXPECT_STREQ("-1.000", low->GetLabel());
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(":CGR1:MOD3:CONN1:SENS:VOLT:RANG 2"));
  EXPECT_GT(Number(Header(":SGEN:PDAT1", ":SENS:VOLT:RANG?")), 9e37);  // the instrument's clash
  EXPECT_STREQ("", low->GetLabel());
  ASSERT_NO_FATAL_FAILURE(OtherClientSends(":SGEN:PDAT1:SENS:VOLT:RANG 1.5"));
  EXPECT_STREQ("-0.500", low->GetLabel());
  ExpectBoundHeadersAnswer(*editor, "S2349A port");
}

}  // namespace
