// deviceregistry_test.cpp - devices in the driver table: names, units, numbers, finding by name
#include "deviceregistry.h"

#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "regionfixture.h"
#include "serveddevice.h"

#include <cstring>

using namespace lanlink_test;
using lanlink::DeviceRecord;
using lanlink::DeviceSpec;

namespace {

DeviceSpec Spec(const char* lanName, int lanUnit, const char* gpibName = "", int gpibUnit = -1, int busAddress = 0,
               int bufferSize = 4096) {
  return DeviceSpec{lanName, lanUnit, gpibName, gpibUnit, busAddress, bufferSize, bufferSize, 10};
}

class DeviceRegistryTest : public LibraryTest {
 protected:
  int Create(const DeviceSpec& spec, DeviceRecord** device = nullptr) {
    DeviceRecord* record = nullptr;
    const int status = lanlink::ServeDevice(spec, &record);
    if (record != nullptr) served.push_back(record);
    if (device != nullptr) *device = record;
    return status;
  }
  void TearDown() override {
    for (DeviceRecord* device : served) lanlink::CloseServedDevice(device);
    LibraryTest::TearDown();
  }

  std::vector<DeviceRecord*> served;
};

}  // namespace

TEST_F(DeviceRegistryTest, CreateChecksNamesUnitsAndAddressesAgainstTheListedDevices) {
  ASSERT_EQ(Create(Spec("inst0", 9, "qxib8", 8, 11)), 0);
  struct Case {
    const char* what;
    DeviceSpec spec;
    int status;
  };
  const std::string longName(64, 'n');
  const Case cases[] = {
      {"same LAN name", Spec("inst0", -1), 29},
      {"same LAN unit", Spec("other", 9), 29},
      {"same GPIB name", Spec("other", -1, "qxib8", -1, 3), 29},
      {"same GPIB unit", Spec("other", -1, "", 8, 3), 29},
      {"LAN unit too high", Spec("other", 10001), 21},
      {"LAN unit below -1", Spec("other", -2), 21},
      {"GPIB unit too high", Spec("other", -1, "", 10001, 3), 21},
      {"bus address 31", Spec("other", -1, "gpib", -1, 31), 21},
      {"bus address -1", Spec("other", -1, "gpib", -1, -1), 21},
      {"name longer than 63", Spec(longName.c_str(), -1), 21},
      {"no unit twice", Spec("", -1), 0},
      {"no unit again", Spec("", -1), 0},
      {"bus address unused in LAN mode", Spec("lan only", 10000, "", -1, 99), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Create(c.spec), c.status);
  }
  EXPECT_EQ(served.size(), 4u);
  EXPECT_EQ(lanlink::Drivers()->devicesInUse, 0xFu);
}

TEST_F(DeviceRegistryTest, SeventeenDevicesThenNineAndAFreedNumberIsUsedAgain) {
  for (int i = 0; i < 17; ++i) {
    DeviceRecord* device = nullptr;
    ASSERT_EQ(Create(Spec(("dev" + std::to_string(i)).c_str(), i, "", -1, 0, 256), &device), 0);
    EXPECT_EQ(device->deviceNumber, i);
  }
  EXPECT_EQ(lanlink::Drivers()->devicesInUse, 0x1FFFFu);
  EXPECT_EQ(Create(Spec("eighteenth", 17, "", -1, 0, 256)), 9);
  lanlink::CloseServedDevice(served[5]);
  served.erase(served.begin() + 5);
  DeviceRecord* again = nullptr;
  ASSERT_EQ(Create(Spec("eighteenth", 17, "", -1, 0, 256), &again), 0);
  EXPECT_EQ(again->deviceNumber, 5);
}

TEST_F(DeviceRegistryTest, NewDeviceRecordHasItsBuffersAndStartingState) {
  DeviceRecord* device = nullptr;
  ASSERT_EQ(Create(Spec("inst0", 9, "qxib8", 8, 11), &device), 0);
  const std::uint32_t at = OffsetOf(device);
  EXPECT_EQ(lanlink::Drivers()->firstDevice, at);
  EXPECT_EQ(lanlink::Drivers()->devicesInUse, 1u);
  EXPECT_EQ(reinterpret_cast<lanlink::BlockHeader*>(base + at)[-1].size, 400u);  // 388 rounded
  EXPECT_STREQ(device->lanName, "inst0");
  EXPECT_STREQ(device->gpibName, "qxib8");
  EXPECT_EQ(device->lanUnit, 9);
  EXPECT_EQ(device->gpibUnit, 8);
  EXPECT_EQ(device->gpibEmulation, 1);
  EXPECT_EQ(device->busAddress, 11);
  EXPECT_EQ(device->serverPid, static_cast<std::uint32_t>(getpid()));
  EXPECT_EQ(device->maxSessions, 10);
  EXPECT_EQ(device->state, lanlink::kDeviceOpen);
  EXPECT_EQ(device->keptEvent, 5);
  EXPECT_EQ(device->readerState, 11);
  EXPECT_EQ(device->recordKind, 5);
  EXPECT_EQ(device->writerAllowance, 4095);
  EXPECT_EQ(device->outputEnd - device->outputStart, 4096u);
  EXPECT_EQ(device->outputWrite, device->outputStart);
  EXPECT_EQ(reinterpret_cast<lanlink::BlockHeader*>(base + device->outputStart)[-1].size, 4112u);  // 4098 rounded
  EXPECT_EQ(device->clientInput, at + 364);
  EXPECT_EQ(device->deviceInput, at + 376);
  EXPECT_EQ(device->inputCapacity, 4096);
  for (const lanlink::InputDescriptor& input : {device->inputA, device->inputB}) {
    EXPECT_EQ(input.writeOffset, input.bufferStart);
    EXPECT_EQ(input.freeItems, 4096);
    EXPECT_EQ(reinterpret_cast<lanlink::BlockHeader*>(base + input.bufferStart)[-1].size, 8208u);  // 8194 rounded
  }
  EXPECT_NE(device->callbackChannel, 0u);
}

TEST_F(DeviceRegistryTest, FindTellsTheModeFromNameUnitAndInstrumentAddress) {
  DeviceRecord* instrument = nullptr;
  DeviceRecord* numbered = nullptr;
  ASSERT_EQ(Create(Spec("inst0", 9, "qxib8", 8, 11), &instrument), 0);
  ASSERT_EQ(Create(Spec("", 7), &numbered), 0);
  struct Case {
    const char* name;
    int address;
    int status;
    DeviceRecord* device;
    int mode;
  };
  const Case cases[] = {
      {"inst0", -1, 0, instrument, lanlink::kLanMode},
      {"inst0", 5, 21, nullptr, 0},
      {"9", 3, 0, instrument, lanlink::kLanMode},
      {"9", -1, 21, nullptr, 0},
      {"0x7", 1, 0, numbered, lanlink::kLanMode},
      {"07", 1, 0, numbered, lanlink::kLanMode},
      {"07x", -1, 21, nullptr, 0},
      {"qxib8", -1, 0, instrument, lanlink::kGpibUnaddressed},
      {"qxib8", 11, 0, instrument, lanlink::kGpibAddressed},
      {"8", -1, 0, instrument, lanlink::kGpibUnaddressed},
      {"Inst0", -1, 21, nullptr, 0},
      {"", -1, 21, nullptr, 0},
      {"-1", 1, 21, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.address));
    lanlink::FoundDevice found;
    EXPECT_EQ(lanlink::FindDevice(c.name, c.address, &found), c.status);
    EXPECT_EQ(found.record, c.device);
    EXPECT_EQ(found.mode, c.mode);
    if (c.device != nullptr) {
      EXPECT_EQ(found.number, c.device->deviceNumber);
      EXPECT_EQ(found.busAddress, c.device->busAddress);
    }
  }
}
