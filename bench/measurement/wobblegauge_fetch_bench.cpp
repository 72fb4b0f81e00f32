// wobblegauge_fetch_bench.cpp - a measured spectrum fetched from the firmware server program in
// the spectral-jitter component's blocks of 8000 powers (32 KB), against a raw loopback
// ping-pong of 32 KB payloads between two sockets of this process
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "registry/scopedregistryroot.h"
#include "rigapi/qx38655.h"
#include "testsupport/demoserver.h"
#include "testsupport/jitterports.h"

namespace {

constexpr std::int32_t kBlockValues = 8000;
constexpr std::size_t kPayload = kBlockValues * sizeof(float);
// 128 Kbit: 65536 powers, 256 KB.
constexpr std::int32_t kDepthBits = 131072;

// A spectral-jitter measurement run once on the demonstration system, its spectrum on the
// analyzer port "SJRX", terminal 1.
class MeasuredSpectrum {
 public:
  MeasuredSpectrum() { failure_ = Start(); }
  ~MeasuredSpectrum() {
    if (measurement_ != 0) qx38655_measClose(session_, measurement_);
    ports_.reset();
    if (session_ != 0) qx38655_close(session_);
  }

  // The powers from index 1 on, as the component reads them; false on a failing call.
  bool Fetch(std::vector<float>& powers) {
    powers.resize(static_cast<std::size_t>(count_ - 1));
    for (std::int32_t first = 1; first < count_; first += kBlockValues) {
      const std::int32_t values = std::min(kBlockValues, count_ - first);
      if (qx38655_measSJValue_Q(session_, measurement_, port_, 1, first, values,
                                powers.data() + (first - 1)) != 0)
        return false;
    }
    return true;
  }
  // Empty when the spectrum was measured.
  const std::string& Failure() const { return failure_; }

 private:
  // The run; what failed, or empty.
  std::string Start() {
    if (!server_.Listening()) return "no firmware server: " + server_.Output();
    const std::string port = std::to_string(server_.Port());
    if (qx38655_init("VXI::0::INSTR", 0, 0, &session_) != 0 || qx38655_connect(session_, "127.0.0.1", port.c_str()) != 0 ||
        qx38655_systemSelect(session_, "DEMO", "KESS") != 0)
      return "no session on the system DEMO";
    ports_ = std::make_unique<JitterPorts>([this](const std::string& command) {
      char answer[5002] = {};
      qx38655_call_Q(session_, command.c_str(), sizeof answer, answer);
      return std::string(answer);
    });
    if (qx38655_measCreateSJ_Q(session_, session_, session_, 0.0, &measurement_) != 0) return "no measurement";
    if (qx38655_measSJAcquisitionDepth(session_, measurement_, kDepthBits) != 0) return "depth refused";
    if (!FindAnalyzerPort()) return "no analyzer port SJRX";
    std::int32_t status = qx38655_measPrepare(session_, measurement_);
    if (status == 0) status = qx38655_measGo(session_, measurement_);
    if (status != 0) return "the run does not start: " + ErrorText(status);
    for (double progress = 0; progress < 1.0;) {
      if (qx38655_measResolutionPair_Q(session_, measurement_, &progress) != 0) return "no progress";
      std::this_thread::yield();
    }
    if (qx38655_measDataAvailable_Q(session_, measurement_, "DATA", port_, 1, &count_) != 0 || count_ < 2)
      return "no spectrum";
    return "";
  }
  std::string ErrorText(std::int32_t status) {
    char text[512] = {};
    qx38655_error_message(session_, status, sizeof text, text);
    std::string all = text;
    for (std::int32_t code = 1, rounds = 0; code != 0 && rounds < 8; ++rounds) {
      char entry[512] = {};
      if (qx38655_error_query(session_, &code, sizeof entry, entry) != 0) break;
      if (code != 0) all += std::string("; ") + entry;
    }
    return all;
  }
  // Finds the port and involves its first terminal.
  bool FindAnalyzerPort() {
    char names[2048] = {};
    if (qx38655_portNameList_Q(session_, measurement_, "DATA", sizeof names, names) != 0) return false;
    std::istringstream list(names);
    std::string name;
    for (std::int32_t id = 1; std::getline(list, name, ','); ++id)
      if (name.find("SJRX") != std::string::npos) port_ = id;
    return port_ != 0 && qx38655_measInvolved(session_, measurement_, "DATA", port_, 1, 1) == 0;
  }

  registry::ScopedRegistryRoot registry_;
  DemoServer server_;
  std::unique_ptr<JitterPorts> ports_;
  std::int32_t session_ = 0;
  std::int32_t measurement_ = 0;
  std::int32_t port_ = 0;
  std::int32_t count_ = 0;
  std::string failure_;
};

void BM_SpectrumFetch(benchmark::State& state) {
  MeasuredSpectrum spectrum;
  if (!spectrum.Failure().empty()) {
    state.SkipWithError(spectrum.Failure().c_str());
    return;
  }
  std::vector<float> powers;
  for (auto _ : state) {
    if (!spectrum.Fetch(powers)) {
      state.SkipWithError("a fetch failed");
      return;
    }
    benchmark::DoNotOptimize(powers.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(powers.size() * sizeof(float)));
}
BENCHMARK(BM_SpectrumFetch)->Unit(benchmark::kMillisecond)->UseRealTime();

bool Transfer(int socket, char* bytes, std::size_t size, bool send) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t moved = send ? ::send(socket, bytes + done, size - done, MSG_NOSIGNAL)
                               : ::recv(socket, bytes + done, size - done, 0);
    if (moved <= 0) return false;
    done += static_cast<std::size_t>(moved);
  }
  return true;
}

// A 32 KB payload sent to an echoing thread and read back, per iteration; the bytes count once.
void BM_LoopbackPingPong32K(benchmark::State& state) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 1) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(listener);
    state.SkipWithError("no loopback listener");
    return;
  }
  const int client = socket(AF_INET, SOCK_STREAM, 0);
  if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(client);
    close(listener);
    state.SkipWithError("no loopback connection");
    return;
  }
  const int peer = accept(listener, nullptr, nullptr);
  std::thread echo([peer] {
    std::vector<char> buffer(kPayload);
    while (Transfer(peer, buffer.data(), kPayload, false) && Transfer(peer, buffer.data(), kPayload, true)) {
    }
  });
  std::vector<char> payload(kPayload, 'x');
  for (auto _ : state) {
    if (!Transfer(client, payload.data(), kPayload, true) || !Transfer(client, payload.data(), kPayload, false)) {
      state.SkipWithError("the echo stopped");
      break;
    }
  }
  shutdown(client, SHUT_RDWR);
  echo.join();
  close(peer);
  close(client);
  close(listener);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kPayload));
}
BENCHMARK(BM_LoopbackPingPong32K)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
