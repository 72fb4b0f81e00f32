// cexception.h - the framework's exception base: thrown as a pointer, reported, then deleted
// when its auto-delete flag says it lives on the heap
#pragma once

namespace mfclite {

// Code that fails makes one with new, throws the pointer; the catcher reports it and calls
// Delete.
//
//   catch (CException* error) { error->ReportError(); error->Delete(); }
class CException {
 public:
  explicit CException(bool autoDelete = true) : m_bAutoDelete(autoDelete) {}
  virtual ~CException() = default;
  CException(const CException&) = delete;
  CException& operator=(const CException&) = delete;

  // The name its run-time class is registered under.
  virtual const char* GetRuntimeClassName() const { return "CException"; }
  // Copies the message into the buffer (at most size - 1 bytes, then a terminator); false when
  // there is none (the buffer then holds an empty text).
  virtual bool GetErrorMessage(char* buffer, unsigned size, unsigned* helpContext = nullptr) const;
  // Shows the message (or "No error message is available.") in a box of the type with the
  // application's name as caption; the box's answer.
  virtual int ReportError(unsigned type = 0, unsigned messageId = 0);
  // Deletes this exception when it was made on the heap (auto-delete set).
  void Delete();

  bool m_bAutoDelete;
};

// The application's name: the one set, else the program file's name.
const char* AfxGetAppName();
void AfxSetAppName(const char* name);

}  // namespace mfclite
