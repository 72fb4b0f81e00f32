// hostcallback.cpp - the host callback through which the model reaches the server's transports
#include "hostcallback.h"

#include "basetypes/dataparcel.h"
#include "portlayer/io_config.h"
#include "rigtransports/transportset.h"

#include <atomic>
#include <cstdint>

namespace {

std::atomic<TransportSet*> servedTransports{nullptr};

}  // namespace

HostCallbackRegistration::HostCallbackRegistration(TransportSet& transports) { servedTransports = &transports; }

HostCallbackRegistration::~HostCallbackRegistration() { servedTransports = nullptr; }

int ServerCallBackFct(unsigned long request, DataParcel& data, ConditionList&) {
  unsigned long value = 0;
  switch (request) {
    case 16: {
      TransportSet* transports = servedTransports.load();
      if (transports == nullptr || !transports->GpibCardAddress(value))
        value = static_cast<unsigned long>(IoConfig().GetGpibAddr());
      if (data.length() == 0) data.append(DataItem());
      data[0] = DataItem(value);
      break;
    }
    case 17:
      if (data.length() == 0 || data[0].GetValue(value) != 0) break;
      if (TransportSet* transports = servedTransports.load(); transports != nullptr)
        transports->SetGpibCardAddress(value);
      IoConfig().WriteGpibAddr(static_cast<int>(value));
      break;
    case 18: {
      long clientId = 0;
      if (data.length() == 0 || data[0].GetValue(clientId) != 0) break;
      TransportSet* transports = servedTransports.load();
      DriverHandle* link = transports != nullptr ? transports->ClientIdToTransport(static_cast<int>(clientId)) : nullptr;
      data[0] = DataItem(static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(link)));
      break;
    }
    default:
      break;
  }
  return 0;
}
