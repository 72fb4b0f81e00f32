// cexception.cpp - the exception base and the application's name
#include "mfclite/cexception.h"

#include <cerrno>
#include <string>

#include "winlite/msgbox.h"

namespace mfclite {

namespace {

std::string& AppName() {
  static std::string name = program_invocation_short_name;
  return name;
}

}  // namespace

bool CException::GetErrorMessage(char* buffer, unsigned size, unsigned*) const {
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  return false;
}

int CException::ReportError(unsigned type, unsigned) {
  char text[512];
  std::string message = GetErrorMessage(text, sizeof text) ? text : "No error message is available.";
  return winlite::MessageBox(nullptr, message, AfxGetAppName(), type);
}

void CException::Delete() {
  if (m_bAutoDelete) delete this;
}

const char* AfxGetAppName() { return AppName().c_str(); }

void AfxSetAppName(const char* name) { AppName() = name != nullptr ? name : ""; }

}  // namespace mfclite
