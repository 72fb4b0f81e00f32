// modelserver.cpp - the firmware server with the real instrument model, in the benchmark program
#include "modelserver.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "basetypes/dstring.h"
#include "basetypes/heapreuse.h"
#include "basetypes/vyrenvironment.h"
#include "riglink/vyrinstrument.h"
#include "rigserver/serversettings.h"
#include "rigwire/framecodec.h"
#include "rigwire/wireconstants.h"

// The server's log of every client would drown the figures.
ModelServer::ModelServer()
    : logFile_(std::fopen("/dev/null", "w")), log_(logFile_), model_(instrument_), server_(model_, log_) {
  std::string database = (std::filesystem::temp_directory_path() / "riglink-bench-XXXXXX").string();
  if (mkdtemp(database.data()) == nullptr) return;
  database_ = database;
  // The firmware server program's heap policy, so that the workers allocate as they would there.
  KeepFreedHeapForReuse(std::size_t{256} << 20);
  VYREnvironment::SetEnv(VYRKESSCFGDIR, VYR_DEMO_DESCRIPTION_DIR);
  VYREnvironment::SetEnv(VYRKESSDBDIR, database_.c_str());
  if (instrument_.ConnectToServer("") != 0) return;
  ServerSettings settings;
  settings.port = 0;
  settings.listenAddress = "127.0.0.1";
  settings.resolveHostNames = false;
  if (!server_.Open(settings)) return;
  thread_ = std::thread([this] { server_.Run(); });
  address_ = "127.0.0.1:" + std::to_string(server_.Port());
  // The frame the raw ping-pong and the echo copy.
  riglink::VyrInstrument client;
  Dstring answer;
  if (client.ConnectToServer(address_.c_str()) != 0 || client.Call(kModelServerCommand, answer) != 0) return;
  rigwire::AppendStatusField(0, answerFrame_);
  rigwire::AppendEncoded(answer.c_str(), answer.length(), answerFrame_);
  answerFrame_ += rigwire::kCR;
}

ModelServer::~ModelServer() {
  if (thread_.joinable()) {
    server_.RequestShutdown();
    thread_.join();
  }
  instrument_.DisconnectServer();
  std::error_code ignored;
  if (!database_.empty()) std::filesystem::remove_all(database_, ignored);
  std::fclose(logFile_);
}
