// qzMeasConnectUtil.h - changes the firmware server and port a closed measurement file keeps,
// without opening the measurement
#pragma once

#include <string>

#include "com/unknown.h"

struct IStorage;
struct IStream;

// Holds one measurement file open, exclusively and writing straight to the file, from the first
// read of its connection until the update or an error. Every failure is shown with an OK box.
//   CqzMeasConnectUtil util;
//   std::string path; bool tested = false;
//   if (util.EditConnection(path, tested) == 1) ...   // the file now names the new server
class CqzMeasConnectUtil {
 public:
  CqzMeasConnectUtil() = default;
  virtual ~CqzMeasConnectUtil();
  CqzMeasConnectUtil(const CqzMeasConnectUtil&) = delete;
  CqzMeasConnectUtil& operator=(const CqzMeasConnectUtil&) = delete;

  // Runs the dialog and writes what it ends with: 1 written, 0 cancelled or a failed write,
  // E_FAIL when the file, server or port was empty at OK. On 1 and 0 after OK the path and
  // whether the connection test passed come back.
  long EditConnection(std::string& path, bool& tested);
  // The open dialog for a measurement file: IDOK with the path and its extension, or IDCANCEL.
  int BrowseFile(std::string& path, std::string& extension);
  // Whether the file's information record names a measurement file.
  bool CheckFileKind(const std::string& path);
  // Opens the file, its control storage and the two streams; keeps them when the file is open.
  bool OpenFile(const std::string& path);
  // The texts stored at the start of "Server" and "Server Port".
  bool ReadConnection(const std::string& path, std::string& server, std::string& port);
  // Writes both texts over the start of their streams: 1 written, 0 failed (the file is closed).
  int UpdateConnection(const std::string& path, const std::string& server, const std::string& port);
  // Lets go of the streams and storages and forgets the path.
  void CloseMeasFile();

 private:
  com::ComPtr<IStream> m_serverStream;
  com::ComPtr<IStream> m_portStream;
  com::ComPtr<IStorage> m_rootStorage;
  com::ComPtr<IStorage> m_controlStorage;
  std::string m_path;
};
