// statusmodel.cpp - register chain and happening table of the serial tester's status queue
#include "serialtester/frame/statusmodel.h"

#include <vector>

#include "zarvrt/zarvshr.h"

namespace {

constexpr uint16_t kUsableBits = 0x7fff;

struct RegisterLink {
  int parent;  // -1: the status byte itself
  int summaryBit;
};

constexpr RegisterLink kRegisterLinks[kLumiRegisterCount] = {
    {-1, -1},                // status byte
    {kLumiStatusByte, 0},    // FAILure
    {kLumiFailure, 0},       // FAILure:ROM
    {kLumiFailure, 1},       // FAILure:RAM
    {kLumiFailure, 3},       // FAILure:TEMPerature
    {kLumiFailure, 11},      // FAILure:CALibration
    {kLumiFailure, 12},      // FAILure:SOFTware
    {kLumiStatusByte, 2},    // error queue
    {kLumiStatusByte, 3},    // QUEStionable
    {kLumiQuestionable, 5},  // CLOSe
    {kLumiStatusByte, 5},    // standard event status
    {kLumiStatusByte, 7},    // OPERation
};

// The happenings of one register: the first code sets bits[0], the next even code bits[1]...
struct HappeningRun {
  int firstCode;
  LumiStatusRegister reg;
  std::vector<int> bits;
};

const HappeningRun kHappenings[] = {
    {30, kLumiErrorQueue, {0}},
    {36, kLumiFailure, {2, 4, 5, 6, 7, 9, 10}},
    {50, kLumiFailureRom, {0, 1}},
    {54, kLumiFailureTemperature, {0, 1}},
    {58, kLumiFailureSoftware, {0, 1, 2}},
    {64, kLumiFailureRam, {0, 1, 2}},
    {70, kLumiFailureCalibration, {0, 1}},
    {80, kLumiEventStatus, {0, 1, 2, 3, 4, 5, 6, 7}},
    {100, kLumiQuestionable, {0, 3, 8, 5, 6, 7, 10, 4}},
    {120, kLumiClose, {0, 1}},
    {130, kLumiOperation, {3, 4, 5, 7, 8, 9, 11, 12, 13, 14}},
};

int Revision(const ZarvShrDescriptor*) { return 300; }

// Built once; the queues keep pointers into it for their whole life.
struct StatusModel {
  ZarvShrRegisterDef registers[kLumiRegisterCount];
  const ZarvShrRegisterDef* registerTable[kLumiRegisterCount];
  std::vector<ZarvShrEventEntry> entries;
  std::vector<ZarvShrCodeDef> codes;
  std::vector<const ZarvShrCodeDef*> codeTable;
  ZarvShrDescriptor descriptor;

  StatusModel() {
    for (int i = 0; i < kLumiRegisterCount; ++i) {
      const RegisterLink& link = kRegisterLinks[i];
      registers[i] = ZarvShrRegisterDef{kUsableBits, 0,
                                        link.parent < 0 ? nullptr : &registers[link.parent],
                                        static_cast<int16_t>(link.summaryBit),
                                        static_cast<int16_t>(i), kUsableBits};
      registerTable[i] = &registers[i];
    }
    std::size_t count = 0;
    for (const HappeningRun& run : kHappenings) count += 2 * run.bits.size();
    entries.reserve(count);  // the code table points into it
    for (const HappeningRun& run : kHappenings) {
      int code = run.firstCode;
      for (int bit : run.bits) {
        for (uint16_t kind : {kZarvShrSetCondition, kZarvShrClearCondition}) {
          entries.push_back(ZarvShrEventEntry{
              nullptr, kind, {static_cast<uint16_t>(bit), &registers[run.reg]}, 0, nullptr, 0});
          codes.push_back(ZarvShrCodeDef{static_cast<int16_t>(code++), &entries.back()});
        }
      }
    }
    for (const ZarvShrCodeDef& code : codes) codeTable.push_back(&code);
    descriptor = ZarvShrDescriptor{Revision,
                                   static_cast<int16_t>(codeTable.size()),
                                   codeTable.data(),
                                   80,
                                   512,
                                   10,
                                   kLumiRegisterCount,
                                   registerTable,
                                   &registers[kLumiStatusByte],
                                   &registers[kLumiEventStatus],
                                   0};
  }
};

const StatusModel& Model() {
  static const StatusModel model;
  return model;
}

}  // namespace

const ZarvShrDescriptor& LumiStatusDescriptor() { return Model().descriptor; }

const ZarvShrRegisterDef* LumiStatusRegisterDef(LumiStatusRegister index) {
  return &Model().registers[index];
}
