// modelfixture.cpp - temporary directories, description files and commands of the model tests
#include "modelfixture.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "conditiontokens.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "modulebus/module_bus.h"
#include "parser/parserclass.h"
#include "registry/registry.h"
#include "vyrbuildtree.h"

const char* const ModelFixture::kTwoSystems =
    "SYSTEM SYS1 { COMPONENTS { CLK1 GEN1 } }\n"
    "SYSTEM SYS2 { COMPONENTS { CLK2 GEN2 } }\n";

const char* const ModelFixture::kTwoSystemsInstruments =
    "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
    "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, R2316A } } }\n"
    "INSTRUMENT CLK2 = R2350B { CONNECT offline { } }\n"
    "INSTRUMENT GEN2 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, R2316A } } }\n";

// The serial tester's server directory (its sound folder) lies in the test's directory too.
ModelFixture::ModelFixture() {
  registry::Key key;
  registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key);
  key.WriteText("FirmwareServerPath", directory);
}

std::string ModelFixture::CreateModelDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vyrmodel-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary directory";
  VYREnvironment::SetEnv(VYRKESSCFGDIR, pattern.c_str());
  VYREnvironment::SetEnv(VYRKESSDBDIR, pattern.c_str());
  // A serial tester's modules start from the factory default pattern of the data folder.
  const std::filesystem::path data = std::filesystem::path(pattern) / "data";
  std::filesystem::create_directories(data);
  std::filesystem::copy_file(std::filesystem::path(VyrBuildTreePath("data")) / "DefaultPattern.ptrn",
                             data / "DefaultPattern.ptrn");
  return pattern;
}

ModelFixture::~ModelFixture() {
  instrument.DisconnectServer();
  ParserClass::ThreadIsTerminating();
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
}

void ModelFixture::DescribeDemo() {
  const auto read = [](const char* name) {
    std::ifstream in(std::string(VYR_DEMO_DESCRIPTION_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  Describe(read("vyrsys.txt"), read("vyrits.txt"));
}

::testing::AssertionResult ModelFixture::ReadSystems(FirmwareInterface& firmware) {
  unsigned short session = 0;
  if (firmware.OpenSession(session, "") >= 2) return ::testing::AssertionFailure() << "no session";
  firmware.BeginAdminTransaction(session);
  const ExState state = firmware.ReadSystemConfiguration("", session);
  firmware.EndAdminTransaction(session);
  firmware.CloseSession(session);
  if (state >= 2) return ::testing::AssertionFailure() << "the systems were not read";
  return ::testing::AssertionSuccess();
}

void ModelFixture::Describe(const std::string& systems, const std::string& instruments) {
  described_ = true;
  std::ofstream(directory + "/vyrsys.txt") << systems;
  std::ofstream(directory + "/vyrits.txt") << instruments;
}

int ModelFixture::Connect() {
  if (!described_) Describe(kTwoSystems, kTwoSystemsInstruments);
  return instrument.ConnectToServer("");
}

int ModelFixture::Run(const char* message, int client) {
  Dstring text;
  const int status = instrument.Call(client, message, text);
  answer.assign(text.c_str(), text.length());
  return status;
}

std::string ModelFixture::NextError(const char* handle, int client) {
  const std::string query = std::string(":") + handle + ":SYST:ERR?";
  Run(query.c_str(), client);
  return answer;
}

std::vector<std::string> ModelFixture::ErrorTokens(const char* handle, int client) {
  static const std::string prefix = "-300,\"Device-specific error;";
  ConditionList entries;
  for (int guard = 0; guard < 100; ++guard) {
    const std::string entry = NextError(handle, client);
    if (entry.rfind(prefix, 0) != 0) {
      EXPECT_EQ(entry, "0,\"No error\"");
      break;
    }
    Condition condition;
    condition.tokenId = std::stol(entry.substr(prefix.size()));
    entries.append(condition);
  }
  return Tokens(entries);
}

void ModelFixture::AnswerDataModuleReads(unsigned long address) {
  constexpr unsigned long kReadBlock = 402;
  constexpr unsigned long kSequencerListCode = 0x8005;
  constexpr std::uint8_t kWords = 16;
  std::vector<std::uint8_t> list(2 + 2 * kWords, 0);
  list[1] = kWords;
  constexpr unsigned long kReadValue = 400;
  constexpr unsigned long kDataMemoryCode = 32771;
  constexpr unsigned long kValueRegister = 272;
  constexpr std::uint32_t kDataMemoryWords = 1048576;
  modulebus::SimModule module = modulebus::Bus::Shared().Module("VXI0", address);
  module.OnCommand(kReadBlock, kSequencerListCode, {{}, {}, {list}, {}});
  module.OnCommand(kReadValue, kDataMemoryCode, {{}, {{kValueRegister, kDataMemoryWords}}, {}, {}});
}

void ModelFixture::AddIdentifiedSerialModule(unsigned long address, const std::string& product,
                                             const std::string& frontEnd) {
  constexpr unsigned long kReadBlock = 402;
  constexpr unsigned long kIdentityCode = 1;
  modulebus::Bus& bus = modulebus::Bus::Shared();
  bus.AddModule({"VXI0", address, 4095, 754, 0, 0});
  const std::string id = "<VELMORA TECHNOLOGIES, " + product +
                         ",00, <>, \"\",Module Software Version = 0.00, Boot Loader Version = "
                         "0.0,<" + frontEnd + ",00, <>, \"\">>";
  const std::vector<std::uint8_t> identity(id.begin(), id.end());
  bus.Module("VXI0", address).OnCommand(kReadBlock, kIdentityCode, {{}, {}, {identity}, {}});
}

void ModelFixture::AddSerialModule(unsigned long address, const std::string& product,
                                   const std::string& frontEnd) {
  AddIdentifiedSerialModule(address, product, frontEnd);
  AnswerDataModuleReads(address);
}
