// statusmodel.h - the serial tester's status registers and the happenings that feed them
#pragma once

struct ZarvShrDescriptor;
struct ZarvShrRegisterDef;

// The registers of a client's status queue, by index.
enum LumiStatusRegister : int {
  kLumiStatusByte = 0,
  kLumiFailure = 1,
  kLumiFailureRom = 2,
  kLumiFailureRam = 3,
  kLumiFailureTemperature = 4,
  kLumiFailureCalibration = 5,
  kLumiFailureSoftware = 6,
  kLumiErrorQueue = 7,
  kLumiQuestionable = 8,
  kLumiClose = 9,
  kLumiEventStatus = 10,
  kLumiOperation = 11,
  kLumiRegisterCount = 12
};

// The constant description every client's status queue is made from: twelve 16-bit registers
// chained to the status byte, and one code per happening (even codes set a condition bit, the
// odd code after it clears it).
const ZarvShrDescriptor& LumiStatusDescriptor();
const ZarvShrRegisterDef* LumiStatusRegisterDef(LumiStatusRegister index);
