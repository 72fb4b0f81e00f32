// diagusb.cpp - DIAGnostic register access, through the firmware or the USB transport
#include <algorithm>
#include <cstring>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/mutexhold.h"
#include "hwengine/moduleio/directmoduleaccess.h"
#include "portcable/usbdll.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/diagnostics/diagnostic.h"
#include "serialtester/firmware/itemnumber.h"

namespace {

using namespace lumidiag;
enum Width : unsigned long { kByte, kWord, kDword };

constexpr unsigned long kDefaultLoopLength = 1024, kMaxLoopLength = 65536;
constexpr int kComplexBytes = 65536;

int WidthBytes(unsigned long width) { return width == kWord ? 2 : width == kDword ? 4 : 1; }

bool Signed(int subCode) { return subCode == kRegisterInt || subCode == kSimpleInt; }
bool Float(int subCode) { return subCode == kRegisterFloat || subCode == kSimpleFloat; }

// A register's 32 bits as the command's type answers them.
DataItem Converted(int subCode, unsigned long bits) {
  const unsigned int word = static_cast<unsigned int>(bits);
  if (Signed(subCode)) return DataItem(static_cast<long>(static_cast<int>(word)));
  if (Float(subCode)) {
    float value = 0;
    std::memcpy(&value, &word, sizeof value);
    return DataItem(value);
  }
  return DataItem(static_cast<unsigned long>(word));
}

// COMPlex? answers binary data tagged "D" when asked for BIN (1), else "X".
void TagComplex(const DataParcel& parameters, DataItem& item) {
  item.SetTag(Dstring(LumiParcelNumber(parameters, 1) == 1 ? "D" : "X"));
}

unsigned long RegisterBits(const DataItem& item) {
  long signedValue = 0;
  float single = 0;
  if (item.GetValue(signedValue) == 0) return static_cast<unsigned int>(signedValue);
  if (item.GetValue(single) == 0) {
    unsigned int bits = 0;
    std::memcpy(&bits, &single, sizeof bits);
    return bits;
  }
  return static_cast<unsigned long>(LumiItemNumber(item));
}

}  // namespace

ExState LumiDiagnostic::UsbLoopTest(const DataParcel& parameters, DataParcel& answer,
                                    ConditionList& conditions) {
  const unsigned long address = LumiParcelNumber(parameters, 0);
  const unsigned long rounds = LumiParcelNumber(parameters, 1);
  const unsigned long length = LumiParcelNumber(parameters, 2, kDefaultLoopLength);
  if (length < 1 || length > kMaxLoopLength)
    return ReportCondition(conditions, "LUMI_APP_WORKER__DIAG_USB_BUFFER_TOO_LARGE_ERROR", length,
                           1, kMaxLoopLength);
  MutexHold hold(FirmwareAccess().SessionMutex());
  UsbDLL usb;
  std::vector<unsigned char> written(length), read(length);
  unsigned char value = 1;
  unsigned long differing = 0;
  for (unsigned long round = 0; round < rounds; ++round) {
    std::fill(written.begin(), written.end(), value);
    std::fill(read.begin(), read.end(), 0);
    usb.iUSBWriteByte(address, static_cast<int>(length), written.data());
    usb.iUSBReadByte(address, static_cast<int>(length), read.data());
    for (unsigned long i = 0; i < length; ++i) differing += written[i] != read[i] ? 1 : 0;
    value = value == 255 ? 1 : value + 1;
  }
  answer.append(DataItem(differing));
  return 0;
}

ExState LumiDiagnostic::UsbRegister(bool write, const DataParcel& parameters, DataParcel& answer,
                                    ConditionList&) {
  MutexHold hold(FirmwareAccess().SessionMutex());
  UsbDLL usb;
  if (write) {
    usb.iWriteRegister(LumiParcelNumber(parameters, 0), LumiParcelNumber(parameters, 1),
                       WidthBytes(LumiParcelNumber(parameters, 2)));
    return 0;
  }
  unsigned long value = 0;
  usb.iReadRegister(LumiParcelNumber(parameters, 0), value, WidthBytes(LumiParcelNumber(parameters, 1)));
  answer.append(DataItem(value));
  return 0;
}

ExState LumiDiagnostic::RegisterAccess(int subCode, bool write, const Module& module,
                                       unsigned long suffix, const DataParcel& parameters,
                                       DataParcel& answer, ConditionList& conditions) {
  if (accessMode_ == 1) return DirectAccess(subCode, write, suffix, parameters, answer, conditions);
  McLikeOpcodes code = McReadSimple;
  if (subCode == kComplex) code = write ? McWriteComplex : McReadComplex;
  else if (subCode <= kRegisterFloat) code = write ? McWriteRegister : McReadRegister;
  DataParcel in, out;
  in.append(DataItem(std::strtoul(module.info[4].c_str(), nullptr, 10)));
  in.append(parameters);
  const ExState state = FirmwareAccess().McFunctions(code, in, out, conditions);
  if (write || state >= 2 || out.length() == 0) return state;
  if (subCode == kComplex) {
    DataItem bytes = out[0];
    TagComplex(parameters, bytes);
    answer.append(bytes);
  } else {
    answer.append(Converted(subCode, RegisterBits(out[0])));
  }
  return state;
}

// The module suffix names the module on the USB transport.
ExState LumiDiagnostic::DirectAccess(int subCode, bool write, unsigned long suffix,
                                     const DataParcel& parameters, DataParcel& answer,
                                     ConditionList& conditions) {
  const int module = static_cast<int>(suffix);
  const unsigned long address = LumiParcelNumber(parameters, 0);
  if (subCode == kComplex && write) {
    Dstring block;
    if (parameters.length() > 1) parameters[1].GetValue(block);
    // The transport takes whole 16-bit words: an odd length would read past the block.
    if (block.length() % 2 != 0)
      return ReportCondition(conditions, "LUMI_APP_WORKER__DIAG_COMPLEX_ODD_LENGTH",
                             block.length());
    std::vector<unsigned short> words(block.length() / 2);
    for (std::size_t i = 0; i < words.size(); ++i)
      words[i] = static_cast<unsigned short>(
          (static_cast<unsigned char>(block[2 * i]) << 8) | static_cast<unsigned char>(block[2 * i + 1]));
    MutexHold hold(FirmwareAccess().SessionMutex());
    UsbDLL().iSetComplex(module, address, words.data(), static_cast<int>(block.length()));
    return 0;
  }
  MutexHold hold(FirmwareAccess().SessionMutex());
  UsbDLL usb;
  if (subCode == kComplex) {
    std::vector<unsigned char> buffer(kComplexBytes);
    int length = static_cast<int>(std::min<unsigned long>(LumiParcelNumber(parameters, 2, kComplexBytes),
                                                          kComplexBytes));
    usb.iRequestComplex(module, address, buffer.data(), length);
    Dstring bytes;
    bytes.setbin(reinterpret_cast<const char*>(buffer.data()), static_cast<unsigned long>(length));
    DataItem item(bytes);
    TagComplex(parameters, item);
    answer.append(item);
    return 0;
  }
  if (write) {
    const DataItem& value = parameters.length() > 1 ? parameters[1] : DataItem(0ul);
    if (subCode == kRegisterUint)
      usb.iWriteA24RegisterUINT(module, address, static_cast<unsigned long>(LumiItemNumber(value)), 0);
    else if (subCode == kRegisterInt)
      usb.iWriteA24RegisterINT(module, address, static_cast<long>(LumiItemNumber(value)), 0);
    else
      usb.iWriteA24RegisterFLOAT(module, address, static_cast<float>(LumiItemNumber(value)), 0);
    return 0;
  }
  unsigned long bits = 0;
  if (subCode >= kSimpleUint) {
    usb.iSimpleRequest(module, address, bits);
    answer.append(Converted(subCode, bits));
  } else if (subCode == kRegisterUint) {
    usb.iReadA24RegisterUINT(module, address, bits, 0);
    answer.append(DataItem(bits));
  } else if (subCode == kRegisterInt) {
    long value = 0;
    usb.iReadA24RegisterINT(module, address, value, 0);
    answer.append(DataItem(value));
  } else {
    float value = 0;
    usb.iReadA24RegisterFLOAT(module, address, value, 0);
    answer.append(DataItem(value));
  }
  return 0;
}
