// datadownload_test.cpp - pattern data downloads ("DATA") to a generator module, end to end
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../descriptiondirectory.h"
#include "../driverfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/firmwareinterface.h"
#include "hwengine/transactionengine.h"
#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stlibclientmgr.h"
#include "settingsdb/stsegment.h"

namespace {

using modulebus::Call;

const Dstring kGeneratorPin("GEN1:GENERATOR1 Q");
// The download list opens with this name and Save stores the segments under it. The two must agree
// for a download to find its segments.
constexpr char kContext[] = "MYSETTING";
constexpr std::size_t kBufferHeader = 32;

// Reads four bytes with the highest first, so 12 34 56 79 (hex) gives 0x12345679. Each byte is
// widened before the shift, as a shift by 24 could overflow a signed int. An offset too near the
// end gives 0xDEADBEEF, so a short buffer shows as a failed comparison and not as a read out of
// bounds.
std::uint32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  if (offset + 4 > bytes.size()) return 0xDEADBEEF;
  return std::uint32_t{bytes[offset]} << 24 | std::uint32_t{bytes[offset + 1]} << 16 |
         std::uint32_t{bytes[offset + 2]} << 8 | bytes[offset + 3];
}

std::string TextAt(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t size) {
  if (offset + size > bytes.size()) return "<beyond the buffer>";
  return std::string(bytes.begin() + offset, bytes.begin() + offset + size);
}

// One channel entry of a download list.
struct Entry {
  unsigned long channel = 1;
  unsigned long symbolsPerStep = 1;
  unsigned long row = 0;
  unsigned long count = 1;
  unsigned long endMode = 0;
  unsigned long parameter = 0;
  std::string segment;
};

// The length is sent as given and is not derived from the segments, so a test must keep the two in
// step itself.
struct Record {
  std::string name;
  unsigned long length = 0;
  std::vector<Entry> entries;
};

// Flattens the records in a fixed order: the context once, then name, length and entry count for
// each record, then eight items for each entry. One record with one entry gives 1 + 3 + 8 = 12
// items.
DataParcel DownloadList(const std::vector<Record>& records) {
  DataParcel list;
  list.append(DataItem(Dstring(kContext)));
  for (const Record& record : records) {
    list.append(DataItem(Dstring(record.name.c_str())));
    list.append(DataItem(record.length));
    list.append(DataItem(static_cast<unsigned long>(record.entries.size())));
    for (const Entry& entry : record.entries) {
      // The order is part of the format. The sixth number is a constant 0 with no field in Entry.
      // It needs the ul suffix, because all elements of the braced list must have the same type.
      for (unsigned long item : {entry.channel, entry.symbolsPerStep, entry.row, entry.count,
                                 entry.endMode, 0ul, entry.parameter})
        list.append(DataItem(item));
      list.append(DataItem(Dstring(entry.segment.c_str())));
    }
  }
  return list;
}

// The demonstration system DEMO with its generator module GEN1 on the simulated module bus
// (VXI0, logical address 2) and a settings database in a temporary file that holds the
// segments of the setting kContext.
class DataDownloadOnDemo : public ::testing::Test {
protected:
  // The process number in the file name keeps test processes that run side by side from sharing
  // one database.
  DataDownloadOnDemo()
      : path(::testing::TempDir() + "download_" + std::to_string(getpid()) + ".sqlite3"),
        manager(Dstring(path.c_str())),
        database(&manager) {}

  void SetUp() override {
    // The variable holds for the whole process, so TearDown removes it again; otherwise later
    // tests in the same run would inherit it.
    setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
    ConditionList conditions;
    ASSERT_EQ(database.InitDsrIntf("DEMO", conditions), 0);
    // The bus is shared by the whole process, so it is reset before the modules are added. Their
    // addresses 1 and 2 must match the VXI_LA values in the description below, and 2 is also the
    // address of the member generator.
    bus.Reset();
    bus.AddModule({"VXI0", 1, 4095, 698, 0, 0});
    bus.AddModule({"VXI0", 2, 4095, 688, 0, 0});
    description.Describe(
        "SYSTEM DEMO { COMPONENTS { CLK1 GEN1 } }\n",
        "INSTRUMENT CLK1 = R2350B { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 1 } }\n"
        "INSTRUMENT GEN1 = R2318A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 2 } "
        "}\n");
    ASSERT_EQ(firmware.OpenSession(session, "download"), 0);
    // Reading the configuration and allocating the system happen inside the admin transaction, and
    // connecting follows once it has ended. The log is cleared last, so traffic from the
    // connection does not count as a download.
    ASSERT_EQ(firmware.BeginAdminTransaction(session), 0);
    ASSERT_EQ(firmware.ReadSystemConfiguration(description.Prefix().c_str(), session), 0)
        << Collected();
    ASSERT_EQ(firmware.AllocateSystemDynamic("DEMO", &database, session), 0) << Collected();
    ASSERT_EQ(firmware.EndAdminTransaction(session), 0);
    ASSERT_EQ(firmware.ConnectSystem("DEMO", session), 0) << Collected();
    bus.ClearLog();
  }
  void TearDown() override {
    unsetenv("VYRKESSNOBIOSVERSIONCHECKS");
    std::remove(path.c_str());
  }

  std::string Collected() {
    ConditionList list;
    firmware.GetConditionList(list, session);
    std::string text;
    for (const std::string& token : Tokens(list)) text += token + " ";
    return text;
  }
  ExState Download(const std::vector<Record>& records) {
    return Download(DownloadList(records));
  }
  ExState Download(const DataParcel& list) {
    // Cleared first, so that Buffers returns the blocks of this download alone. Setting the list
    // is expected to give 0; the verdict on the download is the result of EndTransaction, which
    // the caller checks.
    bus.ClearLog();
    EXPECT_EQ(firmware.BeginTransaction(session), 0);
    EXPECT_EQ(firmware.SetProperty("DATA", kGeneratorPin, list, session), 0) << Collected();
    return firmware.EndTransaction(VcRcNewRecord, session);
  }
  std::vector<Call> Buffers() const { return ::ComplexWrites(generator); }

  // Stores a data segment of `rows` rows of `length` symbols in the coding; its bytes count
  // up from `first`.
  void SaveData(const char* name, unsigned rows, unsigned length, const char* coding,
                std::uint8_t first = 1) {
    // The coding is set before its bits per symbol are asked for. Each row is rounded up to whole
    // bytes: 16 symbols of one bit take (16 + 7) / 8 = 2 bytes, and two such rows take 4.
    Save(name, [&](STSegment& segment) {
      segment.SetWidth(rows);
      segment.SetLength(length);
      segment.SetCoding(STCString(coding));
      segment.SetSemantic(1);
      SegSetType(&segment, SegTypeMemory);
      std::vector<std::uint8_t> bytes(
          rows * ((std::uint64_t{length} * segment.GetCoding_bitsUsed() + 7) / 8));
      for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(first + i);
      segment.GetByteStream().put(bytes.data(), bytes.size());
    });
  }
  template <typename Fill>
  void Save(const char* name, Fill fill) {
    // GetObject and PassBack report success with a value other than 0, SaveObject with 0. The
    // segment is saved before it is passed back and not used afterwards. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    ConditionList conditions;
    STSegment* segment = nullptr;
    ASSERT_NE(database.GetObject(name, kContext, segment, 1, 0), 0);
    fill(*segment);
    ASSERT_EQ(database.SaveObject(segment, conditions), 0);
    ASSERT_NE(database.PassBack(segment), 0);
  }

  // The order of these members matters. The manager is built from the path and the database from
  // the manager, and generator needs bus. The firmware is given a pointer to the database, so it
  // stands after it and is destroyed first.
  std::string path;
  STLibClientMgr manager;
  KESS_DBInterface database;
  registry::ScopedRegistryRoot root;
  DescriptionDirectory description;
  modulebus::Bus& bus = modulebus::Bus::Shared();
  modulebus::SimModule generator{bus, "VXI0", 2};
  FirmwareInterface firmware;
  unsigned short session = 0;
};

TEST_F(DataDownloadOnDemo, ASixteenSymbolRecordGoesInOneBufferWithOneDataBlock) {
  SaveData("SEG16", 1, 16, SegCoding01, 0xA5);
  ASSERT_EQ(Download({{"REC", 16, {{1, 1, 0, 1, 0, 0, "SEG16"}}}}), 0) << Collected();
  const std::vector<Call> buffers = Buffers();
  ASSERT_EQ(buffers.size(), 1u);
  EXPECT_EQ(buffers[0].reg, 96u);
  EXPECT_EQ(buffers[0].value, 3u);
  const std::vector<std::uint8_t>& sent = buffers[0].data;
  // 32 bytes of buffer header, 72 bytes in front of the data in the block and 4 bytes of data make
  // 108. The word at 12 must repeat this total, header included.
  ASSERT_EQ(sent.size(), 32u + 72u + 4u);
  EXPECT_EQ(WordAt(sent, 0), 0x12345679u);
  EXPECT_EQ(WordAt(sent, 4), 1u);
  EXPECT_EQ(WordAt(sent, 8), 1u);
  EXPECT_EQ(WordAt(sent, 12), sent.size());
  // The offsets in the table count from the start of the block, so block word 4 is at byte 36 of
  // the buffer. The values fit the layout: 64 holds 4, the size of the name with its zero at 68,
  // and 4 holds 72, where the data begins.
  const std::size_t block = kBufferHeader;
  const std::uint32_t expected[][2] = {{0, 0},  {4, 72},  {8, 4},  {12, 1}, {16, 0}, {20, 16},
                                       {24, 0}, {28, 16}, {32, 1}, {36, 0}, {64, 4}};
  for (const auto& [offset, value] : expected)
    EXPECT_EQ(WordAt(sent, block + offset), value) << "block word at " << offset;
  EXPECT_EQ(TextAt(sent, block + 68, 4), std::string("REC\0", 4));
  // The segment's two bytes count up from 0xA5 and are filled with zeros to four. The explicit
  // length keeps those zeros in the expected string, which would otherwise end at the first one.
  EXPECT_EQ(TextAt(sent, block + 72, 4), std::string("\xA5\xA6\0\0", 4));
}

}  // namespace
