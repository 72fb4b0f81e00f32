// registration_test.cpp - class records: bases, field kinds at their members, factories
#include <stdexcept>

#include "kitfixture.h"
#include "oikit/ndfield.h"
#include "oikit/ndwin.h"

namespace {

// A widget class with a member of every field kind, registered as an own class would be.
class FieldProbe : public NDWgt {
public:
  static NDRClas* OiClass;
  static NDPFld OiFields[];
  static NDRes* OiNew(const NDResConstruct* c) {
    void* memory = OiClass->OperatorNew(sizeof(FieldProbe));
    return memory ? new (memory) FieldProbe(OiClass, c) : nullptr;
  }
  static void OiDelete(NDRes* object) { delete object; }
  static void operator delete(void* memory) { OiClass->OperatorDelete(memory); }
  static void CppRegister() {
    OiFields[0].offset = ND_FIELD_OFFSET(FieldProbe, mByte);
    OiFields[1].offset = ND_FIELD_OFFSET(FieldProbe, mUShort);
    OiFields[2].offset = ND_FIELD_OFFSET(FieldProbe, mShort);
    OiFields[3].offset = ND_FIELD_OFFSET(FieldProbe, mLong);
    OiFields[4].offset = ND_FIELD_OFFSET(FieldProbe, mText);
    OiFields[5].offset = ND_FIELD_OFFSET(FieldProbe, mString);
    OiFields[6].offset = ND_FIELD_OFFSET(FieldProbe, mRef);
    OiFields[7].offset = ND_FIELD_OFFSET(FieldProbe, mList);
    OiClass = NDRClas::CPlusRegister("FieldProbe", OiNew, OiDelete, nullptr, NDWgt::Class(), OiFields);
  }

  FieldProbe(const char* module, const char* name) : NDWgt(module, name) { ApplyLayoutFields(OiClass); }

  unsigned char mByte = 0;
  std::uint16_t mUShort = 0;
  std::int16_t mShort = 0;
  std::int32_t mLong = 0;
  NDVStr mText;
  NDVStr mString;
  NDRes* mRef = nullptr;
  NDStrList mList;

protected:
  FieldProbe(NDRClas* k, const NDResConstruct* c) : NDWgt(k, c) {}
};

NDRClas* FieldProbe::OiClass = nullptr;
NDPFld FieldProbe::OiFields[] = {
    {"mByte", 0, 0, 2, 0, 0},    {"mUShort", 0, 1, 2, 0, 0}, {"mShort", 0, 2, 2, 0, 0},
    {"mLong", 0, 3, 2, 0, 0},    {"mText", 0, 6, 2, 0, 0},   {"mString", 0, 7, 2, 0, 0},
    {"mRef", 0, 8, 2, 0, 0},     {"mList", 0, 17, 2, 0, 0},  {nullptr, 0, -1, 0, 0, 0}};

// A class whose constructor fails.
class Refusing : public NDWgt {
public:
  static NDRClas* OiClass;
  static NDRes* OiNew(const NDResConstruct* c) {
    void* memory = OiClass->OperatorNew(sizeof(Refusing));
    return memory ? new (memory) Refusing(OiClass, c) : nullptr;
  }
  static void operator delete(void* memory) { OiClass->OperatorDelete(memory); }
  // The placement form that the failing construction above hands its memory back through.
  static void operator delete(void* memory, void*) { OiClass->OperatorDelete(memory); }

protected:
  Refusing(NDRClas* k, const NDResConstruct* c) : NDWgt(k, c) { throw std::runtime_error("refused"); }
};

NDRClas* Refusing::OiClass = nullptr;

class Registration : public KitTest {
protected:
  static void SetUpTestSuite() {
    FieldProbe::CppRegister();
    Refusing::OiClass = NDRClas::CPlusRegister("Refusing", Refusing::OiNew, NDResDelete, nullptr, NDWgt::Class(), nullptr);
  }
};

TEST_F(Registration, AClassNeedsItsBaseRegisteredFirst) {
  EXPECT_EQ(nullptr, NDRClas::CPlusRegister("Orphan", FieldProbe::OiNew, nullptr, nullptr, nullptr, nullptr));
  ASSERT_EQ(1u, Errors().size());
  EXPECT_NE(std::string::npos, Errors()[0].find("Orphan: its base class is not registered"));
  EXPECT_EQ(nullptr, NDRClas::Find("Orphan"));
  ASSERT_NE(nullptr, FieldProbe::OiClass);
  EXPECT_EQ(FieldProbe::OiClass, NDRClas::Find("FieldProbe"));
  EXPECT_TRUE(FieldProbe::OiClass->InheritsFrom(NDWgt::Class()));
  EXPECT_FALSE(NDWgt::Class()->InheritsFrom(FieldProbe::OiClass));
  // The same name for another class is refused; the same registration again is kept.
  EXPECT_EQ(nullptr, NDRClas::CPlusRegister("FieldProbe", Refusing::OiNew, nullptr, nullptr, NDWgt::Class(), nullptr));
  EXPECT_EQ(FieldProbe::OiClass, NDRClas::CPlusRegister("FieldProbe", FieldProbe::OiNew, FieldProbe::OiDelete,
                                                         nullptr, NDWgt::Class(), FieldProbe::OiFields));
}

TEST_F(Registration, EveryFieldKindLandsInItsMember) {
  ASSERT_EQ(1, NDRLib::LoadLibText("probe", R"(module probe
string StrRWord "from the string"
color Tint 1 2 3
window W NDWin {
  box 0 0 100 100
  widget P FieldProbe {
    mByte 200
    mUShort 65000
    mShort -1200
    mLong 0x7ffffff0
    mText "@StrRWord"
    mString "plain"
    mRef Tint
    mList "a" b "c d"
  }
}
)", "probe.dat")) << NDRLib::LastError();
  NDWin win("probe", "W");
  auto* probe = dynamic_cast<FieldProbe*>(win.GetNamedWgt("P"));
  ASSERT_NE(nullptr, probe);
  EXPECT_EQ(200, probe->mByte);
  EXPECT_EQ(65000, probe->mUShort);
  EXPECT_EQ(-1200, probe->mShort);
  EXPECT_EQ(0x7ffffff0, probe->mLong);
  EXPECT_EQ("from the string", probe->mText.Str());
  EXPECT_EQ("plain", probe->mString.Str());
  EXPECT_EQ(NDRLib::Find("probe", "Tint"), probe->mRef);
  EXPECT_EQ((std::vector<std::string>{"a", "b", "c d"}), probe->mList.items);
  EXPECT_EQ(1, FieldProbe::OiClass->LiveObjects());
}

TEST_F(Registration, AnOwnClassBuiltByNameSetsItsOwnFields) {
  ASSERT_EQ(1, NDRLib::LoadLibText("solo", "module solo\nwidget Solo FieldProbe {\n  box 1 2 30 40\n  mByte 7\n  mString \"own\"\n}\n",
                                   "solo.dat")) << NDRLib::LastError();
  FieldProbe probe("solo", "Solo");
  EXPECT_EQ(FieldProbe::OiClass, probe.GetClass());
  EXPECT_EQ(30, probe.GetBox().ext.x);
  EXPECT_EQ(7, probe.mByte);
  EXPECT_EQ("own", probe.mString.Str());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Registration, FieldsOfTheWrongKindOrSizeNameTheLine) {
  struct Case {
    const char* line;
    const char* reason;
  } cases[] = {
      {"mByte 256", "field mByte: 256 does not fit"},
      {"mShort \"text\"", "field mShort takes one number"},
      {"mText 12", "field mText takes one string"},
      {"mRef \"Tint\"", "field mRef takes one resource name"},
      {"mRef Missing", "resource Missing not found"},
      {"mText \"@StrRMissing\"", "resource string StrRMissing not found"},
      {"mNothing 1", "class FieldProbe has no field 'mNothing'"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("module kinds\nwindow W NDWin {\n  widget P FieldProbe {\n    ") +
                             c.line + "\n  }\n}\n";
    EXPECT_EQ(0, NDRLib::LoadLibText("kinds", text, "kinds.dat")) << c.line;
    EXPECT_EQ(std::string("kinds.dat:4: ") + c.reason, NDRLib::LastError()) << c.line;
    EXPECT_FALSE(NDRLib::HasModule("kinds"));
  }
}

TEST_F(Registration, AFailingConstructorLeavesNoAllocation) {
  ASSERT_EQ(1, NDRLib::LoadLibText("refusing", "module refusing\nwindow W NDWin {\n  widget R Refusing {\n  }\n}\n", "r.dat"));
  {
    NDWin win("refusing", "W");
    EXPECT_EQ(nullptr, win.GetNamedWgt("R"));
  }
  EXPECT_EQ(0, Refusing::OiClass->LiveObjects());
  ASSERT_EQ(1u, Errors().size());
  EXPECT_NE(std::string::npos, Errors()[0].find("class Refusing could not build R"));
}

TEST_F(Registration, NullDeletesAreIgnored) {
  FieldProbe::OiDelete(nullptr);
  NDResDelete(nullptr);
  FieldProbe::OiClass->Delete(nullptr);
  FieldProbe::OiClass->OperatorDelete(nullptr);
  EXPECT_EQ(0, FieldProbe::OiClass->LiveObjects());
}

}  // namespace
