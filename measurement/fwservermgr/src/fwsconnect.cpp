// fwsconnect.cpp - the main program's one connection to a firmware server
#include "fwservermgr/qzFWSConnect.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "framework/qzRegistryPaths.h"
#include "framework/qzShellMessages.h"
#include "framework/qzTavGlobals.h"
#include "fwservermgr/qzServerSearch.h"
#include "namedsync/namedevent.h"
#include "qzcommon/qzLogger.h"
#include "qzcommon/qzRegKey.h"
#include "rigapi/qx38655.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzSystemState.h"

namespace {

constexpr char kResource[] = "VXI::0::INSTR";
constexpr std::int32_t kInstrumentError = static_cast<std::int32_t>(0xBFFC0D07);
constexpr std::int32_t kFail = static_cast<std::int32_t>(0x80004005);
constexpr char kInitFailed[] = "Failed to initialize qx38655 firmware server";
// How long a local server already running gets to answer, in the platform's timeout units.
constexpr std::int32_t kAnswerTimeout = 20;

// Copies into a fixed buffer, cut to fit.
template <std::size_t N>
void CopyCut(char (&buffer)[N], const char* text) {
  std::strncpy(buffer, text ? text : "", N - 1);
  buffer[N - 1] = '\0';
}

// The pieces of a list separated by ",", empty ones skipped.
std::vector<std::string> SplitAtCommas(const std::string& list) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (comma > start) pieces.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return pieces;
}

// One value of the Setup key, "" when absent.
std::string ReadSetup(CqzRegKey& key, const std::string& name) {
  std::string text;
  if (!key.GetStringValue(name.c_str(), text)) text.clear();
  return text;
}

}  // namespace

CqzFWSConnect::CqzFWSConnect(const char* localServer, const char* localPort)
    : m_localServer(localServer), m_localPort(localPort),
      m_logger(std::make_unique<CqzLogger>("qzFWSConnect")), m_search(std::make_unique<CqzServerSearch>()) {
  m_logger->Log(2, "Created");
}

CqzFWSConnect::~CqzFWSConnect() {
  CloseSession();
  DisconnectAll();
}

std::int32_t CqzFWSConnect::CloseSession() {
  m_status = qx38655_close(m_session);
  m_session = 0;
  return m_status;
}

std::int32_t CqzFWSConnect::OpenSession() {
  if (m_session != 0) CloseSession();
  return qx38655_init(kResource, 0, 0, &m_session);
}

std::int32_t CqzFWSConnect::Connect(std::string* errors) {
  return CheckStatus(m_session, qx38655_connect(m_session, m_server, m_port), errors);
}

std::int32_t CqzFWSConnect::CheckStatus(std::int32_t session, std::int32_t status, std::string* text) {
  if (status == 0) return 0;
  if (status == kInstrumentError) {
    // An error query that fails itself ends the reading: the queue would never report 0.
    for (std::int32_t code = 1; code != 0;) {
      if (qx38655_error_query(session, &code, sizeof m_message, m_message) != 0) break;
      if (code != 0 && text != nullptr) *text += m_message;
    }
  } else {
    qx38655_error_message(0, status, sizeof m_message, m_message);
  }
  return status;
}

void CqzFWSConnect::GetErrorText(std::int32_t status, std::string& text) {
  text.clear();
  if (status == 0) return;
  if (status != kInstrumentError) {
    qx38655_error_message(0, status, sizeof m_message, m_message);
    text = m_message;
    return;
  }
  for (std::int32_t code = 1; code != 0;) {
    if (qx38655_error_query(m_session, &code, sizeof m_message, m_message) != 0) break;
    if (code != 0) text += std::string(m_message) + ".\n";
  }
}

std::int32_t CqzFWSConnect::OpenConnection(const char* server, const char* port) {
  if (m_open) {
    GetSystemState()->EndRun();
    CloseConnection();
  }
  m_status = OpenSession();
  if (m_status != 0) {
    shell::ShowMessage(kInitFailed, winlite::MB_OK);
    return m_status;
  }
  const std::string formerServer = m_server, formerPort = m_port;
  CopyCut(m_server, server);
  CopyCut(m_port, port);
  if (m_localServer == m_server && m_localPort == m_port)
    m_status = StartLocalServerAndConnect();
  else
    m_status = Connect();
  if (m_status >= 0) {
    FinishOpening();
  } else {
    std::int32_t code = 1;
    qx38655_error_query(m_session, &code, sizeof m_message, m_message);
    shell::ShowMessage(std::string("Unable to establish connection to firmware server.\nServer = ") + m_server +
                           "\nPort     = " + m_port,
                       winlite::MB_OK);
    CopyCut(m_server, formerServer.c_str());
    CopyCut(m_port, formerPort.c_str());
  }
  return m_status;
}

std::int32_t CqzFWSConnect::FinishOpening() {
  RememberServer();
  ReadSystemList();
  m_logger->Log(0, "OpenConnection");
  m_open = true;
  GetSystemState()->SetConnected();
  return m_status;
}

std::int32_t CqzFWSConnect::CloseConnection() {
  m_open = false;
  m_logger->Log(0, "CloseConnection");
  return CloseSession();
}

std::int32_t CqzFWSConnect::ReadSystemList() {
  m_status = CheckStatus(m_session, qx38655_systemList_Q(m_session, sizeof m_message, m_message));
  if (m_status >= 0) m_systems = SplitSystemList(m_message);
  return m_status;
}

std::vector<std::string> CqzFWSConnect::SplitSystemList(const char* text) {
  std::vector<std::string> names = SplitAtCommas(text ? text : "");
  for (std::string& name : names) name = StripQuotes(name);
  return names;
}

std::string CqzFWSConnect::StripQuotes(const std::string& piece) {
  const std::size_t open = piece.find('"');
  if (open == std::string::npos) return piece;
  const std::size_t close = piece.find('"', open + 1);
  if (close == std::string::npos) return piece;
  return piece.substr(open + 1, close - open - 1);
}

void CqzFWSConnect::GetSystemList(std::vector<std::string>& systems) const { systems = m_systems; }

std::int32_t CqzFWSConnect::ConnectToRememberedServer() {
  CqzRegKey setup(HKEY_CURRENT_USER);
  setup.Create(RegistryPaths::kSetupKey);
  const std::string server = ReadSetup(setup, "Server1"), port = ReadSetup(setup, "Port");
  setup.Close();
  if (server == m_localServer && port == m_localPort) return StartLocalServerAndConnect();
  std::int32_t status = 0;
  if (!server.empty()) status = OpenConnection(server.c_str(), port.c_str());
  if (status < 0 || server.empty()) {
    // The platform's default server is asked on a session of this connection.
    if (m_session == 0) OpenSession();
    m_status = qx38655_serverDefault_Q(m_session, sizeof m_server, m_server, sizeof m_port, m_port);
    if (m_status < 0 || m_server[0] == '\0')
      m_status = kFail;
    else
      m_status = Connect();
    status = m_status;
    // Finishes like the other roads: systems read, server remembered, state told.
    if (status >= 0) {
      FinishOpening();
      m_status = status;
    }
  }
  if (status < 0) return StartLocalServerAndConnect();
  return status;
}

bool CqzFWSConnect::ConnectToAnsweringLocalServer() {
  if (m_session == 0) OpenSession();
  std::int16_t answers = 0;
  if (qx38655_serverFlag_Q(m_session, m_localServer.c_str(), m_localPort.c_str(), kAnswerTimeout, &answers) < 0 ||
      answers == 0)
    return false;
  CopyCut(m_server, m_localServer.c_str());
  CopyCut(m_port, m_localPort.c_str());
  if (Connect() < 0) return false;
  FinishOpening();
  m_status = 0;
  return true;
}

std::int32_t CqzFWSConnect::StartLocalServerAndConnect() {
  // A local server that answers already (one started by hand) is used as it is.
  if (ConnectToAnsweringLocalServer()) return 0;
  if (m_session == 0) OpenSession();
  char folder[260] = {}, file[128] = {};
  m_status = qx38655_serverPath_Q(m_session, sizeof folder, folder, sizeof file, file);
  const std::string path = std::string(folder) + "/" + file;
  if (!RunProgram(path)) return kFail;
  m_status = OpenSession();
  if (m_status != 0) return m_status;
  CopyCut(m_server, m_localServer.c_str());
  CopyCut(m_port, m_localPort.c_str());
  std::string errors;
  m_status = Connect(&errors);
  if (m_status < 0) {
    namedsync::NamedEvent wait;
    const bool waitable = wait.Open("Connect wait") == 0;
    // Nobody here signals the event: a signal from elsewhere ends the waiting at once, and so
    // does the end of the program started (one that could not start serves nobody).
    for (int attempt = 0; attempt < 12 && m_status < 0 && LocalProgramRuns(); ++attempt) {
      if (!waitable)
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      else if (wait.Wait(1500) != 15)
        break;
      m_status = Connect(&errors);
    }
    wait.Close();
  }
  if (m_status < 0) {
    shell::ShowMessage("Unable to connect to local firmware server at specified path.\n" + path + "\n" + errors,
                       winlite::MB_OK);
    return m_status;
  }
  FinishOpening();
  m_status = 0;
  return 0;
}

void CqzFWSConnect::RememberServer() {
  CqzRegKey setup(HKEY_CURRENT_USER);
  if (!setup.Create(RegistryPaths::kSetupKey)) return;
  setup.SetStringValue("Port", m_port);
  std::vector<std::string> servers{m_server};
  for (int n = 1; n <= 5; ++n) {
    const std::string name = "Server" + std::to_string(n);
    const std::string earlier = ReadSetup(setup, name);
    if (earlier.empty()) continue;
    if (std::find(servers.begin(), servers.end(), earlier) == servers.end()) servers.push_back(earlier);
    setup.DeleteValue(name.c_str());
  }
  for (std::size_t position = 0; position < servers.size(); ++position)
    setup.SetStringValue(("Server" + std::to_string(position + 1)).c_str(), servers[position]);
}

std::int32_t CqzFWSConnect::GetCapability(const char* type, std::int16_t& capability) {
  m_status = qx38655_measCapability_Q(m_session, type, sizeof m_message, m_message);
  if (m_status < 0) {
    std::string text;
    GetErrorText(m_status, text);
    shell::ShowMessage(text, winlite::MB_OK);
    return m_status;
  }
  if (std::strcmp(type, "Spectral Jitter") == 0) {
    capability = 7;
    return 0;
  }
  static const struct {
    const char* answer;
    std::int16_t media;
  } kAnswers[] = {{"TRUE,TRUE,TRUE", 7}, {"TRUE,TRUE,FALS", 6}, {"TRUE,FALS,TRUE", 5}, {"TRUE,FALS,FALS", 4},
                  {"FALS,TRUE,TRUE", 3}, {"FALS,TRUE,FALS", 2}, {"FALS,FALS,TRUE", 1}};
  for (const auto& entry : kAnswers) {
    if (std::strcmp(m_message, entry.answer) == 0) {
      capability = entry.media;
      return 0;
    }
  }
  return kFail;
}

std::int32_t CqzFWSConnect::GetServerNames(std::vector<std::string>& names, const char* port) {
  return TakeServerNames(SearchServers(port ? port : ""), names);
}

CqzFWSConnect::ServerSearch CqzFWSConnect::SearchServers(const std::string& port) {
  ServerSearch found;
  std::int32_t session = 0;
  found.status = qx38655_init(kResource, 0, 0, &session);
  if (found.status != 0) return found;
  found.opened = true;
  std::vector<char> hosts(5000);
  found.status = qx38655_serverList_Q(session, port.c_str(), 20, 5000, hosts.data());
  if (found.status >= 0) found.names = SplitAtCommas(hosts.data());
  if (found.names.empty()) found.names.push_back("LOCALHOST");
  qx38655_close(session);
  return found;
}

std::int32_t CqzFWSConnect::TakeServerNames(const ServerSearch& found, std::vector<std::string>& names) {
  if (!found.opened) {
    shell::ShowMessage(kInitFailed, winlite::MB_OK);
    return found.status;
  }
  names.insert(names.end(), found.names.begin(), found.names.end());
  return found.status;
}

std::int32_t CqzFWSConnect::TestServer(const char* server, const char* port, bool& answers) {
  answers = false;
  std::int32_t session = 0;
  const std::int32_t opened = qx38655_init(kResource, 0, 0, &session);
  if (opened != 0) {
    shell::ShowMessage(kInitFailed, winlite::MB_OK);
    return opened;
  }
  std::int16_t flag = 0;
  const std::int32_t status = qx38655_serverFlag_Q(session, server, port, 20, &flag);
  if (status >= 0) answers = flag != 0;
  qx38655_close(session);
  return status;
}

void CqzFWSConnect::ReadLastServer(std::string& server) {
  CqzRegKey setup(HKEY_CURRENT_USER);
  if (!setup.Open(RegistryPaths::kSetupKey)) {
    server.clear();
    return;
  }
  server = ReadSetup(setup, "Server1");
}

void CqzFWSConnect::Update(NqzTools::CqzSubjectBase*) {
  const bool connected = GetSystemState()->IsConnected();
  if (!m_open && connected) {
    // The status bar says "Connected" only while a connection is open: the flag is clear while
    // the roads are tried (their messages show meanwhile), and the opened connection sets it.
    GetSystemState()->m_connected.SetValue(false);
    ConnectToRememberedServer();
  } else if (m_open && !connected)
    CloseConnection();
}
