// zarvshrfixture.h - a status descriptor, a status-byte holder and a memory state stream for the queue tests
#pragma once

#include "memops/zarvmemops.h"
#include "zarvrt/zarvshr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Registers: 0 status byte, 1 standard event status (status byte bit 5), 2 operation (bit 7),
// 3 questionable (bit 3). Codes: -113 "Undefined header" with detail, 10/11 set/clear
// operation bit 0, 20 device error 100 with detail, 21 the same without detail, 30 catalogue
// message 7 as -200 with detail, 40 questionable event bit 1.
struct ShrTestDescriptor {
  explicit ShrTestDescriptor(int16_t queueSize = 10, uint32_t maxDetail = 80, uint32_t ringSize = 512, int revision = 312);
  ZarvShrRegisterDef statusByte{}, eventStatus{}, operation{}, questionable{};
  const ZarvShrRegisterDef* registers[4]{};
  ZarvShrEventEntry undefinedHeader{}, setOperation{}, clearOperation{}, deviceError{}, deviceErrorBare{}, catalogError{},
      questionableEvent{};
  ZarvShrCodeDef codes[7]{};
  const ZarvShrCodeDef* codeTable[7]{};
  ZarvShrDescriptor descriptor{};
  int revisionNumber;
};

struct ShrTestHolder {
  ZarvStatusHolder holder{};
  uint8_t statusByte = 0;
  uint8_t serviceRequestEnable = 0;
  std::vector<uint8_t> setCalls;
  std::vector<uint8_t> clearCalls;
  ShrTestHolder();
};

// Writes into a byte vector; every record ends in a 32-bit count of its content bytes, which
// recordCheck compares with what was read. Reading past the end makes the status -1.
struct ShrMemoryStream {
  ZarvStream stream{};
  std::vector<uint8_t> bytes;
  size_t readPosition = 0;
  size_t recordStart = 0;
  int16_t failure = 0;
  ShrMemoryStream();
};

class ZarvShrTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void MakeQueue(ShrTestDescriptor& descriptor);
  std::string ReadOne(int16_t* number = nullptr, int16_t size = 256, int16_t* code = nullptr);

  ZarvMemOps* table = nullptr;
  ShrTestDescriptor standard;
  ZarvShr* queue = nullptr;
  ShrTestHolder holder;
};
