// frontendgroups_test.cpp - module identity, front ends, their groups and pins
#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/systems/frontendgroups.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "dstringtexts.h"

namespace {

FrontEnd* MakeFrontEnd(const char* type, std::initializer_list<const char*> pins) {
  auto* frontEnd = new FrontEnd;
  frontEnd->SetType(type);
  unsigned long i = 0;
  for (const char* pin : pins) frontEnd->SetPinName(i++, pin);
  return frontEnd;
}

TEST(FrontEndGroups, KindsAndTheirClassTexts) {
  FrontEnd frontEnd;
  EmptyGroup empty;
  Generator generator;
  Analyzer analyzer;
  CentralGroup central;
  const FrontEndGroup* groups[] = {&frontEnd, &empty, &generator, &analyzer, &central};
  const int kinds[] = {1, 2, 3, 4, 5};
  const char* names[] = {"FRONTEND", "", "GENERATOR", "ANALYZER", "CENTRAL"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(groups[i]->GetGroupKind(), kinds[i]);
    EXPECT_STREQ(GroupKindName(groups[i]->GetGroupKind()), names[i]);
  }
  EXPECT_STREQ(GroupKindName(9), "");
}

TEST(FrontEndGroups, UnfittedMembersCountNoPinsButListTheirNames) {
  Generator generator;
  generator.AddMember(MakeFrontEnd("R2316", {"GENERATOR1 Q", "GENERATOR1 ~Q"}));
  generator.AddMember(MakeFrontEnd("0", {"GENERATOR1 X"}));
  generator.AddMember(nullptr);
  EXPECT_EQ(generator.GetMemberCount(), 2u);
  EXPECT_EQ(generator.GetFittedCount(), 1u);
  EXPECT_EQ(generator.GetPinCount(), 2u);
  DstringList names;
  generator.GetPinNames(names);
  EXPECT_EQ(Texts(names), (std::vector<std::string>{"GENERATOR1 Q", "GENERATOR1 ~Q", "GENERATOR1 X"}));
  EXPECT_EQ(generator.GetMember(2), nullptr);
  FrontEnd unfitted;
  EXPECT_EQ(unfitted.GetFittedCount(), 0u);
  EXPECT_EQ(unfitted.GetMember(0), &unfitted);
  EXPECT_EQ(unfitted.GetMember(1), nullptr);
}

TEST(FrontEndGroups, OptionsSortByNumberAheadOfOthers) {
  struct Case {
    std::vector<const char*> added;
    std::vector<std::string> order;
  } const cases[] = {
      {{"#002", "#001"}, {"#001", "#002"}},
      {{"UK6", "#003", "#001"}, {"#001", "#003", "UK6"}},
      {{"#010", "#9", "X", "#2"}, {"#2", "#9", "#010", "X"}},
      {{"#", "#001"}, {"#", "#001"}},
  };
  for (const Case& c : cases) {
    DstringList options;
    for (const char* option : c.added) InsertOption(options, option);
    EXPECT_EQ(Texts(options), c.order);
  }
}

TEST(FrontEndGroups, ProductWithOptionsTakesTheNumberedOptions) {
  FrontEnd frontEnd;
  frontEnd.SetType("R2385A");
  frontEnd.AddOption("UK6");
  frontEnd.AddOption("#001");
  EXPECT_STREQ(frontEnd.GetProductWithOptions().c_str(), "R2385A#001");
}

TEST(ModuleInfo, PinsAreNumberedOverAllGroups) {
  ModuleInfo info;
  auto* generator = new Generator;
  generator->AddMember(MakeFrontEnd("R2316", {"GENERATOR1 Q", "GENERATOR1 ~Q"}));
  generator->AddMember(MakeFrontEnd("0", {}));
  info.AddGroup(new EmptyGroup);
  info.AddGroup(generator);
  info.AddGroup(MakeFrontEnd("R2319", {"", "ANALYZER1 ~IN"}));
  info.AddGroup(nullptr);
  EXPECT_EQ(info.GetGroupCount(), 3u);
  EXPECT_EQ(info.GetPinCount(), 4u);
  const char* expected[] = {"", "GENERATOR1 Q", "GENERATOR1 ~Q", "", "ANALYZER1 ~IN", ""};
  for (unsigned long n = 0; n <= 5; ++n) EXPECT_STREQ(info.GetPinName(n).c_str(), expected[n]) << n;
  EXPECT_STREQ(info.GetFirstPinName().c_str(), "GENERATOR1 Q");
  EXPECT_EQ(info.GetGroup(3), nullptr);
}

TEST(ModuleInfo, AnUnfittedMemberListedFirstDoesNotShiftThePinNames) {
  ModuleInfo info;
  auto* generator = new Generator;
  generator->AddMember(MakeFrontEnd("0", {"GENERATOR1 X", "GENERATOR1 ~X"}));
  generator->AddMember(MakeFrontEnd("R2316", {"GENERATOR1 Q", "GENERATOR1 ~Q"}));
  info.AddGroup(generator);
  info.AddGroup(MakeFrontEnd("R2319", {"ANALYZER1 IN"}));
  EXPECT_EQ(info.GetPinCount(), 3u);
  const char* expected[] = {"GENERATOR1 Q", "GENERATOR1 ~Q", "ANALYZER1 IN", ""};
  for (unsigned long n = 1; n <= 4; ++n)
    EXPECT_STREQ(info.GetPinName(n).c_str(), expected[n - 1]) << n;
  EXPECT_STREQ(info.GetFirstPinName().c_str(), "GENERATOR1 Q");
}

TEST(ModuleInfo, FirstPinNameOfAModuleWithoutPinsIsUndefined) {
  ModuleInfo info;
  EXPECT_STREQ(info.GetFirstPinName().c_str(), "Undefined");
  info.AddGroup(MakeFrontEnd("FE_R2350", {"", ""}));
  EXPECT_STREQ(info.GetFirstPinName().c_str(), "Undefined");
}

TEST(ModuleInfo, ClearEmptiesEverything) {
  ModuleInfo info;
  info.SetInstrumentName("DG1");
  info.SetMaker("VELMORA TECHNOLOGIES");
  info.SetProduct("R2318B");
  info.SetThirdField("00");
  info.SetDescription("gen");
  info.SetSoftwareVersion("Module Software Version = 0.00");
  info.SetBootLoaderVersion("Boot Loader Version = 0.0");
  info.AddOption("#001");
  info.AddGroup(new Generator);
  EXPECT_STREQ(info.GetOption(0).c_str(), "#001");
  EXPECT_STREQ(info.GetOption(1).c_str(), "");
  info.Clear();
  for (const Dstring* text : {&info.GetInstrumentName(), &info.GetMaker(), &info.GetProduct(),
                              &info.GetThirdField(), &info.GetDescription(),
                              &info.GetSoftwareVersion(), &info.GetBootLoaderVersion()})
    EXPECT_STREQ(text->c_str(), "");
  EXPECT_EQ(info.GetOptionCount(), 0u);
  EXPECT_EQ(info.GetGroupCount(), 0u);
}

}  // namespace
