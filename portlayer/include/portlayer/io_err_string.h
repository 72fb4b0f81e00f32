// io_err_string.h - the I/O layer's condition collector: one text line per condition
#pragma once

// Collects conditions as text lines "TOKEN\targ1\targ2\t\n" (a TAB after every item) in a
// buffer of fixed capacity, allocated at the first token. Appends that do not fit are cut or
// dropped, never written past the buffer. The firmware core reads the lines back into a
// ConditionList; setup programs show content(), the arguments run together.
//
//   IoErrString errors;
//   errors.CToken("FW_MOD_IO_WEXL_ERROR");
//   errors.CArgument(message);
//   errors.CDone();
//   errors.StartExtraction();
//   while (const char* token = errors.GetToken())
//     while (const char* argument = errors.GetNextArgument()) ...
//
// When the first allocation fails the object reports one pseudo-condition:
// FW_MOD_IO_WEXL_ERROR with "Error Handling has no Memory" given twice.
class IoErrString {
public:
  static constexpr int kDefaultCapacity = 65536;

  explicit IoErrString(int capacity = kDefaultCapacity);
  ~IoErrString();
  IoErrString(const IoErrString&) = delete;
  IoErrString& operator=(const IoErrString&) = delete;

  // Writing; each C operation has a twin of the same meaning named Condition...
  void CToken(const char* token);
  void CArgument(const char* argument);
  void CArgument(const char** argument);
  void CDone();
  void ConditionToken(const char* token) { CToken(token); }
  void ConditionArgument(const char* argument) { CArgument(argument); }
  void ConditionArgument(const char** argument) { CArgument(argument); }
  void ConditionArgument() {}
  void ConditionDone() { CDone(); }
  void clear();  // empties the text; the read position stays

  // Reading.
  void StartExtraction();
  int MessageIn() const;          // 1 while unread text (or a memory failure) is pending
  const char* GetToken();         // the next condition's token, or null
  const char* GetNextArgument();  // the current condition's next argument, or null
  const char* content();          // all arguments run together, at most 2047 characters

  // The whole collected text.
  const char* text() const { return message_ ? message_ : ""; }

private:
  static constexpr int kExtractionBytes = 2048;

  void Append(const char* piece, const char* separator);
  // Copies the item at the read position into the extraction buffer and steps over its TAB
  // and a newline behind it.
  const char* ExtractItem();

  char* message_ = nullptr;
  char* extraction_ = nullptr;
  char* content_ = nullptr;
  int capacity_;
  int usable_;
  int extractionLength_ = kExtractionBytes - 1;
  bool endOfCondition_ = false;
  bool inArguments_ = false;
  int position_ = 0;
  int outOfMemory_ = 0;  // 1 pending, 2 and 3 while it is read
};
