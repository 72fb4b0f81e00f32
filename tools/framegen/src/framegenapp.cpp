// framegenapp.cpp - the shared state's session and logs are released with it
#include "framegen/framegenapp.h"

#include "rigapi/qx38655.h"

CFramegenApp::~CFramegenApp() {
  CloseSession();
  CloseLog(generationLog);
  CloseLog(postProcessingLog);
}

void CFramegenApp::CloseSession() {
  if (session != 0) qx38655_close(session);
  session = 0;
}

void CFramegenApp::CloseLog(std::FILE*& log) {
  if (log) std::fclose(log);
  log = nullptr;
}
