// meassetuppersist.cpp - the setup's part of the control's stream: whether it was connected, the
// connection, the measurement type and the persisted properties in the variant stream form
#include <string>

#include "com/stream.h"
#include "com/variant.h"
#include "qzframework/qzErrorSupport.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzPlugNPlayBase.h"
#include "qzframework/qzPlugNPlayState.h"
#include "winlite/types.h"

namespace {

constexpr std::int32_t kServer = 0x3AFC;
constexpr std::int32_t kServerPort = 0x3AFD;
// Server, port, analyzer, generator and delay-start systems, start delay.
const std::vector<std::int32_t> kConnection = {kServer, kServerPort, 0x3B00, 0x3B01, 0x3B02, 0x3B07};
// The version from which the stream holds the measurement type.
constexpr std::int32_t kTypeVersion = 8;

}  // namespace

// A property that cannot be read or written fails with the model's last error, or E_FAIL when
// that holds no failure.
std::int32_t CqzMeasSetupBase::PropertyFailure() {
  std::string unused;
  const std::int32_t code = errors_.GetLastError(unused);
  return code < 0 ? code : E_FAIL;
}

std::int32_t CqzMeasSetupBase::SaveProperties(IqzPropertyAccess* control, IStream* stream,
                                              const std::vector<std::int32_t>& dispids) {
  for (std::int32_t dispid : dispids) {
    VARIANT value;
    VariantInit(&value);
    if (control == nullptr || FAILED(control->GetProperty(dispid, &value))) return PropertyFailure();
    const HRESULT status = com::WriteVariantToStream(stream, value);
    VariantClear(&value);
    if (FAILED(status)) return status;
  }
  return 0;
}

std::int32_t CqzMeasSetupBase::LoadProperties(IqzPropertyAccess* control, IStream* stream,
                                              const std::vector<std::int32_t>& dispids) {
  for (std::int32_t dispid : dispids) {
    VARIANT value;
    VariantInit(&value);
    const HRESULT status = com::ReadVariantFromStream(stream, &value);
    if (FAILED(status)) return status;
    const bool put = control != nullptr && SUCCEEDED(control->PutProperty(dispid, value));
    VariantClear(&value);
    if (!put) return PropertyFailure();
  }
  return 0;
}

// One property alone to or from one of the model's own streams; E_FAIL with the text on failure.
std::int32_t CqzMeasSetupBase::StreamOne(IStream* stream, std::int32_t dispid, bool save, const char* failure) {
  if (stream == nullptr) return 0;
  std::int32_t status = 0;
  if (save) {
    status = SaveProperties(Control(), stream, {dispid});
  } else {
    LARGE_INTEGER start{0};
    status = stream->Seek(start, STREAM_SEEK_SET, nullptr);
    if (status >= 0) status = LoadProperties(Control(), stream, {dispid});
  }
  if (status >= 0) return 0;
  errors_.SetLastError(E_FAIL, failure);
  return E_FAIL;
}

std::int32_t CqzMeasSetupBase::PersistConnection(IqzPropertyAccess* control, IStream* stream, bool save) {
  const std::int32_t status =
      save ? SaveProperties(control, stream, kConnection) : LoadProperties(control, stream, kConnection);
  if (status < 0) return status;
  // A server and port in the model's own streams win over the control's.
  const std::int32_t server =
      StreamOne(ServerStream(), kServer, save,
                save ? "Unable to save server address to stream file." : "Unable to load server address from stream file.");
  if (server < 0) return server;
  return StreamOne(PortStream(), kServerPort, save,
                   save ? "Unable to save port setting to stream file." : "Unable to load port setting from stream file.");
}

HRESULT CqzMeasSetupBase::PersistSave(IStream* stream, std::int32_t version) {
  const unsigned char connected = IsConnected() ? 1 : 0;
  HRESULT status = com::WriteAll(stream, &connected, 1);
  if (FAILED(status) || connected == 0) return status;
  status = PersistConnection(Control(), stream, true);
  if (FAILED(status)) return status;
  BuildPersistedDispids();
  if (version > kTypeVersion) {
    const std::int32_t type = measurementType_.Value();
    status = com::WriteAll(stream, &type, sizeof type);
    if (FAILED(status)) return status;
  }
  status = SaveProperties(Control(), stream, persisted_);
  if (FAILED(status)) return status;
  return PersistSaveComponent(stream, version);
}

HRESULT CqzMeasSetupBase::PersistLoad(IStream* stream, std::int32_t version) {
  unsigned char connected = 0;
  HRESULT status = com::ReadAll(stream, &connected, 1);
  if (FAILED(status)) return status;
  if (connected == 0) {
    state_.Reset();
    offline_ = true;
    return 0;
  }
  status = PersistConnection(Control(), stream, false);
  if (FAILED(status)) return status;
  status = ConnectAfterLoad();
  if (status < 0) return status;
  RebuildPredefinedStrings();
  BuildPersistedDispids();
  if (version > kTypeVersion) {
    std::int32_t type = 0;
    status = com::ReadAll(stream, &type, sizeof type);
    if (FAILED(status)) return status;
    ApplyMeasurementType(static_cast<MeasTypeEnums>(type));
  }
  status = LoadProperties(Control(), stream, persisted_);
  if (FAILED(status)) return status;
  return PersistLoadComponent(stream, version);
}

// Connects with the loaded settings; on failure the user may choose another server, go on
// offline, or refuse (kDialogRefused). A failure goes on offline unless nobody can be asked.
std::int32_t CqzMeasSetupBase::ConnectAfterLoad() {
  const std::string server = wrapper_.GetServer();
  const std::string port = wrapper_.GetServerPort();
  std::int32_t result = Connect();
  if (result != 1) offline_ = result < 0;
  if (result >= 0) return result;
  const auto restore = [&] {
    wrapper_.SetServer(server);
    wrapper_.SetServerPort(port);
  };
  if (!connectDialog_ || !HasControlWindow() || IsSilent()) return !HasControlWindow() && IsSilent() ? result : 0;
  QzConnectRequest request{wrapper_.GetAnalyzerSystem(), wrapper_.GetGeneratorSystem(), server, port};
  const int answer = connectDialog_(request);
  if (answer == winlite::IDOK) {
    wrapper_.SetServer(request.server);
    wrapper_.SetServerPort(request.port);
    offline_ = false;
    result = Connect();
    offline_ = result < 0;
    if (result < 0) restore();
    return 0;
  }
  restore();
  if (answer == -2) {
    errors_.SetLastError(kDialogRefused, "");
    return kDialogRefused;
  }
  offline_ = true;
  return 0;
}

HRESULT CqzMeasSetupBase::PersistSaveComponent(IStream*, std::int32_t) { return 0; }
HRESULT CqzMeasSetupBase::PersistLoadComponent(IStream*, std::int32_t) { return 0; }
