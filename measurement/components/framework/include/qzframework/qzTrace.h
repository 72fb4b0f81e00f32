// qzTrace.h - a traced scope: "<name> entry" and "<name> exit" at the same indentation, the lines
// between two characters further in
#pragma once

class CqzLogger;

class CqzTrace {
 public:
  // The name is not copied; a null logger traces nothing.
  CqzTrace(CqzLogger* logger, const char* name, int level);
  ~CqzTrace();
  CqzTrace(const CqzTrace&) = delete;
  CqzTrace& operator=(const CqzTrace&) = delete;

 private:
  CqzLogger* logger_;
  const char* name_;
  int level_;
};
