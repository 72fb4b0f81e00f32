// segmentserver.cpp - segment tests on the real firmware server: the pool set up, segments made
#include "segmentserver.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/smallrecords.h"
#include "riglink/vyrinstrument.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"

int KindView::NfyViewDataUpdated(VyrDs* source, ConditionList&) {
  kinds.push_back(static_cast<VyrSegmentDs*>(source)->GetLastModification());
  return 0;
}

std::string Messages(const ConditionList& conditions) {
  std::string text;
  for (unsigned long i = 0; i < conditions.length(); ++i) text += std::string(conditions[i].message.c_str()) + "\n";
  return text;
}

void SegmentServerTest::SetUp() {
  GuiServerTest::SetUp();
  VyrSegmentPool::Init();
}

void SegmentServerTest::TearDown() {
  EXPECT_EQ(0u, VyrSegmentPool::mSegmentRepository.entries()) << "a data source outlived its test";
  VyrSegmentPool::End();
  GuiServerTest::TearDown();
}

Dstring SegmentServerTest::MakeSegment(const char* name, const char* coding, long width, long length, bool saved) {
  ConditionList conditions;
  Dstring path = Dstring("LocalSegments/") + name;
  Dstring answer;
  Dstring create;
  create.sprintf(":EDIT:SEGM:CRE? \"%s\",MEM", path.c_str());
  EXPECT_EQ(0, FrontdeskInst::Call(Cmd(create.c_str()), answer, conditions)) << create.c_str();
  Dstring editor = ":EDIT:SEGM" + answer;
  Dstring shape;
  shape.sprintf("%s:PATT:COD \"%s\";%s%s:PATT:MOD:INS 0,TRAC,BEF,%ld;%s%s:PATT:MOD:INS 0,VECT,BEF,%ld",
                editor.c_str(), coding, Cmd("").c_str(), editor.c_str(), width, Cmd("").c_str(), editor.c_str(), length);
  EXPECT_EQ(0, FrontdeskInst::Call(Cmd(shape.c_str()), answer, conditions)) << shape.c_str();
  if (saved) {
    EXPECT_EQ(0, FrontdeskInst::Call(Cmd((editor + ":SAVE").c_str()), answer, conditions));
    EXPECT_EQ(0, FrontdeskInst::Call(Cmd((editor + ":CLOS").c_str()), answer, conditions));
  }
  return path;
}

Dstring SegmentServerTest::MakeMarks(const char* name, long width, long length,
                                     const std::vector<std::tuple<long, long, char>>& marks) {
  std::vector<std::string> rows(std::size_t(length), std::string(std::size_t(width), '0'));
  for (const auto& [v, t, state] : marks) rows[std::size_t(v)][std::size_t(width - 1 - t)] = state;
  std::string text = "( :vectorVariablesDefinitions: { :statePar: { {Q \"0K1R\"} } :paraPatternVar: { :name: ";
  text += name;
  text += " :stateSet: Q :vectorWidth: " + std::to_string(width) + " :vectors: {";
  for (const std::string& row : rows) text += " " + row;
  text += " } } } ),\"\"";
  ConditionList conditions;
  Dstring answer;
  EXPECT_EQ(0, FrontdeskInst::Call(Cmd((":MMEM:SEGM:LOAD " + text).c_str()), answer, conditions))
      << Messages(conditions);
  return name;
}

std::string SegmentServerTest::OtherPattern(const Dstring& name, long width, long first, long last) {
  Dstring handle;
  auto other = OtherClient(handle);
  const Dstring number = OtherOpen(*other, handle, name);
  Dstring query;
  query.sprintf(":%s:EDIT:SEGM%s:PATT:DATA? 0,%ld,%ld,%ld,HEX", handle.c_str(), number.c_str(), first, width - 1, last);
  Dstring pattern;
  EXPECT_EQ(0, other->Call(query, pattern));
  Dstring ignored;
  other->Call(":" + handle + ":EDIT:SEGM" + number + ":CLOS", ignored);
  return pattern.c_str();
}

Dstring SegmentServerTest::MakeGenerated(const char* name, int type, unsigned long subType, unsigned long density) {
  ConditionList conditions;
  SegmentProperties record;
  record.mName = name;
  record.mKind = static_cast<unsigned long>(type);
  record.mPrxsSubType = subType;
  record.mDensity = density;
  unsigned editNumber = 0;
  EXPECT_EQ(0, VyrSegmentPool::Create(&record, editNumber, conditions)) << Messages(conditions);
  EXPECT_EQ(0, VyrSegmentPool::Save(editNumber, conditions)) << Messages(conditions);
  EXPECT_EQ(0, VyrSegmentPool::Close(editNumber, conditions)) << Messages(conditions);
  return record.mName;
}

VyrSegmentDs* SegmentServerTest::OpenNew(const char* name, const char* coding, long width, long length) {
  VyrSegmentDs* ds = VyrSegmentPool::AllocDs(MakeSegment(name, coding, width, length));
  ConditionList conditions;
  if (ds->Open(conditions) == 0) return ds;
  ADD_FAILURE() << "open of " << name << ": " << Messages(conditions);
  VyrSegmentPool::FreeDs(ds);
  return nullptr;
}

Dstring SegmentServerTest::OtherOpen(riglink::VyrInstrument& other, const Dstring& handle, const Dstring& name) {
  Dstring number;
  if (other.Call(":" + handle + ":EDIT:SEGM:OPEN? \"" + name + "\"", number) != 0) {
    Dstring error;
    other.Call(":" + handle + ":SYST:ERR?", error);
    ADD_FAILURE() << "the other client's open: " << error.c_str();
  }
  return number;
}

void SegmentServerTest::OtherOpensAndCloses(const Dstring& name) { OtherPattern(name, 1, 0, 0); }
