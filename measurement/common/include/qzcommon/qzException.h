// qzException.h - the measurement application's reported failure: a code with its message text
// and the place that raised it
#pragma once

#include <string>

#include "com/comtypes.h"

// A failure that ends an operation of the main program and is shown to the user. The text of a
// coded failure comes from the message table of the module set with SetMessageModule ("%0"
// ends it); a failure may also carry a text of its own.
//
//   throw new CqzException(0xE0000001, "Workspace Model/qzSystemState", __LINE__);
//   ...
//   catch (CqzException* failure) { failure->ReportError(); delete failure; }
class CqzException {
 public:
  CqzException(HRESULT code, const char* source, int line);
  // A failure known by its text only (code E_FAIL).
  CqzException(const std::string& message, const char* source, int line);
  virtual ~CqzException() = default;

  HRESULT GetCode() const { return code_; }
  const std::string& GetMessage() const { return message_; }
  const std::string& GetSource() const { return source_; }
  int GetLine() const { return line_; }

  // Shows the text in an error box captioned with the report caption; answers the button.
  int ReportError() const;

  // The module whose message table gives the texts of coded failures.
  static void SetMessageModule(HMODULE module);
  // The caption of the boxes: the application's name.
  static void SetReportCaption(const std::string& caption);

 private:
  HRESULT code_;
  std::string message_;
  std::string source_;
  int line_;
};
