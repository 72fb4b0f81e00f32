// helpfile_test.cpp - HelpFile reads message files written by the catalogue compiler, and refuses malformed ones
#include "basetypes/helpfile.h"

#include "basetypes/vyrenvironment.h"
#include "catalogue.h"
#include "messagefiletestfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

const char kHelpLines[] =
    "PLAIN     0 1000 NOTE Plain text\n"
    "ONE_SLOT  1 1001 WARNING Switch @1 is unknown\n"
    "SWAPPED   2 1002 ERROR @2 before @1\n"
    "THREE     3 1003 FATAL a@1b@2c@3d\n"
    "AT_SIGNS  1 1004 NOTE mail @ home @x and @1\n";

// The template as getMsgTmpl gives it, with '|' for the NUL between parts.
std::string Template(HelpFile& reader) {
  if (reader.getMsgTmpl() == nullptr) return "(null)";
  std::string text;
  for (int part = 1; part <= reader.getNrArgs() + 1; ++part) {
    if (part > 1) text += '|';
    text += reader.getMsgPart(part);
  }
  return text;
}

struct Lookup {
  const char* name;
  const char* token;
  int given;
  long id;
  ConditionLevel level;
  int args;
  const char* parts;  // parts 1 .. args + 1 joined by '|'
  std::vector<int> argPos;  // of slots 1 .. args + 1
};

const Lookup kLookups[] = {
    {"NoSlot", "PLAIN", 0, 1000, NOTE, 0, "Plain text", {1}},
    {"OneSlot", "ONE_SLOT", 1, 1001, WARNING, 1, "Switch | is unknown", {1, 2}},
    {"OneSlotNoArgument", "ONE_SLOT", 0, 1001, WARNING, 1, "Switch [??] is unknown|", {1, 2}},
    {"SlotsSwapped", "SWAPPED", 2, 1002, ERROR, 2, "| before |", {2, 1, 3}},
    {"SlotsBeyondArguments", "THREE", 1, 1003, FATAL, 3, "a|b[??]c[??]d||", {1, 2, 3, 4}},
    {"MoreArgumentsThanSlots", "THREE", 5, 1003, FATAL, 3, "a|b|c|d", {1, 2, 3, 4}},
    {"AtSignWithoutDigit", "AT_SIGNS", 1, 1004, NOTE, 1, "mail @ home @x and |", {1, 2}},
};

class HelpFileLookupTest : public testing::TestWithParam<Lookup> {
protected:
  MessageFileDir dir_;
};

TEST_P(HelpFileLookupTest, CutsTheTemplateAtItsSlots) {
  const Lookup& lookup = GetParam();
  HelpFile reader;
  ASSERT_EQ(reader.openFile(dir_.WriteCatalogue("errmsg.bin", kHelpLines).c_str()), 1);
  ASSERT_EQ(reader.find(lookup.token, lookup.given), 1);
  EXPECT_EQ(reader.getTokId(), lookup.id);
  EXPECT_EQ(reader.getLevel(), lookup.level);
  EXPECT_EQ(reader.getNrArgs(), lookup.args);
  EXPECT_EQ(Template(reader), lookup.parts);
  for (std::size_t j = 0; j < lookup.argPos.size(); ++j)
    EXPECT_EQ(reader.getArgPos(static_cast<int>(j + 1)), lookup.argPos[j]) << "slot " << j + 1;
  EXPECT_EQ(reader.getMsgPart(0), nullptr);
  EXPECT_EQ(reader.getMsgPart(lookup.args + 2), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Records, HelpFileLookupTest, testing::ValuesIn(kLookups),
                         [](const auto& info) { return std::string(info.param.name); });

class HelpFileTest : public testing::Test {
protected:
  MessageFileDir dir_;
};

TEST_F(HelpFileTest, NoteRecordAfterWarningRecordIsNote) {
  HelpFile reader;
  ASSERT_EQ(reader.openFile(dir_.WriteCatalogue("errmsg.bin", kHelpLines).c_str()), 1);
  ASSERT_EQ(reader.find("ONE_SLOT", 1), 1);
  ASSERT_EQ(reader.getLevel(), WARNING);
  ASSERT_EQ(reader.find("PLAIN", 0), 1);
  EXPECT_EQ(reader.getLevel(), NOTE);
}

TEST_F(HelpFileTest, FailedLookupForgetsTheLastRecord) {
  HelpFile reader;
  ASSERT_EQ(reader.openFile(dir_.WriteCatalogue("errmsg.bin", kHelpLines).c_str()), 1);
  ASSERT_EQ(reader.find("SWAPPED", 2), 1);
  CaptureStderr();
  EXPECT_EQ(reader.find("ABSENT", 2), 0);
  EXPECT_EQ(GetCapturedStderr(), "HelpFile::find(char*) : \"ABSENT\" not found\n");
  EXPECT_EQ(reader.getTokId(), -1);
  EXPECT_EQ(reader.getNrArgs(), -1);
  EXPECT_EQ(reader.getLevel(), NOTE);
  EXPECT_EQ(reader.getMsgTmpl(), nullptr);
  EXPECT_EQ(reader.getMsgPart(1), nullptr);
  EXPECT_EQ(reader.getArgPos(1), 1);
}

TEST_F(HelpFileTest, FindsTokensWhoseProbesPassOtherTokens) {
  std::vector<CatalogueEntry> records;
  for (int i = 0; i < 400; ++i)
    records.push_back({"TOKEN_" + std::to_string(i), 0, 1000L + i, i % 4, "Text " + std::to_string(i),
                       "t.msg", i});
  const std::string path = dir_.WriteRecords("errmsg.bin", records);
  HelpFile reader;
  ASSERT_EQ(reader.openFile(path.c_str()), 1);

  // Hundreds of tokens in a table of about twice as many slots share home slots.
  std::ifstream file(path);
  std::string header;
  std::uint32_t slots = 0;
  std::getline(file, header);
  file >> slots;
  std::set<std::uint32_t> homes;
  for (const CatalogueEntry& record : records) homes.insert(messagefile::Hash(record.token.c_str(), slots));
  ASSERT_LT(homes.size(), records.size());

  for (const CatalogueEntry& record : records) {
    ASSERT_EQ(reader.find(record.token.c_str(), 0), 1) << record.token;
    EXPECT_EQ(reader.getTokId(), record.id);
    EXPECT_EQ(reader.getLevel(), record.level);
    EXPECT_STREQ(reader.getMsgPart(1), record.text.c_str());
  }
  CaptureStderr();
  EXPECT_EQ(reader.find("TOKEN_400", 0), 0);
  EXPECT_EQ(reader.find("token_1", 0), 0);  // case matters
  GetCapturedStderr();
}

// Header of a one-slot table at offset 36 with slots of 4 bytes.
const char kOneSlotHeader[] = "BINARY ERROR MESSAGES FILE\n1\n1\n4\n36\n";

TEST_F(HelpFileTest, FullTableEndsTheSearchAfterEverySlot) {
  ASSERT_EQ(sizeof kOneSlotHeader - 1, 36u);
  const std::string path =
      dir_.WriteBytes("full.bin", std::string(kOneSlotHeader) + "40\n " + "ONLY\n0\n1000\nERROR\nOnly one\n");
  HelpFile reader;
  ASSERT_EQ(reader.openFile(path.c_str()), 1);
  ASSERT_EQ(reader.find("ONLY", 0), 1);
  EXPECT_STREQ(reader.getMsgPart(1), "Only one");
  CaptureStderr();
  EXPECT_EQ(reader.find("OTHER", 0), 0);
  GetCapturedStderr();
}

struct BrokenRecord {
  const char* name;
  const char* afterHeader;
};

const BrokenRecord kBrokenRecords[] = {
    {"SlotPastTheEnd", "999\n"},
    {"SlotNotANumber", "4x\n "},
    {"RecordCutAfterToken", "40\n ONLY\n"},
    {"RecordCutBeforeTemplate", "40\n ONLY\n1\n\n1000\nNOTE\n"},
};

class HelpFileBrokenRecordTest : public testing::TestWithParam<BrokenRecord> {
protected:
  MessageFileDir dir_;
};

TEST_P(HelpFileBrokenRecordTest, IsNotFound) {
  const std::string path = dir_.WriteBytes("broken.bin", std::string(kOneSlotHeader) + GetParam().afterHeader);
  HelpFile reader;
  ASSERT_EQ(reader.openFile(path.c_str()), 1);
  CaptureStderr();
  EXPECT_EQ(reader.find("ONLY", 1), 0);
  EXPECT_EQ(GetCapturedStderr(), "HelpFile::find(char*) : \"ONLY\" not found\n");
  EXPECT_EQ(reader.getMsgTmpl(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, HelpFileBrokenRecordTest, testing::ValuesIn(kBrokenRecords),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadHeader {
  const char* name;
  const char* bytes;
};

const BadHeader kBadHeaders[] = {
    {"Empty", ""},
    {"CarriageReturn", "BINARY ERROR MESSAGES FILE\r\n1\n1\n4\n37\n0\n  "},
    {"OtherText", "BINARY ERROR MESSAGE FILE\n1\n1\n4\n35\n0\n  "},
    {"TrailingBlank", "BINARY ERROR MESSAGES FILE \n1\n1\n4\n37\n0\n  "},
    {"NumbersMissing", "BINARY ERROR MESSAGES FILE\n1\n1\n"},
    {"SlotCountNotANumber", "BINARY ERROR MESSAGES FILE\nx\n1\n4\n36\n0\n  "},
    {"NoSlots", "BINARY ERROR MESSAGES FILE\n0\n1\n4\n36\n"},
    {"SlotWidthZero", "BINARY ERROR MESSAGES FILE\n1\n1\n0\n36\n"},
    {"NumberTooLarge", "BINARY ERROR MESSAGES FILE\n99999999999\n1\n4\n46\n"},
};

class HelpFileBadHeaderTest : public testing::TestWithParam<BadHeader> {
protected:
  MessageFileDir dir_;
};

TEST_P(HelpFileBadHeaderTest, LeavesTheReaderClosed) {
  const std::string path = dir_.WriteBytes("bad.bin", GetParam().bytes);
  HelpFile reader;
  CaptureStderr();
  EXPECT_EQ(reader.openFile(path.c_str()), 0);
  EXPECT_EQ(GetCapturedStderr(), "HelpFile::openFile(char*) : \"" + path + "\" has wrong format\n");
  EXPECT_EQ(reader.ok(), 0);
  CaptureStderr();
  EXPECT_EQ(reader.find("ONLY", 0), 0);
  EXPECT_EQ(GetCapturedStderr(), "HelpFile::find(char*) : No open <help file>\n");
}

INSTANTIATE_TEST_SUITE_P(Files, HelpFileBadHeaderTest, testing::ValuesIn(kBadHeaders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpFileTest, MissingFileIsTriedOnlyOnce) {
  const std::string path = dir_.WriteBytes("placeholder", "") + ".bin";
  HelpFile reader;
  CaptureStderr();
  EXPECT_EQ(reader.openFile(path.c_str()), 0);
  EXPECT_EQ(GetCapturedStderr().rfind("HelpFile::openFile(char*) : fopen() error: ", 0), 0u);

  dir_.WriteCatalogue("placeholder.bin", kHelpLines);
  CaptureStderr();
  EXPECT_EQ(reader.openFile(path.c_str()), 0);
  EXPECT_EQ(reader.openFile(), 0);
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(reader.ok(), 0);
}

TEST_F(HelpFileTest, OpenWithoutPathTakesTheMessageFileSetting) {
  const Dstring saved = VYREnvironment::GetEnv(VYRKESSERRFILE);
  VYREnvironment::SetEnv(VYRKESSERRFILE, Dstring(dir_.WriteCatalogue("other.bin", kHelpLines).c_str()));
  HelpFile reader;
  const int opened = reader.openFile();
  VYREnvironment::SetEnv(VYRKESSERRFILE, saved);
  ASSERT_EQ(opened, 1);
  EXPECT_EQ(reader.find("SWAPPED", 2), 1);
  EXPECT_EQ(reader.openFile(), 1);
}

TEST_F(HelpFileTest, CopiesShareTheOpenFile) {
  const std::string path = dir_.WriteCatalogue("errmsg.bin", kHelpLines);
  HelpFile copy;
  {
    HelpFile original;
    ASSERT_EQ(original.openFile(path.c_str()), 1);
    ASSERT_EQ(original.find("ONE_SLOT", 1), 1);
    copy = original;
  }
  EXPECT_EQ(copy.ok(), 1);
  EXPECT_EQ(copy.getTokId(), 1001);  // the last lookup's results come along
  EXPECT_STREQ(copy.getMsgPart(2), " is unknown");
  HelpFile second(copy);
  EXPECT_EQ(second.find("THREE", 3), 1);
  EXPECT_EQ(copy.find("PLAIN", 0), 1);
  EXPECT_STREQ(copy.getMsgPart(1), "Plain text");
}

}  // namespace
