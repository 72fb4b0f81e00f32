// qzFWSConnect.h - the main program's one connection to a firmware server
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qzSubject.h"

class CqzLogger;
class CqzServerSearch;

// Opens a session of the platform C API on a firmware server, reads the server's systems and
// remembers the servers used under the Setup key. It follows the system state's connected flag:
// it connects when the flag turns true while closed (the remembered server, else the platform's
// default, else the local server: the one that already answers at its host and port, else the
// local server program, which it starts and waits for) and closes when the flag turns false while
// open; after every connection it tells the system state, and when none could be made it puts the
// connected flag back to false.
//
//   CqzFWSConnect connection;
//   if (connection.OpenConnection("bench7", "2203") >= 0) connection.GetSystemList(names);
class CqzFWSConnect : public NqzTools::IqzObserver {
 public:
  // The local firmware server is the one at this host name and port text.
  explicit CqzFWSConnect(const char* localServer = "LOCALHOST", const char* localPort = "2203");
  CqzFWSConnect(const CqzFWSConnect&) = delete;
  CqzFWSConnect& operator=(const CqzFWSConnect&) = delete;
  // Closes the session whatever the state.
  ~CqzFWSConnect() override;

  // Connects to the server (the local one is started first); the status, 0 or more when
  // connected. A failure is shown and keeps the former server and port.
  std::int32_t OpenConnection(const char* server, const char* port);
  std::int32_t CloseConnection();
  std::int32_t ConnectToRememberedServer();
  std::int32_t StartLocalServerAndConnect();
  void GetSystemList(std::vector<std::string>& systems) const;
  // The media a measurement type supports there: 4 electrical, 2 optical, 1 all.
  std::int32_t GetCapability(const char* type, std::int16_t& capability);
  std::int32_t GetServerNames(std::vector<std::string>& names, const char* port);
  // What a search for the servers that answer at a port found: the platform's status, whether a
  // session could be opened for it, and the names ("LOCALHOST" when none answered).
  struct ServerSearch {
    std::int32_t status = 0;
    bool opened = false;
    std::vector<std::string> names;
  };
  // The search itself, on any thread; it shows nothing.
  static ServerSearch SearchServers(const std::string& port);
  // The names a search found appended; a search without a session is shown: its status.
  static std::int32_t TakeServerNames(const ServerSearch& found, std::vector<std::string>& names);
  std::int32_t TestServer(const char* server, const char* port, bool& answers);
  void ReadLastServer(std::string& server);
  void Update(NqzTools::CqzSubjectBase* subject) override;

  // The search for servers that runs beside the user interface (the Connection dialog's list).
  CqzServerSearch& BackgroundSearch() { return *m_search; }

  // The local server program started by this connection, -1 when none (or when it has ended).
  pid_t LocalServerProcess() const { return localServerProcess_; }

  // Quoted names separated by "," as a list, empty pieces skipped.
  static std::vector<std::string> SplitSystemList(const char* text);
  static std::string StripQuotes(const std::string& piece);

  std::int32_t m_status = 0;
  std::int32_t m_session = 0;
  char m_server[256] = {};
  char m_port[256] = {};
  char m_message[5000] = {};
  const std::string m_localServer;
  const std::string m_localPort;
  bool m_open = false;
  std::vector<std::string> m_systems;

  // The status's text: for an instrument error every entry of the session's error queue, each
  // followed by ".\n" (the queue is then empty), else the platform's text of the status.
  void GetErrorText(std::int32_t status, std::string& text);

 private:
  std::int32_t ReadSystemList();
  // Remembers the server, reads its systems, counts as open and tells the system state: the
  // status of the system-list query.
  std::int32_t FinishOpening();
  // Reads the error queue into the text after an instrument error, else the status's text.
  std::int32_t CheckStatus(std::int32_t session, std::int32_t status, std::string* text = nullptr);
  void RememberServer();
  bool RunProgram(const std::string& path);
  // Whether the program started is still running; one that has ended is reaped and forgotten.
  bool LocalProgramRuns();
  void ReportShellError(int result, const std::string& path);
  std::int32_t CloseSession();
  // Closes the session held, then opens a new one: the status of qx38655_init.
  std::int32_t OpenSession();
  std::int32_t Connect(std::string* errors = nullptr);
  // Connects to the local server when one answers there already; true then.
  bool ConnectToAnsweringLocalServer();

  std::unique_ptr<CqzLogger> m_logger;
  pid_t localServerProcess_ = -1;
  std::unique_ptr<CqzServerSearch> m_search;
};
