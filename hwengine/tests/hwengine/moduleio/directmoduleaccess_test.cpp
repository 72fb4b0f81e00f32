// directmoduleaccess_test.cpp - service requests: registers, memory chunks and memory files
#include "hwengine/moduleio/directmoduleaccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../descriptiondirectory.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/vyrenvironment.h"
#include "conditiontokens.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/descriptions/systemdescription.h"
#include "hwengine/moduleio/moduleio.h"
#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;
using modulebus::Call;
using modulebus::Op;

constexpr unsigned long kAddress = 24;
constexpr unsigned long kDataRam = 0;     // command register 64
constexpr unsigned long kCeSeqRam = 9;    // command register 76
constexpr unsigned long kWord = 1;        // width code 2
constexpr unsigned long kByteWidth = 0;   // width code 1

DataParcel Items(std::initializer_list<DataItem> items) {
  DataParcel parcel;
  for (const DataItem& item : items) parcel.append(item);
  return parcel;
}

DataItem Text(const std::string& text) {
  Dstring value;
  value.setbin(text.data(), text.size());
  return DataItem(value);
}

std::uint32_t Word(const Bytes& data, std::size_t index) {
  return std::uint32_t{data[index * 4]} << 24 | std::uint32_t{data[index * 4 + 1]} << 16 |
         std::uint32_t{data[index * 4 + 2]} << 8 | data[index * 4 + 3];
}

Bytes Pattern(std::size_t length, std::uint8_t seed = 1) {
  Bytes bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

// The module at VXI0, logical address 24, the service access set to reach it, and the log
// directory pointed at a temporary directory for memory files.
class DirectAccess : public ::testing::Test {
protected:
  DirectAccess() : savedLogDirectory_(VYREnvironment::GetEnv(VYRKESSLOGDIR)) {
    bus.Reset();
    bus.AddModule({"VXI0", kAddress});
    VYREnvironment::SetEnv(VYRKESSLOGDIR, files.Prefix().c_str());
    EXPECT_EQ(Request(McSetInterface, Items({DataItem(Dstring("VXI0"))})), 0);
  }
  ~DirectAccess() override { VYREnvironment::SetEnv(VYRKESSLOGDIR, savedLogDirectory_); }

  ExState Request(int opcode, const DataParcel& in) {
    out = DataParcel();
    return access.McFunctions(io, nullptr, opcode, in, out, conditions);
  }
  // The request with the module address in front.
  ExState At(int opcode, std::initializer_list<DataItem> items) {
    DataParcel in = Items({DataItem(kAddress)});
    for (const DataItem& item : items) in.append(item);
    return Request(opcode, in);
  }
  std::vector<Call> Complex() const {
    std::vector<Call> calls;
    for (const Call& call : module.Calls())
      if (call.op == Op::WriteComplex) calls.push_back(call);
    return calls;
  }
  // The module's answer to one chunk read: the 32-byte header, then the bytes.
  void ScriptChunk(const Bytes& bytes) {
    Bytes block(32, 0);
    block.insert(block.end(), bytes.begin(), bytes.end());
    module.ScriptBlock(block);
  }
  std::string FileText(const std::string& name) const {
    std::ifstream in(files.Path(name));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool NoTransfers() const { return Complex().empty() && module.Writes().empty(); }

  registry::ScopedRegistryRoot root;
  modulebus::Bus& bus = modulebus::Bus::Shared();
  ModuleIo io;
  modulebus::SimModule module{bus, "VXI0", kAddress};
  DirectModuleAccess access;
  DescriptionDirectory files;
  ConditionList conditions;
  DataParcel out;

private:
  Dstring savedLogDirectory_;
};

TEST_F(DirectAccess, RegisterRequestsReachTheAddressedModule) {
  module.Set16(2, 0x40);
  module.SetRegister(33, 77);
  EXPECT_EQ(At(McRead16, {DataItem(2ul)}), 0);
  EXPECT_EQ(out[0].u(), 0x40u);
  EXPECT_EQ(At(McWrite16, {DataItem(6ul), DataItem(5ul)}), 0);
  EXPECT_EQ(module.Register16(6), 5u);
  EXPECT_EQ(At(McWriteRegister, {DataItem(32ul), DataItem(9ul)}), 0);
  EXPECT_EQ(module.Register(32), 9u);
  EXPECT_EQ(At(McReadRegister, {DataItem(33ul)}), 0);
  EXPECT_EQ(out[0].u(), 77u);
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(DirectAccess, EveryRequestUnlocksAndClosesTheModuleAndKeepsTheIoMode) {
  io.SetIoMode(FwIoReturnAtOnce);
  EXPECT_EQ(At(McRead16, {DataItem(2ul)}), 0);
  const std::vector<Call> calls = module.Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2].op, Op::Unlock);
  EXPECT_EQ(calls.back().op, Op::Close);
  EXPECT_FALSE(module.IsLocked());
  EXPECT_EQ(io.GetIoMode(), FwIoReturnAtOnce);
}

TEST_F(DirectAccess, EmptyAndUnknownRequestsDoNothing) {
  for (int opcode : {int{McNothing}, int{McSetAddress}, 22, 99}) {
    bus.ClearLog();
    EXPECT_EQ(At(opcode, {}), 0) << opcode;
    EXPECT_TRUE(module.Calls().empty()) << opcode;
  }
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(DirectAccess, MissingItemsAreReportedWithoutModuleAccess) {
  EXPECT_EQ(At(McWrite16, {DataItem(6ul)}), 2);
  EXPECT_EQ(At(McReadMemory, {DataItem(15ul), DataItem(kWord), DataItem(0ul), DataItem(4ul)}),
            2);
  EXPECT_EQ(Request(McRead16, DataParcel()), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"MC_BAD_PARAMETER", "MC_BAD_PARAMETER",
                                         "MC_BAD_PARAMETER"}));
  EXPECT_TRUE(NoTransfers());
}

TEST_F(DirectAccess, WithoutAnIoPathTheDescriptionLendsOne) {
  DirectModuleAccess fresh;
  DataParcel in = Items({DataItem(kAddress), DataItem(2ul)});
  EXPECT_EQ(fresh.McFunctions(io, nullptr, McRead16, in, out, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"MC_UNDEFINED_IO_PATH"});

  DescriptionPool description;
  auto* instrument = new Instrument("DG1");
  instrument->SetIoPathToken(IoPathVxiRbDirect, 0);
  instrument->SetInterface("VXI0", 0);
  description.AddInstrument(instrument);
  auto* system = new SystemDescription("SYS");
  system->AddComponent("DG1");
  description.AddSystem(system);
  module.Set16(2, 0x41);
  EXPECT_EQ(fresh.McFunctions(io, &description, McRead16, in, out, conditions), 0);
  EXPECT_EQ(out[0].u(), 0x41u);
}

TEST_F(DirectAccess, MemoryReadsGoInChunksOf61400Bytes) {
  const Bytes first = Pattern(61400);
  const Bytes second = Pattern(1, 9);
  ScriptChunk(first);
  ScriptChunk(second);
  EXPECT_EQ(At(McReadMemory, {DataItem(kDataRam), DataItem(kWord), DataItem(5ul),
                              DataItem(61401ul), DataItem(100ul)}),
            0);
  const std::vector<Call> chunks = Complex();
  ASSERT_EQ(chunks.size(), 2u);
  struct Expected {
    unsigned long word;  // the access word: 999 opens the access
    std::uint32_t length;
    std::uint32_t start;
  };
  const Expected expected[] = {{999, 61400, 100}, {2, 1, 61500}};
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(chunks[i].reg, 64u);
    EXPECT_EQ(chunks[i].value, 0u);
    EXPECT_EQ(chunks[i].word, expected[i].word);
    ASSERT_EQ(chunks[i].data.size(), 32u);
    EXPECT_EQ(Word(chunks[i].data, 0), 2u);  // width code of "Word"
    EXPECT_EQ(Word(chunks[i].data, 1), 5u);
    EXPECT_EQ(Word(chunks[i].data, 2), expected[i].length);
    EXPECT_EQ(Word(chunks[i].data, 3), expected[i].start);
  }
  EXPECT_EQ(module.Writes(), (std::vector<modulebus::RegisterWrite>{{64, 2}}));
  Bytes all = first;
  all.insert(all.end(), second.begin(), second.end());
  const Dstring& answer = out[0].s();
  EXPECT_EQ(Bytes(answer.c_str(), answer.c_str() + answer.length()), all);
  Dstring tag;
  ASSERT_EQ(out[0].GetTag(tag), 0);
  EXPECT_STREQ(tag.c_str(), "D");
}

TEST_F(DirectAccess, AnEmptyMemoryReadStillEndsTheAccess) {
  EXPECT_EQ(At(McReadMemory, {DataItem(kCeSeqRam), DataItem(kWord), DataItem(0ul),
                              DataItem(0ul), DataItem(0ul), DataItem(0ul)}),
            0);
  EXPECT_TRUE(Complex().empty());
  EXPECT_EQ(module.Writes(), (std::vector<modulebus::RegisterWrite>{{76, 2}}));
  Dstring tag;
  out[0].GetTag(tag);
  EXPECT_STREQ(tag.c_str(), "X");
}

TEST_F(DirectAccess, AMemoryLoadOf61408BytesIsOneChunk) {
  const Bytes data = Pattern(61408);
  EXPECT_EQ(At(McLoadMemory, {Text(std::string(data.begin(), data.end())), DataItem(kDataRam),
                              DataItem(kByteWidth), DataItem(3ul), DataItem(61408ul),
                              DataItem(8ul)}),
            0);
  const std::vector<Call> chunks = Complex();
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].value, 1u);
  ASSERT_EQ(chunks[0].data.size(), 61440u);
  EXPECT_EQ(Word(chunks[0].data, 0), 1u);
  EXPECT_EQ(Word(chunks[0].data, 2), 61408u);
  EXPECT_EQ(Word(chunks[0].data, 3), 8u);
  EXPECT_EQ(Bytes(chunks[0].data.begin() + 32, chunks[0].data.end()), data);
  EXPECT_EQ(module.Writes(), (std::vector<modulebus::RegisterWrite>{{64, 2}}));
}

TEST_F(DirectAccess, ALoadLongerThanItsDataIsRefused) {
  EXPECT_EQ(At(McLoadMemory, {Text("ab"), DataItem(kDataRam), DataItem(kByteWidth),
                              DataItem(0ul), DataItem(3ul)}),
            2);
  EXPECT_EQ(Tokens(conditions), Strings{"MC_BAD_PARAMETER"});
  EXPECT_TRUE(NoTransfers());
}

TEST_F(DirectAccess, ADumpedMemoryFileLoadsBackToTheSameBytes) {
  const Bytes data = Pattern(19);
  ScriptChunk(data);
  EXPECT_EQ(At(McDumpMemory, {DataItem(Dstring("dump.txt")), DataItem(kDataRam), DataItem(kWord),
                              DataItem(4ul), DataItem(19ul), DataItem(16ul)}),
            0);
  const std::string text = FileText("dump.txt");
  EXPECT_EQ(text.substr(0, text.find('\n')), "DataRam Word 4 19 16");
  EXPECT_EQ(text.substr(text.find('\n') + 1, 40), "0108 0f16 1d24 2b32 3940 474e 555c 636a\n");
  EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1), "7178 7f00\n");

  bus.ClearLog();
  EXPECT_EQ(At(McLoadMemory, {DataItem(Dstring("dump.txt"))}), 0);
  const std::vector<Call> chunks = Complex();
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].reg, 64u);
  EXPECT_EQ(Word(chunks[0].data, 0), 2u);
  EXPECT_EQ(Word(chunks[0].data, 1), 4u);
  EXPECT_EQ(Word(chunks[0].data, 3), 16u);
  EXPECT_EQ(Bytes(chunks[0].data.begin() + 32, chunks[0].data.end()), data);
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(DirectAccess, ADumpThatStopsEarlyLeavesNoFile) {
  bus.FailNext(Op::ReadBlock, "bus error");
  EXPECT_EQ(At(McDumpMemory, {DataItem(Dstring("dump.txt")), DataItem(kDataRam), DataItem(kWord),
                              DataItem(0ul), DataItem(8ul)}),
            2);
  EXPECT_FALSE(std::filesystem::exists(files.Path("dump.txt")));
  EXPECT_EQ(module.Writes(), (std::vector<modulebus::RegisterWrite>{{64, 2}}));
}

TEST_F(DirectAccess, MemoryFileNamesMustStayInsideTheLogDirectory) {
  std::filesystem::create_directory(files.Path("sub"));
  std::filesystem::create_directory_symlink(std::filesystem::temp_directory_path(),
                                            files.Path("out"));
  // Links whose last part a dump would be written through.
  const DescriptionDirectory outside;
  outside.Write("existing.txt", "outside\n");
  std::filesystem::create_symlink(outside.Path("created.txt"), files.Path("dangling"));
  std::filesystem::create_symlink(outside.Path("existing.txt"), files.Path("tofile"));
  for (const char* name : {"/etc/passwd", "../dump.txt", "sub/../../dump.txt", "out/dump.txt",
                           "", "dangling", "tofile", "out"}) {
    for (McLikeOpcodes opcode : {McLoadMemory, McDumpMemory}) {
      ConditionList list;
      DataParcel in = Items({DataItem(kAddress), DataItem(Dstring(name))});
      if (opcode == McDumpMemory)
        for (unsigned long n : {kDataRam, kWord, 0ul, 4ul}) in.append(DataItem(n));
      EXPECT_EQ(access.McFunctions(io, nullptr, opcode, in, out, list), 2) << name;
      EXPECT_EQ(Tokens(list), Strings{"FW_FILE_OUTSIDE_DIRECTORY"}) << name;
    }
  }
  EXPECT_TRUE(NoTransfers());
  EXPECT_FALSE(std::filesystem::exists(outside.Path("created.txt")));
  EXPECT_EQ(std::filesystem::file_size(outside.Path("existing.txt")), 8u);
  // Names inside the directory, also in a sub-directory, are fine.
  ScriptChunk(Pattern(4));
  EXPECT_EQ(At(McDumpMemory, {DataItem(Dstring("sub/dump.txt")), DataItem(kDataRam),
                              DataItem(kWord), DataItem(0ul), DataItem(4ul)}),
            0);
  EXPECT_TRUE(std::filesystem::exists(files.Path("sub/dump.txt")));
}

TEST_F(DirectAccess, FaultyMemoryFilesAreRefusedBeforeAnyModuleAccess) {
  struct Case {
    const char* text;  // null: no file at all
    const char* reason;
  };
  const Case cases[] = {
      {nullptr, "No such file or directory"},
      {"DataRam Word 0\n", "Header corrupt"},
      {"FooRam Word 0 4 0\n0102 0304\n", "Header corrupt"},
      {"DataRam Bits 0 4 0\n0102 0304\n", "Header corrupt"},
      {"dataram WORD 0 4 0\n0102 zz04\n", "Data corrupt!"},
      {"DataRam Word 0 8 0\n0102 0304\n", "Data corrupt!"},
  };
  for (const Case& c : cases) {
    if (c.text != nullptr)
      files.Write("mem.txt", c.text);
    else
      std::filesystem::remove(files.Path("mem.txt"));
    ConditionList list;
    DataParcel in = Items({DataItem(kAddress), DataItem(Dstring("mem.txt"))});
    EXPECT_EQ(access.McFunctions(io, nullptr, McLoadMemory, in, out, list), 2) << c.reason;
    ASSERT_EQ(Tokens(list), Strings{"FW_FILE_IO"}) << c.reason;
    EXPECT_NE(std::string(list[0].message.c_str()).find(c.reason), std::string::npos)
        << list[0].message.c_str();
  }
  EXPECT_TRUE(NoTransfers());
}

}  // namespace
