// qzException.h - the error object of the measurement application's main program: a code, a
// message (from the program's message table, or a COM error's text) and where it was raised
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "mfclite/cexception.h"
#include "winlite/wintypes.h"

class CComError;
class CqzLogger;

// Made with new and thrown as a pointer; the catcher shows it with ReportError (which traces
// it) and deletes it.
//
//   throw new CqzException(__LINE__, __FILE__, 0xE000000AU, nullptr, path);
//   catch (CqzException* error) { error->ReportError(MB_OK); error->Delete(); }
//
// The program's own code also raises it by code or text with its place:
//   throw new CqzException(0xE0000001, "Workspace Model/qzSystemState", __LINE__);
class CqzException : public mfclite::CException {
 public:
  CqzException();
  explicit CqzException(const std::exception& error);
  explicit CqzException(const char* message);
  CqzException(int line, const char* source, const char* message);
  // The message is the module's (null: this program's) table text of the code with the inserts
  // as %1, %2 ...; empty when the code has none.
  template <class... Inserts>
  CqzException(int line, const char* source, std::uint32_t code, HMODULE module, const Inserts&... inserts)
      : CqzException(line, source, code, module, std::vector<std::string>{std::string(inserts)...}) {}
  template <class... Inserts>
  CqzException(std::uint32_t code, HMODULE module, const Inserts&... inserts)
      : CqzException(0, nullptr, code, module, std::vector<std::string>{std::string(inserts)...}) {}
  CqzException(int line, const char* source, std::uint32_t code, HMODULE module,
               const std::vector<std::string>& inserts);
  CqzException(const CComError& error, HMODULE module);
  CqzException(int line, const char* source, const CComError& error, HMODULE module);
  // A code of the message module (SetMessageModule), its number as text when it has none.
  CqzException(HRESULT code, const char* source, int line);
  // A failure known by its text only (code E_FAIL).
  CqzException(const std::string& message, const char* source, int line);
  // A failure known by its text and the failed call's code.
  CqzException(const std::string& message, const char* source, int line, HRESULT code);

  const char* GetRuntimeClassName() const override { return "CqzException"; }
  bool GetErrorMessage(char* buffer, unsigned size, unsigned* helpContext = nullptr) const override;
  // Facility 21 (the components' own codes) answers IDOK without a box or a trace; otherwise
  // traces to the global logger and shows a task-modal box with an exclamation icon.
  int ReportError(unsigned type = 0, unsigned messageId = 0) override;
  // Writes the error at level 9, once per exception.
  virtual void TraceError(CqzLogger& logger);
  virtual bool GetMessageText(char* buffer, unsigned size) const;

  // Throws a new CqzException of the thread's COM error information when the result failed.
  static void ThrowIfFailed(HRESULT result);
  static void ThrowIfFailed(int line, const char* source, HRESULT result);
  // "Error: 0x%08X\nMsg: ..." with the error information's description, source and interface.
  static std::string FormatComErrorText(const CComError& error, HMODULE module);
  // The module whose message table a null module stands for (default: the table below).
  static void SetMessageModule(HMODULE module);
  // The application's name that the box captions begin with.
  static void SetReportCaption(const std::string& caption);

  HRESULT GetCode() const { return HRESULT(code_); }
  const std::string& GetMessage() const { return message_; }
  const std::string& GetSource() const { return source_; }
  int GetLine() const { return line_; }
  bool IsReported() const { return reported_; }

 private:
  std::uint32_t code_ = 0;
  std::string message_;
  std::string source_;
  std::int32_t line_ = -1;
  bool reported_ = false;
};

// The messages for the main program's own codes 0xE0000001 to 0xE0000018, registered on first
// use; the module they are kept under.
HMODULE QzMainMessageModule();
