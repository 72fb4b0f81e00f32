// datadownload.cpp - the driver that downloads pattern data ("DATA") into a data module
#include "drivers/download/datadownload.h"

#include <algorithm>
#include <string>
#include <vector>

#include "drivers/download/downloadrecord.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/drivers/simulateddut.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/parcelproperties.h"
#include "settingsdb/kessdbinterface.h"

namespace {

constexpr char kDataProperty[] = "DATA";
constexpr char kSettingsDatabase[] = "settings database";
constexpr unsigned long kDownloadCommand = 96;
constexpr unsigned long kMoreBuffersFollow = 1;
constexpr unsigned long kLastBuffer = 3;
constexpr unsigned long kLaterTransfer = 2;

}  // namespace

HwDrvR23x8aDataDownload::HwDrvR23x8aDataDownload() = default;
// Segments still open go with the settings database, which owns what it hands out.
HwDrvR23x8aDataDownload::~HwDrvR23x8aDataDownload() = default;

ExState HwDrvR23x8aDataDownload::Link(ConditionList& conditions) {
  Property* property = nullptr;
  if (const ExState found = GetProperty(kDataProperty, property, conditions); found >= 2)
    return found;
  data_ = dynamic_cast<ParcelProperty*>(property);
  return data_ != nullptr ? 0 : StartupError(conditions, kDataProperty);
}

int HwDrvR23x8aDataDownload::Execute(ExState& worst, ConditionList& conditions) {
  // A reset empties the list: there is nothing to download.
  if (data_ != nullptr && data_->GetValueState() == kStateReset) return 0;
  buffer_.clear();
  KESS_DBInterface* database = GetSegmentDatabase();
  if (data_ == nullptr || database == nullptr) {
    worst = std::max(worst, StartupError(conditions, data_ == nullptr ? kDataProperty
                                                                       : kSettingsDatabase));
    return 0;
  }
  const ExState handedBack = packer_.HandBack(*database, true, conditions);
  packer_.Clear();
  transferMode_ = 0;
  // Only the simulated device under test of an offline module wants the played bits.
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  packer_.KeepPlayed(module.IsOffline());
  if (handedBack >= 2) {
    worst = std::max(worst, handedBack);
    return 0;
  }
  const ExState read = packer_.Load(data_->GetValueParcel(), conditions);
  worst = std::max(worst, read);
  if (read >= 2) return 0;
  return GoAgain(worst, conditions);
}

void HwDrvR23x8aDataDownload::PlayOffline(const Pin& pin) const {
  // A connector's name is its module's ("0102") and its number in three digits.
  const std::string module = std::string(pin.GetSignalName().c_str()).substr(0, 4);
  // A connector without data in this download plays nothing known any more.
  const std::vector<simulateddut::PlayedBits>& played = packer_.Played();
  const simulateddut::PlayedBits none;
  for (std::size_t channel = 1; channel < BiosSegForModule::kSlots; ++channel) {
    std::string number = std::to_string(channel);
    number.insert(0, number.size() < 3 ? 3 - number.size() : 0, '0');
    simulateddut::Play(module + number, channel < played.size() ? played[channel] : none);
  }
}

int HwDrvR23x8aDataDownload::GoAgain(ExState& worst, ConditionList& conditions) {
  KESS_DBInterface* database = GetSegmentDatabase();
  if (database == nullptr) {
    worst = std::max(worst, StartupError(conditions, kSettingsDatabase));
    return 0;
  }
  if (const ExState handedBack = packer_.HandBack(*database, false, conditions);
      handedBack >= 2) {
    worst = std::max(worst, handedBack);
    return 0;
  }
  if (packer_.Complete() && buffer_.empty()) {
    packer_.Clear();
    return 0;
  }
  if (buffer_.empty()) {
    const ExState packed = packer_.Pack(*database, buffer_, conditions);
    worst = std::max(worst, packed);
    if (packed >= 2) {
      buffer_.clear();
      return 0;
    }
  }
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  unsigned long status = 0;
  const ExState sent = module.io->WrCplxDataWithError(
      *module.instrument, kDownloadCommand, packer_.Complete() ? kLastBuffer : kMoreBuffersFollow,
      static_cast<unsigned long>(buffer_.size()), buffer_.data(), transferMode_, status,
      transferMode_ == 0 ? OtherStatAccepted : OtherStatIsError, conditions);
  worst = std::max(worst, sent);
  if (sent >= 2) return 0;
  if (status != modulereg::kReady) return 1;
  transferMode_ = kLaterTransfer;
  buffer_.clear();
  if (packer_.Complete()) {
    if (module.IsOffline()) PlayOffline(*module.pin);
    transferMode_ = 0;
    return 1;
  }
  const ExState packed = packer_.Pack(*database, buffer_, conditions);
  worst = std::max(worst, packed);
  if (packed >= 2) {
    buffer_.clear();
    return 0;
  }
  return 1;
}
