// parserapplication.cpp - the application base and the replay of generated command-tree tables
#include "parser/parserapplication.h"

#include <algorithm>

#include "parser/commandtreetables.h"
#include "parser/parserclass.h"

namespace {

using P = ParserClass;

// Generated tables hold their bytes as signed values.
int Byte(const char* array, unsigned long index) { return static_cast<signed char>(array[index]); }

// One cursor per array; each advances only when its step consumes it.
struct Cursors {
  unsigned long name = 0;
  unsigned long nodeFlag = 0;
  unsigned long function = 0;
  unsigned long parameterType = 0;
  unsigned long inputFormat = 0;
  unsigned long outputFormat = 0;
};

}  // namespace

int ParserApplication::RegisterCallBackFct(ExState (*)(unsigned long, DataParcel&,
                                                       ConditionList&)) {
  return 0;
}

ExState ParserApplication::MakeDbgen2ParseTree(const char* operations, const char* const* names,
                                               const char* nodeFlags, const char* functionTypes,
                                               const int* opCodes, const int* masks,
                                               const char* parameterTypes, const char* inputFormats,
                                               const char* outputFormats, const char* dataTypes,
                                               ConditionList& conditions) {
  ExState worst = 0;
  Cursors at;
  for (unsigned long step = 0; worst < 2 && operations[step] != 0; ++step) {
    ExState state = 0;
    switch (Byte(operations, step)) {
      case 1:
        state = parser_->SetRefNode(names[at.name++], conditions);
        break;
      case 2: {
        const char* name = names[at.name++];
        const int optional = Byte(nodeFlags, at.nodeFlag);
        const int suffix = Byte(nodeFlags, at.nodeFlag + 1);
        at.nodeFlag += 2;
        state = parser_->AddNode(name, optional, suffix, conditions);
        break;
      }
      case 3: {
        const unsigned long i = at.function++;
        state = parser_->SetFunction(static_cast<P::FunctionType>(Byte(functionTypes, i)), this,
                                     opCodes[2 * i], opCodes[2 * i + 1], masks[i], conditions);
        break;
      }
      case 4: {
        const unsigned long i = at.inputFormat++;
        state = parser_->AddInputFormat(
            static_cast<P::ParameterType>(Byte(parameterTypes, at.parameterType++)),
            static_cast<P::InFormat>(Byte(inputFormats, i)), names[at.name++],
            static_cast<P::DataType>(Byte(dataTypes, i)), conditions);
        break;
      }
      case 5:
        state = parser_->AddOutputFormat(
            static_cast<P::ParameterType>(Byte(parameterTypes, at.parameterType++)),
            static_cast<P::OutFormat>(Byte(outputFormats, at.outputFormat++)), names[at.name++],
            conditions);
        break;
      default:  // an unknown step consumes nothing
        break;
    }
    worst = std::max(worst, state);
  }
  return worst;
}

ExState ParserApplication::MakeDbgen2ParseTree(const CommandTreeTables& tables,
                                               ConditionList& conditions) {
  return MakeDbgen2ParseTree(tables.operations, tables.names, tables.nodeFlags,
                             tables.functionTypes, tables.opCodes, tables.masks,
                             tables.parameterTypes, tables.inputFormats, tables.outputFormats,
                             tables.dataTypes, conditions);
}
