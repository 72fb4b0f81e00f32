// serialtesterserver_test.cpp - the serial tester through the firmware server on its offline system
#include "hostcallback.h"
#include "loopbackpeer.h"
#include "rawclient.h"
#include "runningserver.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/vyrenvironment.h"
#include "modulebus/module_bus.h"
#include "registry/registry.h"
#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"
#include "rigdaemon/vyrinstrumentmodel.h"
#include "rigmodel/vyrinstrument.h"
#include "rigserver/firmwareserver.h"
#include "rigserver/serverlog.h"
#include "rigtransports/clientids.h"
#include "rigtransports/transportset.h"
#include "testsupport/lineclient.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include "vyrbuildtree.h"

namespace {

// The host program's side of the GPIB address: one address, no status streams.
unsigned long gpibAddress = 9;

// Stands in for the host program through one parcel element: request 16 puts the address into
// data[0], request 17 takes it from there. Other requests leave the parcel as it came and still
// return 0. The address is a global that nothing sets back, so a value stored by one test is still
// there for the next.
ExState TestHost(unsigned long request, DataParcel& data, ConditionList&) {
  if (request == 16) data[0] = DataItem(gpibAddress);
  if (request == 17) data[0].GetValue(gpibAddress);
  return 0;
}

// A serial tester system of both modules described in a temporary directory, as the firmware
// core's detection writes it, served by a firmware server on a loopback port.
class SerialTesterServerTest : public ::testing::Test {
protected:
  // The members are built before this body runs, so directory_ already exists and the keys land
  // under the root that registry_ holds.
  SerialTesterServerTest() {
    registry::Key key;
    registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key);
    key.WriteText("FirmwareServerPath", directory_);
    key.WriteText("UserPatternPath", directory_ + "/patterns");
    // The factory pattern files, from which the modules' pattern workers start.
    std::filesystem::create_directories(directory_ + "/data");
    // Only files ending in ".ptrn" are taken. copy_file throws when its target exists, which
    // cannot happen here because the directory is new for each fixture.
    for (const auto& file : std::filesystem::directory_iterator(VyrBuildTreePath("data")))
      if (file.path().extension() == ".ptrn")
        std::filesystem::copy_file(file.path(), directory_ + "/data/" + file.path().filename().string());
    key.WriteText("UserSettingPath", directory_ + "/settings");
    setenv("VYRKESSNOCHECKS", "1", 1);
  }
  // The order matters: the server goes first so that no request is being served when the
  // instrument disconnects, and the directory goes last because both work in it. The error_code
  // form of remove_all reports failure without throwing, and an exception leaving a destructor
  // would end the whole test program.
  ~SerialTesterServerTest() override {
    server_.reset();
    instrument_.DisconnectServer();
    unsetenv("VYRKESSNOCHECKS");
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  // The callback is registered before the server exists, so even the first request finds a host to
  // ask for the GPIB address. The fixture for telnet replaces this method and leaves server_
  // empty.
  void SetUp() override {
    ASSERT_EQ(instrument_.ConnectToServer(""), 0);
    instrument_.RegisterCallBackFct(TestHost);
    server_ = std::make_unique<RunningServer>(model_);
    ASSERT_TRUE(server_->Opened());
  }

  // One request, one frame. A frame is the state in three columns, a tab, the answer and a
  // carriage return: "  0\t3\r" is state 0 with the answer 3. A test that calls Send alone must
  // read that answer itself before the next Exchange, or every later comparison is one frame
  // behind.
  static std::string Exchange(RawClient& client, const std::string& request) {
    client.Send(request + "\r");
    return client.ReadFrame();
  }
  // A new connection with its own serial tester handle "_<name>".
  std::unique_ptr<RawClient> Client(const std::string& name) {
    // The name is passed without its underscore and the server adds it: "LA" is answered by "_LA",
    // and commands then start with ":_LA:". The check is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value. Needs server_, so it works only with the SetUp of
    // this class.
    auto client = std::make_unique<RawClient>(server_->Port());
    EXPECT_EQ(Exchange(*client, ":VYR:INST:HAND:CRE? " + name + ",\"S275XA\",\"S275XA\""),
              "  0\t_" + name + "\r");
    return client;
  }

  // The description in a new temporary directory, named as configuration, database and log
  // directory before instrument_ is built: the instrument places its settings database then.
  static std::string DescribedDirectory() {
    // mkdtemp replaces the six X in place, so it needs a writable string and not a constant one.
    std::string directory = (std::filesystem::temp_directory_path() / "rigdaemon-lumi-XXXXXX").string();
    if (mkdtemp(directory.data()) == nullptr) directory.clear();
    // Each temporary stream is closed at the end of its statement, so the descriptions are
    // completely on disk before any later member is built.
    std::ofstream(directory + "/vyrsys.txt") << "SYSTEM S275XA { COMPONENTS { S2758A_GEN S2758A_ANA } }\n";
    std::ofstream(directory + "/vyrits.txt")
        << "INSTRUMENT S2758A_GEN = S2346A { CONNECT offline { FRONTENDS_offline = { FE_S2346A_LUMI } } }\n"
           "INSTRUMENT S2758A_ANA = S2349A { CONNECT offline { FRONTENDS_offline = { FE_S2349A_LUMI } } }\n";
    VYREnvironment::SetEnv(VYRKESSCFGDIR, directory.c_str());
    VYREnvironment::SetEnv(VYRKESSDBDIR, directory.c_str());
    // The accumulation log (reset by *RST and *RCL) is written in the log directory.
    VYREnvironment::SetEnv(VYRKESSLOGDIR, directory.c_str());
    return directory;
  }

  // The order of these members is part of the set-up. They are built from top to bottom: the
  // registry root, then the directory with its environment settings, then the instrument that
  // finds them, then the model on that instrument. Destruction runs the other way. Moving
  // directory_ below instrument_ would build the instrument without its directories.
  registry::ScopedRegistryRoot registry_;
  std::string directory_ = DescribedDirectory();
  VyrInstrument instrument_;
  VyrInstrumentModel model_{instrument_};
  std::unique_ptr<RunningServer> server_;
};

// Two connections work on one instrument. The test separates what belongs to a connection (error
// queue, event register, enable masks, list of changes) from what both see (the settings
// themselves).
TEST_F(SerialTesterServerTest, EachConnectionHasItsOwnQueueRegistersAndDirtyList) {
  auto a = Client("LA");
  auto b = Client("LB");
  EXPECT_NE(Exchange(*a, ":VYR:INST:HAND:LIST?").find("\"_S275XA\""), std::string::npos);

  // The offline generator keeps its table's product number, FE_S2346A_LUMI.
  EXPECT_EQ(Exchange(*a, ":_LA:*IDN?"), "  0\tVelmora Technologies,S2758A,0,NoVersion\r");
  EXPECT_EQ(Exchange(*b, ":_LB:*OPT?"), "  0\tUHF,UHJ\r");
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:INST?"), "  0\tBOTH\r");

  // Reading the event register clears it, so the order of these reads is fixed. A reads 128 for
  // power on, then 16 for the refused volume, then 0. B has not read yet and finds both bits
  // together: 128 + 16 = 144.
  EXPECT_EQ(Exchange(*a, ":_LA:*ESR?"), "  0\t128\r") << "power on";
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:BEEP:VOL 50"), "  1\t\r");
  EXPECT_EQ(Exchange(*a, ":_LA:*ESR?"), "  0\t16\r");
  EXPECT_EQ(Exchange(*a, ":_LA:*ESR?"), "  0\t0\r");
  EXPECT_EQ(Exchange(*b, ":_LB:*ESR?"), "  0\t144\r") << "B's registers heard it too";
  // rfind with position 0 tests only the start of the frame, which leaves the wording after the
  // number free. The read also takes the entry out of the queue, so the next one reports no error.
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:ERR?").rfind("  0\t-300,\"Device-specific error;57008 ", 0), 0u);
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:ERR?"), "  0\t0,\"No error\"\r");
  EXPECT_EQ(Exchange(*b, ":_LB:SYST:ERR?"), "  0\t0,\"No error\"\r") << "the list was A's";
  EXPECT_EQ(Exchange(*a, ":_LA:STAT:PRES;:_LA:STAT:CLOS:ENAB?"), "  0\t255\r");
  EXPECT_EQ(Exchange(*b, ":_LB:STAT:CLOS:ENAB?"), "  0\t32767\r");

  // B has not read its list until now, so it also holds the STAT:PRES sent earlier. The read
  // empties it, as the second query shows, and A is not told about its own changes.
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:BEEP:STAT ON;:_LA:SYST:BEEP:THR 1E-5"), "  0\t\r");
  EXPECT_EQ(Exchange(*b, ":_LB:DLIST?"), "  0\t\":STAT:PRES;:SYST:BEEP:STAT;:SYST:BEEP:THR\"\r")
      << "every committed set command, ordered; not the refused volume";
  EXPECT_EQ(Exchange(*b, ":_LB:DLIST?"), "  0\t\"\"\r");
  EXPECT_EQ(Exchange(*a, ":_LA:DLIST?"), "  0\t\"\"\r");
  EXPECT_EQ(Exchange(*b, ":_LB:SYST:BEEP:STAT?"), "  0\t1\r");

  // Only request 17 of TestHost writes gpibAddress, so finding 4 there proves that the command
  // went out to the host and was not just kept in the model.
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:GPIB 4;:_LA:SYST:GPIB?"), "  0\t4\r") << "the host's address";
  EXPECT_EQ(gpibAddress, 4u);
}

// This lock refuses at once instead of making the other client wait: a set command from B gets
// state -19 with an empty answer, while B can still ask who holds the lock.
TEST_F(SerialTesterServerTest, LockHoldsOffTheOtherClientsOwnHandle) {
  auto a = Client("LA");
  auto b = Client("LB");
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:CLI:LOCK"), "  0\t\r");
  EXPECT_EQ(Exchange(*b, ":_LB:SYST:BEEP:VOL 3"), "-19\t\r");
  EXPECT_EQ(Exchange(*b, ":_LB:SYST:CLI?"), "  0\t\"_LA\"\r");
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:BEEP:VOL 3"), "  0\t\r");
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:CLI:UNL"), "  0\t\r");
  EXPECT_EQ(Exchange(*b, ":_LB:SYST:BEEP:VOL?"), "  0\t3\r");
}

// Unlike the client lock, the interface lock holds the other request back without any answer until
// the session is free.
TEST_F(SerialTesterServerTest, AClientDyingWithTheInterfaceLockStopsNobody) {
  auto holder = Client("LC");
  auto other = Client("LD");
  EXPECT_EQ(Exchange(*holder, ":_LC:SYST:INT:LOCK"), "  0\t\r");
  // Sent without Exchange, because the answer is held back and reading the frame here would wait
  // on the lock that this same thread has yet to release.
  other->Send(":_LD:SYST:BEEP:STAT OFF\r");
  EXPECT_FALSE(other->Readable(300)) << "the session is the holder's";
  holder.reset();  // the connection closes: the server ends the client on its own thread
  // An ASSERT, so that a request that is never released fails here and the test does not go on to
  // read a frame that has not come.
  ASSERT_TRUE(other->Readable(10000));
  EXPECT_EQ(other->ReadFrame(), "  0\t\r");
  EXPECT_EQ(Exchange(*other, ":_LD:SYST:BEEP:STAT?"), "  0\t0\r");
}

// The pattern commands through the server: selections, a user pattern's length, label and
// packed data, and the refusals of a bad number, a name without ".ptrn", UPATtern0 while a
// PRBS plays and a name leaving the user pattern folder (each naming its message id).
TEST_F(SerialTesterServerTest, PatternSelectionsAndUserPatternsGoThroughTheServer) {
  auto a = Client("LP");
  EXPECT_EQ(Exchange(*a, ":_LP:SOUR:PATT?"), "  0\tPRBS23\r");
  EXPECT_EQ(Exchange(*a, ":_LP:SOUR:PATT PRBS7;:_LP:SOUR:PATT?"), "  0\tPRBS7\r");
  // The long form of the name is accepted, and the query answers with the short one.
  EXPECT_EQ(Exchange(*a, ":_LP:SOUR:PATT MDENSITY10;:_LP:SOUR:PATT?"), "  0\tMDEN10\r");
  EXPECT_EQ(Exchange(*a, ":_LP:SOUR:PATT:UPAT2:LENG 16;:_LP:SOUR:PATT:UPAT2:LAB \"mine\""), "  0\t\r");
  // "#14A5F0" is a block with a header: one digit of length, the length 4, then the four
  // characters A5F0. At four bits a character they fill the 16 bits set as the length above. The
  // query below returns the same data under a nine-digit length, "#9" and "000000004".
  EXPECT_EQ(Exchange(*a, ":_LP:SOUR:PATT:FORM PACK,4;:_LP:SOUR:PATT:UPAT2:DATA #14A5F0"), "  0\t\r");
  EXPECT_EQ(Exchange(*a, ":_LP:SOUR:PATT:UPAT2:LENG?"), "  0\t16\r");
  EXPECT_EQ(Exchange(*a, ":_LP:SOUR:PATT:UPAT2:LAB?"), "  0\tmine\r");
  EXPECT_EQ(Exchange(*a, ":_LP:SOUR:PATT:UPAT2:DATA?"), "  0\t#9000000004A5F0\r");
  EXPECT_EQ(Exchange(*a, ":_LP:SOUR:PATT UPAT2;:_LP:SOUR:PATT?"), "  0\tUPAT\r") << "a user pattern";

  // The rows run in order and depend on it. UPAT2 is still selected at the start, and the row
  // without an id selects PRBS7, so that the write to UPAT0 after it meets a playing PRBS.
  const struct {
    const char* command;
    const char* id;
  } refusals[] = {
      {":_LP:SOUR:PATT:UPAT13:LENG 5", "57821"},
      {":_LP:SOUR:PATT FIL,\"mine.txt\"", "57817"},
      {":_LP:SOUR:PATT FIL,\"../UPAT1.ptrn\"", "57800"},
      {":_LP:SOUR:PATT PRBS7", nullptr},
      {":_LP:SOUR:PATT:UPAT0:DATA #11F", "57822"},
  };
  for (const auto& r : refusals) {
    EXPECT_EQ(Exchange(*a, r.command), r.id == nullptr ? "  0\t\r" : "  1\t\r") << r.command;
    if (r.id == nullptr) continue;
    // Reading the error straight after its command takes it out of the queue, so the next row sees
    // only its own. The id is searched with the semicolon before it and the blank after it, so
    // part of a longer number does not match.
    const std::string error = Exchange(*a, ":_LP:SYST:ERR?");
    EXPECT_NE(error.find(std::string(";") + r.id + " "), std::string::npos) << r.command << ": " << error;
  }
  // The refused write has left the selection of the table's fourth row in place.
  EXPECT_EQ(Exchange(*a, ":_LP:SOUR:PATT?"), "  0\tPRBS7\r");
}

TEST_F(SerialTesterServerTest, CommandsAreRoutedByConnectorAndSubCode) {
  auto a = Client("LA");
  struct Case {
    const char* request;
    const char* frame;  // the answer frame; an empty frame is only checked for its state
    const char* error;  // the start of the queued error, or nullptr for none
  };
  // The second row reads through SOUR1 what the first has set through SOUR, which shows that a
  // missing suffix means 1. SOUR2:FREQ appears twice because its query is answered while setting
  // it is refused.
  const Case cases[] = {
      {":_LA:SOUR:VOLT 0.5", "  0\t\r", nullptr},
      {":_LA:SOUR1:VOLT?", "  0\t5.0E-1\r", nullptr},
      {":_LA:SYST:INST:TYPE?", "  0\tBOTH\r", nullptr},
      {":_LA:SOUR5:VOLT 0.5", "  1\t\r", "-300,\"Device-specific error;57002 "},
      {":_LA:SOUR2:FREQ?", "", nullptr},
      {":_LA:SOUR2:FREQ 1E9", "  1\t\r", "-300,\"Device-specific error;57403 "},
      {":_LA:OUTP8 ON", "  0\t\r", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    const std::string frame = Exchange(*a, c.request);
    if (*c.frame != '\0') {
      EXPECT_EQ(frame, c.frame);
    } else {
      EXPECT_EQ(frame.rfind("  0\t", 0), 0u) << frame;
      // An empty answer with state 0 is already five characters long: three for the state, the tab
      // and the carriage return. Anything longer carries text.
      EXPECT_GT(frame.size(), 5u) << "answered";
    }
    // Asked after every row, also after the ones that succeed, so that an error left behind is
    // reported under the request that caused it.
    const std::string error = Exchange(*a, ":_LA:SYST:ERR?");
    EXPECT_EQ(error.rfind(std::string("  0\t") + (c.error != nullptr ? c.error : "0,\"No error\""), 0), 0u)
        << error;
  }
}

TEST_F(SerialTesterServerTest, SlotsKeepAChangedSettingAndResetsTellTheOtherClients) {
  auto a = Client("LA");
  auto b = Client("LB");
  // The voltage before any change, kept to compare with what *RST restores further down.
  const std::string initial = Exchange(*a, ":_LA:SOUR:VOLT?");
  EXPECT_EQ(Exchange(*a, ":_LA:SOUR:VOLT 0.5"), "  0\t\r");
  EXPECT_EQ(Exchange(*a, ":_LA:*SAV 2"), "  0\t\r");
  EXPECT_TRUE(std::filesystem::is_regular_file(directory_ + "/settings/SettingSlot2.sett"));
  EXPECT_EQ(Exchange(*a, ":_LA:SOUR:VOLT 0.8"), "  0\t\r");
  // This read also empties B's list, so the "ALL" found below comes from the recall and not from
  // the change to 0.8.
  EXPECT_NE(Exchange(*b, ":_LB:DLIST?").find(":SOUR1:VOLT"), std::string::npos);
  EXPECT_EQ(Exchange(*a, ":_LA:*RCL 2"), "  0\t\r");
  EXPECT_EQ(Exchange(*b, ":_LB:SOUR:VOLT?"), "  0\t5.0E-1\r");
  EXPECT_EQ(Exchange(*b, ":_LB:DLIST?"), "  0\t\"ALL\"\r") << "a recall changes everything";

  // A message that holds *RST beside another command is refused as a whole, before its first
  // command runs: the voltage stays at the recalled 0.5, not 0.6, and B's list stays empty. Sent
  // alone, the same *RST is accepted.
  EXPECT_EQ(Exchange(*a, ":_LA:SOUR:VOLT 0.6;:_LA:*RST"), "  1\t\r");
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:ERR?").rfind("  0\t-300,\"Device-specific error;50402 ", 0), 0u);
  EXPECT_EQ(Exchange(*b, ":_LB:SOUR:VOLT?"), "  0\t5.0E-1\r") << "nothing of the refused message ran";
  EXPECT_EQ(Exchange(*b, ":_LB:DLIST?"), "  0\t\"\"\r");

  EXPECT_EQ(Exchange(*a, ":_LA:*RST"), "  0\t\r");
  EXPECT_EQ(Exchange(*b, ":_LB:SOUR:VOLT?"), initial);
  EXPECT_EQ(Exchange(*b, ":_LB:DLIST?"), "  0\t\"ALL\"\r");
  EXPECT_EQ(Exchange(*a, ":_LA:*RCL 10"), "  1\t\r");
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:ERR?").rfind("  0\t-300,\"Device-specific error;57404 ", 0), 0u);
}

// The same instruments as modules on the simulated module bus: the generator at logical
// address 5, the analyzer at 6, each answering the identity read of the allocation.
class SerialTesterBusServerTest : public SerialTesterServerTest {
protected:
  // Runs after the base constructor but before SetUp, so the instrument is not yet connected when
  // the description changes. The bus is shared by the whole process, so it is reset before the two
  // modules are added.
  SerialTesterBusServerTest() {
    setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
    bus_.Reset();
    bus_.AddModule({"VXI0", 5, 4095, 754, 0, 0});
    bus_.AddModule({"VXI0", 6, 4095, 755, 0, 0});
    generator_.OnCommand(402, 1, {{}, {}, {Identity("S2346A", "FE_S2346A_LUMI")}, {}});
    analyzer_.OnCommand(402, 1, {{}, {}, {Identity("S2349A", "FE_S2349A_LUMI")}, {}});
    // Opening the stream truncates the file, so these lines replace the offline description
    // written by the base class. The addresses 5 and 6 must agree with the modules added above and
    // with generator_ and analyzer_.
    std::ofstream(directory_ + "/vyrits.txt")
        << "INSTRUMENT S2758A_GEN = S2346A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 5 } }\n"
           "INSTRUMENT S2758A_ANA = S2349A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 6 } }\n";
  }
  ~SerialTesterBusServerTest() override { unsetenv("VYRKESSNOBIOSVERSIONCHECKS"); }

  // Builds the identity text with the product near the front and the front end in the last
  // brackets. The bytes are the characters alone, without a terminating zero.
  static std::vector<std::uint8_t> Identity(const char* product, const char* frontEnd) {
    const std::string text = std::string("<VELMORA TECHNOLOGIES, ") + product +
                             ",00, <>, \"\",Module Software Version = 0.00, Boot Loader Version = "
                             "0.0,<" + frontEnd + ",00, <>, \"\">>";
    return std::vector<std::uint8_t>(text.begin(), text.end());
  }

  // Must stay above the two modules, whose initialisers use it.
  modulebus::Bus& bus_ = modulebus::Bus::Shared();
  modulebus::SimModule generator_{bus_, "VXI0", 5};
  modulebus::SimModule analyzer_{bus_, "VXI0", 6};
};

TEST_F(SerialTesterBusServerTest, AGeneratorSettingReachesTheGeneratorsRegisters) {
  auto a = Client("LA");
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:INST?"), "  0\tBOTH\r");
  // The fetch loop's status reads would come between the setting's writes.
  EXPECT_EQ(Exchange(*a, ":_LA:FETC:MEAS:LOOP:STAT OFF"), "  0\t\r");
  // Drops what connecting and the commands so far have written, so that the five writes counted
  // below belong to the voltage alone.
  bus_.ClearLog();
  EXPECT_EQ(Exchange(*a, ":_LA:SOUR:VOLT 0.5"), "  0\t\r");
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:ERR?"), "  0\t0,\"No error\"\r");
  // Taken before the level queries below, so nothing those might cause can enter the comparison.
  const std::vector<modulebus::RegisterWrite> generatorWrites = generator_.Writes();
  EXPECT_EQ(analyzer_.Writes(), std::vector<modulebus::RegisterWrite>{});
  // The amplitude becomes the output's high and low level, written as floats between the
  // module's update frame (127, then 120 on and off).
  const float high = std::stof(Exchange(*a, ":_LA:SOUR:VOLT:HIGH?").substr(4));
  const float low = std::stof(Exchange(*a, ":_LA:SOUR:VOLT:LOW?").substr(4));
  EXPECT_FLOAT_EQ(high - low, 0.5f);
  ASSERT_EQ(generatorWrites.size(), 5u);
  const unsigned long registers[] = {127, 120, 128, 129, 120};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(generatorWrites[i].reg, registers[i]) << i;
  EXPECT_EQ(generatorWrites[0].value, 1u);
  EXPECT_EQ(generatorWrites[1].value, 1u);
  EXPECT_EQ(generatorWrites[4].value, 0u);
  // A level travels as the bits of a float, not as a whole number: 0.25 arrives as 0x3E800000.
  // Copying the bytes gives the float back, where a conversion would give a huge number.
  const auto level = [](const modulebus::RegisterWrite& write) {
    float value = 0;
    std::memcpy(&value, &write.value, sizeof value);
    return value;
  };
  EXPECT_NEAR(level(generatorWrites[2]), high, 1e-6);
  EXPECT_NEAR(level(generatorWrites[3]), low, 1e-6);
}

// The same system served as the program serves it: with its telnet server and the program's
// host callback, through which the model asks for a client's status-byte holder.
class SerialTesterTelnetTest : public SerialTesterServerTest {
protected:
  // Replaces the base SetUp without calling it, so server_ stays empty and Client cannot be used
  // in these tests. The TCP server opens first because the transports join its sockets and request
  // store. Port 0 lets the system choose a free port, which TelnetPort then reports. The thread
  // starts last, when everything it serves is in place.
  void SetUp() override {
    ASSERT_EQ(instrument_.ConnectToServer(""), 0);
    ServerSettings settings = RunningServer::LoopbackSettings();
    ASSERT_TRUE(tcp_.Open(settings));
    RemoteAccess access;
    access.telnetServer = true;
    access.telnetPort = 0;
    transports_.Open(tcp_.Sockets(), tcp_.Requests(), access, "127.0.0.1");
    ASSERT_NE(transports_.TelnetPort(), 0);
    instrument_.RegisterCallBackFct(ServerCallBackFct);
    thread_ = std::thread([this] { tcp_.Run(); });
  }
  // Also runs when SetUp has stopped early, hence the test for a thread. The join comes before
  // Close so that the transports leave the sockets only once the serving loop has ended.
  void TearDown() override {
    tcp_.RequestShutdown();
    if (thread_.joinable()) thread_.join();
    transports_.Close(tcp_.Sockets());
  }

  // Sends one line and reads up to the next prompt.
  static std::string Line(LineClient& client, const std::string& line) {
    client.Send(line + "\r\n");
    return client.ReadUntil("SCPI> ");
  }

  // These members lean on the ones above them: the log writes to the file, the servers write to
  // the log, and the callback refers to the transports. Being destroyed in reverse, the file is
  // closed after its last user.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> logFile_{std::tmpfile(), std::fclose};
  ServerLog log_{logFile_.get()};
  FirmwareServer tcp_{model_, log_};
  TransportSet transports_{model_, log_, directory_};
  HostCallbackRegistration callback_{transports_};
  std::thread thread_;
  ConditionList scratch_;
};

// A telnet client's status byte lives in its connection: the enable mask set through the
// serial tester is the connection's, and an enabled event raises the service request on it.
// A TCP client has no holder and keeps its status byte in the model.
TEST_F(SerialTesterTelnetTest, ATelnetClientsStatusByteIsItsConnections) {
  LineClient telnet(transports_.TelnetPort());
  ASSERT_TRUE(telnet.Connected());
  telnet.ReadUntil("SCPI> ");
  ASSERT_NE(Line(telnet, ":VYR:INST:HAND:CRE? LT,\"S275XA\",\"S275XA\"").find("_LT"), std::string::npos);
  // The two masks form a chain. The refused volume sets the execution error bit 16 in the event
  // register, *ESE 16 passes it on as bit 32 of the status byte, and *SRE 32 turns that into the
  // service request, bit 64.
  Line(telnet, ":_LT:*SRE 32;:_LT:*ESE 16");
  const std::string refused = Line(telnet, ":_LT:SYST:BEEP:VOL 50");
  const std::size_t request = refused.find(" <Service Request +");
  ASSERT_NE(request, std::string::npos) << refused;
  // The text searched for is 19 characters long, so this starts at the first digit after the plus
  // sign. Both 32 and 64 must be set, 96 together; other bits are ignored.
  const int statusByte = std::stoi(refused.substr(request + 19));
  EXPECT_EQ(statusByte & (32 | 64), 32 | 64) << refused;
  EXPECT_NE(Line(telnet, ":_LT:*SRE?").find("\r\n32\r\n"), std::string::npos);

  // The program's callback hands out the telnet connection for its id, nothing for a TCP client.
  DataParcel data;
  // The id of the first telnet connection: the kind of client in the upper bits, the running
  // number 1 below. Request 18 overwrites this element with the address of the holder as an
  // integer, which is why the element is filled again before the second call.
  data.append(DataItem(static_cast<long>(kTelnetClient << kClientIdTypeShift) + 1));
  ServerCallBackFct(18, data, scratch_);
  unsigned long holder = 0;
  EXPECT_EQ(data[0].GetValue(holder), 0);
  EXPECT_EQ(holder, reinterpret_cast<std::uintptr_t>(
                        transports_.ClientIdToTransport((kTelnetClient << kClientIdTypeShift) + 1)));
  // Two null pointers would also pass the comparison above, so the address is checked on its own.
  EXPECT_NE(holder, 0u);
  RawClient tcp(tcp_.Port());
  EXPECT_EQ(Exchange(tcp, ":VYR:INST:HAND:CRE? LC,\"S275XA\",\"S275XA\""), "  0\t_LC\r");
  EXPECT_EQ(Exchange(tcp, ":_LC:*SRE 32;:_LC:*SRE?"), "  0\t32\r");
  data[0] = DataItem(5l);
  ServerCallBackFct(18, data, scratch_);
  EXPECT_EQ(data[0].GetValue(holder), 0);
  EXPECT_EQ(holder, 0u);
}

}  // namespace

namespace {

// The service side of the serial tester: diagnostics, alignment and mass memory.
TEST_F(SerialTesterServerTest, ServiceCommandsPassTheDiagnosticGate) {
  // The same query is refused in normal mode and answered after CMOD DIAG. Most refusals are
  // followed by a read of the error queue, which keeps them apart from the next.
  auto a = Client("SA");
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:CMOD?"), "  0\tNORM\r");
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:INF:LADD?"), "  1\t\r") << "refused in normal mode";
  EXPECT_NE(Exchange(*a, ":_SA:SYST:ERR?").find("DIAGnostic"), std::string::npos);
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:CMOD DIAG"), "  0\t\r");
  const std::string addresses = Exchange(*a, ":_SA:DIAG:INF:LADD?");
  ASSERT_EQ(addresses.rfind("  0\t", 0), 0u) << addresses;
  EXPECT_NE(addresses.find(','), std::string::npos) << "both modules: " << addresses;
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:KCOD?"), "  0\t00\r");
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:RPG?"), "  0\t00,00,00,00,00,00,00,00\r");
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:MOD9:INF:CNAM?"), "  1\t\r");
  EXPECT_NE(Exchange(*a, ":_SA:SYST:ERR?").find("module suffix"), std::string::npos);
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:ACC:STOP \"../capture.txt\",32"), "  1\t\r");
  EXPECT_NE(Exchange(*a, ":_SA:SYST:ERR?").find("capture.txt"), std::string::npos);
  EXPECT_EQ(Exchange(*a, ":_SA:SENS:EYE:ACEN?"), "  0\tCS_ABORTED\r");
  EXPECT_EQ(Exchange(*a, ":_SA:SENS:EYE:ALIG:MESS?"), "  0\tSuccessful\r");
  EXPECT_EQ(Exchange(*a, ":_SA:SENS:ELOC:VERB?"), "  0\tELOC__NOT_STARTED_YET\r");
  EXPECT_EQ(Exchange(*a, ":_SA:SENS:ELOC ONCE"), "  1\t\r") << "a PRBS plays: no memory pattern";
  std::string refusals;
  // One refused command may queue more than one error, so four reads are gathered and the id is
  // looked for in all of them.
  for (int i = 0; i < 4; ++i) refusals += Exchange(*a, ":_SA:SYST:ERR?");
  EXPECT_NE(refusals.find(";58614 "), std::string::npos) << refusals;
  EXPECT_EQ(Exchange(*a, ":_SA:SENS:ELOC:VERB?"), "  0\tELOC__NOT_STARTED_YET\r");
  EXPECT_EQ(Exchange(*a, ":_SA:MMEM:CAT?"), "  0\t\r");
  EXPECT_EQ(Exchange(*a, ":_SA:TEST:MESS? PGEN,EDC"),
            "  0\t\"Please start selftest first!\",\"Please start calibration first!\"\r");
  const std::string selfTest = Exchange(*a, ":_SA:*TST?");
  // Either result is accepted, because the point is that the self-test runs and answers with a
  // bare 0 or 1.
  EXPECT_TRUE(selfTest == "  0\t0\r" || selfTest == "  0\t1\r") << selfTest;
}

// With the modules on the simulated bus, a register write in firmware mode reaches the module.
TEST_F(SerialTesterServerTest, AFirmwareRegisterWriteReachesTheModuleOnTheBus) {
  auto a = Client("SB");
  EXPECT_EQ(Exchange(*a, ":_SB:DIAG:CMOD DIAG"), "  0\t\r");
  const std::string addresses = Exchange(*a, ":_SB:DIAG:INF:LADD?");
  ASSERT_EQ(addresses.rfind("  0\t", 0), 0u) << addresses;
  // The answer lists several addresses separated by commas; stoul stops at the first comma and so
  // yields the first module's.
  const unsigned long address = std::stoul(addresses.substr(4));
  modulebus::Bus& bus = modulebus::Bus::Shared();
  bus.Reset();
  bus.AddModule({"VXI0", address});
  // The offline system has no bus path of its own: direct access is pointed at the bus.
  EXPECT_EQ(Exchange(*a, ":_SB:DIAG:VXI \"VXI0\""), "  0\t\r");
  EXPECT_EQ(Exchange(*a, ":_SB:DIAG:MOD1:REG 16,5"), "  0\t\r");
  bool written = false;
  // The log may hold other calls too, so it is enough that one of them matches in kind, address,
  // register and value.
  for (const modulebus::Call& call : bus.Log())
    written = written || (call.op == modulebus::Op::WriteRegister && call.address == address &&
                          call.reg == 16 && call.value == 5);
  std::string calls;
  for (const modulebus::Call& call : bus.Log())
    calls += std::to_string(static_cast<int>(call.op)) + "@" + std::to_string(call.address) + ":" +
             std::to_string(call.reg) + "=" + std::to_string(call.value) + " ";
  // The text after the check is evaluated only when it fails, so the additional error query is not
  // sent in a passing run.
  EXPECT_TRUE(written) << calls << Exchange(*a, ":_SB:SYST:ERR?");
  // The bus outlives this test, and the module added here must not be found by the next one.
  bus.Reset();
}

// A listener of the test's own for the result stream, on an ephemeral loopback port.
class StreamListener {
public:
  // The call also fills port_ with the number the system chose, which the test hands to the server
  // as the target.
  StreamListener() { handle_ = ListenOnLoopback(port_, 4); }
  ~StreamListener() {
    if (peer_ >= 0) close(peer_);
    close(handle_);
  }
  unsigned long Port() const { return port_; }
  // Blocks until somebody connects, so it belongs after the connect command. Read needs the
  // connection it stores.
  void Accept() { peer_ = accept(handle_, nullptr, nullptr); }
  std::string Read(std::size_t size) { return ReadExactly(peer_, size, 2000); }

private:
  int handle_ = -1;
  int peer_ = -1;
  unsigned long port_ = 0;
};

// Returns the number after the tab: "  0\t1.5E3\r" gives 1500. A frame without a tab gives -1,
// which fails the callers' checks against 0. An answer that does not start with a number makes
// stod throw.
double Number(const std::string& frame) {
  const std::size_t tab = frame.find('\t');
  return tab == std::string::npos ? -1 : std::stod(frame.substr(tab + 1));
}

TEST_F(SerialTesterServerTest, TheGateAccumulatesCountsAndTheStreamSendsWholeRecords) {
  auto a = Client("LA");
  EXPECT_EQ(Exchange(*a, ":_LA:SENS:GATE:MODE REP;:_LA:SENS:GATE:PER 1;:_LA:SENS:GATE ON"),
            "  0\t\r");
  double bits = 0, previousBits = 0;
  // Polls for at most 40 rounds of 100 ms and ends once a finished period shows bits. The largest
  // current count is kept, since the count starts again with each period and a single late reading
  // could be small.
  for (int wait = 0; wait < 40 && previousBits <= 0; ++wait) {
    usleep(100000);
    const double now = Number(Exchange(*a, ":_LA:FETC:BCO?"));
    EXPECT_GE(now, 0);
    bits = std::max(bits, now);
    previousBits = Number(Exchange(*a, ":_LA:PFET:BCO?"));
  }
  EXPECT_GT(bits, 0) << "the current period's bits grow";
  EXPECT_GT(previousBits, 0) << "a finished repetitive period is held in PFETch";
  EXPECT_GE(Number(Exchange(*a, ":_LA:PFET:ECO?")), 0);

  const std::string data = Exchange(*a, ":_LA:FETC:MEAS?");
  ASSERT_EQ(data.rfind("  0\t", 0), 0u) << data;
  const std::string numbers = data.substr(4, data.size() - 5);
  // Values are separated by commas or semicolons, so there is one more value than separators: 104
  // separators make 105.
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), ',') +
                std::count(numbers.begin(), numbers.end(), ';') + 1, 105);

  StreamListener listener;
  const std::string target = "\"127.0.0.1\"," + std::to_string(listener.Port());
  EXPECT_EQ(Exchange(*a, ":_LA:FETC:SOCK:CONN " + target), "  0\t\r");
  // The connect command is already answered at this point: the listening socket completes the
  // connection and keeps it waiting until it is accepted.
  listener.Accept();
  EXPECT_EQ(Exchange(*a, ":_LA:FETC:SOCK:CONN?"),
            "  0\t127.0.0.1," + std::to_string(listener.Port()) + "\r");
  double lastRound = -1;
  for (int record = 0; record < 3; ++record) {
    // After the marker of four bytes a record has 840 left, room for 105 doubles, the first of
    // which is the round. memcpy is used because offset 4 need not be aligned for a double.
    const std::string bytes = listener.Read(844);
    ASSERT_EQ(bytes.size(), 844u);
    std::uint32_t marker = 0;
    double round = 0;
    std::memcpy(&marker, bytes.data(), 4);
    std::memcpy(&round, bytes.data() + 4, 8);
    EXPECT_EQ(marker, 987654321u);
    EXPECT_GT(round, lastRound) << "one record per round, in order";
    lastRound = round;
  }
  EXPECT_EQ(Exchange(*a, ":_LA:FETC:SOCK:DISC " + target), "  0\t\r");
  // Asks for far more than can be waiting, so it returns whatever arrived up to the end of the
  // stream. Rounds sent between the third record and the disconnect are in here, so their number
  // is open: two of them would give 2 * 844 + 4 = 1692 bytes.
  std::string rest = listener.Read(1 << 20);
  ASSERT_GE(rest.size(), 4u);
  EXPECT_EQ(rest.size() % 844, 4u) << "whole records, then the close marker";
  std::uint32_t close = 0;
  std::memcpy(&close, rest.data() + rest.size() - 4, 4);
  EXPECT_EQ(close, 123456789u);
  EXPECT_EQ(Exchange(*a, ":_LA:FETC:SOCK:CONN?"), "  0\t\r");
}

}  // namespace
