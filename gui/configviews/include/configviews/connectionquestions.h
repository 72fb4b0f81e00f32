// connectionquestions.h - the instrument's verdicts on connecting one module connector to a
// terminal, a port or a new port of a class; asked by module pictures and connector icons
#pragma once

class ConditionList;

struct ConnectionQuestions {
  // ok is 1 when the instrument answers exactly TRUE; the result is the query's.
  static int CanConnectTerm(unsigned long clockGroup, unsigned long module, unsigned long connector,
                            const char* portClass, unsigned long port, unsigned long terminal, unsigned int& ok,
                            ConditionList& conditions);
  static int CanConnectPort(unsigned long clockGroup, unsigned long module, unsigned long connector,
                            const char* portClass, unsigned long port, unsigned int& ok, ConditionList& conditions);
  static int CanConnectPortArea(unsigned long clockGroup, unsigned long module, unsigned long connector,
                                const char* portClass, unsigned int& ok, ConditionList& conditions);
};
