// visafacade.cpp - VISA calls over the simulated board: resource managers and INTFC sessions
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "gpibsim/simboard.h"
#include "gpibsim/visa.h"

namespace {

constexpr char kIntfcSuffix[] = "::INTFC";

std::mutex sessionsLock;
std::set<ViSession> managers;
std::map<ViSession, std::unique_ptr<gpibsim::SimBoard>> boards;
// Termination character and its switch per session (VISA's default character is LF).
std::map<ViSession, int> termChars;
std::map<ViSession, bool> termEnabled;
ViSession nextSession = 1;

gpibsim::SimBoard* BoardOf(ViSession session) {
  std::lock_guard<std::mutex> hold(sessionsLock);
  const auto board = boards.find(session);
  return board == boards.end() ? nullptr : board->second.get();
}

const char* StatusText(ViStatus status) {
  switch (status) {
    case VI_SUCCESS: return "Operation completed successfully.";
    case VI_SUCCESS_TERM_CHAR: return "The specified termination character was read.";
    case VI_SUCCESS_MAX_CNT: return "The number of bytes read is equal to the input count.";
    case VI_ERROR_INV_OBJECT: return "The given session or object reference is invalid.";
    case VI_ERROR_RSRC_NFOUND: return "Insufficient location information or resource not present in the system.";
    case VI_ERROR_TMO: return "Timeout expired before operation completed.";
    case VI_ERROR_NSUP_ATTR: return "The specified attribute is not defined by the referenced session.";
    case VI_ERROR_NSUP_ATTR_STATE: return "The specified state of the attribute is not valid.";
    case VI_ERROR_IO: return "Could not perform operation because of I/O error.";
    default: return "Unknown status code.";
  }
}

ViStatus FromBoard(gpibsim::BoardStatus status) {
  if (status == gpibsim::BoardStatus::Timeout) return VI_ERROR_TMO;
  return status == gpibsim::BoardStatus::Failed ? VI_ERROR_IO : VI_SUCCESS;
}

}  // namespace

extern "C" {

ViStatus viOpenDefaultRM(ViSession* resourceManager) {
  if (resourceManager == nullptr) return VI_ERROR_INV_OBJECT;
  std::lock_guard<std::mutex> hold(sessionsLock);
  *resourceManager = nextSession++;
  managers.insert(*resourceManager);
  return VI_SUCCESS;
}

ViStatus viOpen(ViSession resourceManager, const char* resource, ViAccessMode, ViUInt32,
                ViSession* session) {
  if (session == nullptr || resource == nullptr) return VI_ERROR_INV_OBJECT;
  *session = 0;
  std::string name(resource);
  const std::size_t suffix = name.size() >= std::strlen(kIntfcSuffix)
                                 ? name.size() - std::strlen(kIntfcSuffix) : std::string::npos;
  if (suffix == std::string::npos || suffix == 0 || name.compare(suffix, std::string::npos, kIntfcSuffix) != 0)
    return VI_ERROR_RSRC_NFOUND;
  std::lock_guard<std::mutex> hold(sessionsLock);
  if (managers.count(resourceManager) == 0) return VI_ERROR_INV_OBJECT;
  auto board = gpibsim::SimBoard::Open(name.substr(0, suffix));
  if (!board) return VI_ERROR_RSRC_NFOUND;
  *session = nextSession++;
  boards[*session] = std::move(board);
  return VI_SUCCESS;
}

ViStatus viClose(ViSession session) {
  std::lock_guard<std::mutex> hold(sessionsLock);
  termChars.erase(session);
  termEnabled.erase(session);
  if (boards.erase(session) == 0 && managers.erase(session) == 0) return VI_ERROR_INV_OBJECT;
  return VI_SUCCESS;
}

ViStatus viSetAttribute(ViSession session, ViAttr attribute, ViAttrState value) {
  gpibsim::SimBoard* board = BoardOf(session);
  if (board == nullptr) return VI_ERROR_INV_OBJECT;
  switch (attribute) {
    case VI_ATTR_TMO_VALUE: board->SetTimeout(static_cast<int>(value)); return VI_SUCCESS;
    case VI_ATTR_SEND_END_EN: board->SetSendEnd(value != VI_FALSE); return VI_SUCCESS;
    case VI_ATTR_GPIB_PRIMARY_ADDR:
      if (value > 30) return VI_ERROR_NSUP_ATTR_STATE;
      board->SetAddress(static_cast<int>(value));
      return VI_SUCCESS;
    case VI_ATTR_GPIB_SECONDARY_ADDR:
      return value == VI_NO_SEC_ADDR || value <= 30 ? VI_SUCCESS : VI_ERROR_NSUP_ATTR_STATE;
    case VI_ATTR_TERMCHAR:
    case VI_ATTR_TERMCHAR_EN: break;
    default: return VI_ERROR_NSUP_ATTR;
  }
  if (attribute == VI_ATTR_TERMCHAR && value > 0xFF) return VI_ERROR_NSUP_ATTR_STATE;
  std::lock_guard<std::mutex> hold(sessionsLock);
  if (termChars.count(session) == 0) termChars[session] = '\n';
  if (attribute == VI_ATTR_TERMCHAR) termChars[session] = static_cast<int>(value);
  else termEnabled[session] = value != VI_FALSE;
  board->SetTermChar(termEnabled[session] ? termChars[session] : -1);
  return VI_SUCCESS;
}

ViStatus viStatusDesc(ViSession, ViStatus status, char* description) {
  if (description == nullptr) return VI_ERROR_INV_OBJECT;
  std::snprintf(description, 256, "%s", StatusText(status));
  return VI_SUCCESS;
}

ViStatus viRead(ViSession session, unsigned char* buffer, ViUInt32 count, ViUInt32* returned) {
  if (returned != nullptr) *returned = 0;
  gpibsim::SimBoard* board = BoardOf(session);
  if (board == nullptr) return VI_ERROR_INV_OBJECT;
  const gpibsim::ReadResult result = board->Read(reinterpret_cast<char*>(buffer), count);
  if (returned != nullptr) *returned = static_cast<ViUInt32>(result.count);
  if (result.status != gpibsim::BoardStatus::Ok) return FromBoard(result.status);
  if (result.end == gpibsim::ReadEnd::TermChar) return VI_SUCCESS_TERM_CHAR;
  return result.end == gpibsim::ReadEnd::End ? VI_SUCCESS : VI_SUCCESS_MAX_CNT;
}

ViStatus viWrite(ViSession session, const unsigned char* buffer, ViUInt32 count, ViUInt32* returned) {
  if (returned != nullptr) *returned = 0;
  gpibsim::SimBoard* board = BoardOf(session);
  if (board == nullptr) return VI_ERROR_INV_OBJECT;
  std::size_t written = 0;
  const ViStatus status = FromBoard(board->Write(reinterpret_cast<const char*>(buffer), count, written));
  if (returned != nullptr) *returned = static_cast<ViUInt32>(written);
  return status;
}

}  // extern "C"
