// programmessage.cpp - program message loop, header resolution, dispatch and the implicit
// transaction
#include "programmessage.h"

#include <algorithm>
#include <cstring>

#include "basetypes/dataparcel.h"
#include "handlelookup.h"
#include "parser/commandcontext.h"
#include "parser/parserapplication.h"
#include "parser/parserclass.h"
#include "parser/parsetree.h"
#include "parser/programmnemonic.h"
#include "headercache.h"
#include "treelock.h"

namespace {

using S = ScannerBase;
using C = CommandContext;

// Bytes of the message shown before the column in reports.
constexpr unsigned long kMessageContextLength = 20;

// A negative value beats one of 0 or more, and the lower of two negative
// values stays; of two values of 0 or more the higher stays.
int MergeResult(int result, int value) {
  if (value < 0) return result < 0 ? std::min(result, value) : value;
  if (result < 0) return result;
  return std::max(result, value);
}

bool IsKeyword(S::Token token) {
  return token == S::PROGRAM_MNEMONIC || token == S::UNDERLINE_PROGRAM_MNEMONIC;
}

bool StartsCommand(S::Token token) {
  return token == S::COLON || IsKeyword(token) || token == S::ASTERISK_PROGRAM_MNEMONIC;
}

// The call mode a header's first keyword (of length letters) selects: L or LIST, SR, RC, VC.
int CallModeOf(const char* word, unsigned long length) {
  // Most first keywords are four letters or longer and not LIST: no need to try every form.
  if (length == 3 || length > 4 || (length == 4 && word[0] != 'L')) return C::NORMAL_CALL;
  static const ProgramMnemonic list("List");
  static const ProgramMnemonic sr("SR");
  static const ProgramMnemonic rc("RC");
  static const ProgramMnemonic vc("VC");
  if (list.Matches(word)) return C::LIST_CALL;
  if (sr.Matches(word)) return C::SR_CALL;
  if (rc.Matches(word)) return C::RC_CALL;
  if (vc.Matches(word)) return C::VC_CALL;
  return C::NORMAL_CALL;
}

// The application of the root's only optional child when client may use
// it; errors of a message that never settled its handle go there.
ParserApplication* SoleOptionalHandleApplication(const ParseTree* root, int client) {
  const ParseTree* optional = nullptr;
  for (const ParseTree* node = root->FirstChildNode(); node; node = node->NextNode()) {
    if (!node->IsOptional()) continue;
    if (optional) return nullptr;
    optional = node;
  }
  if (!optional) return nullptr;
  ParserApplication* application = nullptr;
  int opCode = 0;
  int subCode = 0;
  int owner = 0;
  optional->GetBinding(0, application, opCode, subCode, owner);
  return owner == 0 || owner == client ? application : nullptr;
}

}  // namespace

ProgramMessage::ProgramMessage(CommandContext& context, HeaderCache& headers,
                               MessageReader& reader, int client, int flag, Dstring& response)
    : context_(context),
      headers_(headers),
      client_(client),
      flag_(flag),
      response_(response),
      lock_(reader) {}

template <class Operation>
void ProgramMessage::Outside(Operation operation) {
  if (lock_.owns_lock()) lock_.unlock();
  const int value = operation();
  context_.result = MergeResult(context_.result, value);
}

void ProgramMessage::Inside() {
  if (!lock_.owns_lock()) lock_.lock();
}

int ProgramMessage::Run() {
  CommandContext& c = context_;
  response_.reset();  // the caller's buffer keeps its room for this answer
  ExState state = Next();
  while (state < 2 && c.currentToken != S::PROGRAM_MESSAGE_TERMINATOR) {
    if (c.currentToken == S::WHITE_SPACE || c.currentToken == S::SEMICOLONE) {
      state = std::max(state, Next());
    } else if (StartsCommand(c.currentToken)) {
      state = std::max(state, Command());
    } else {
      state = std::max(state, ReportUnexpectedToken());
    }
  }
  EndMessage(state);
  return c.result;
}

void ProgramMessage::EndMessage(ExState state) {
  CommandContext& c = context_;
  if (state != 0) {
    // The codes of a misused or second handle say it all; other errors go to
    // the application that can queue them for the client.
    if (c.handleMisuse) {
      c.result = MergeResult(c.result, -21);
    } else if (c.tooManyHandles) {
      c.result = MergeResult(c.result, -2);
    } else {
      ParserApplication* taker = c.messageApplication;
      if (!taker && c.conditions.length() > 0) {
        Inside();
        taker = SoleOptionalHandleApplication(c.rootNode, client_);
      }
      if (taker) {
        Outside([&] {
          taker->AppendErrors(client_, c.conditions);
          return 1;
        });
      } else {
        c.result = MergeResult(c.result, -1);
      }
    }
  }
  if (!c.transactionOpen) return;
  if (state == 0) {
    CompleteTransaction();
    return;
  }
  ParserApplication* owner = c.messageApplication;
  Outside([&] {
    if (owner) owner->AbortTransaction(client_);
    return 0;
  });
  c.transactionOpen = 0;
}

ExState ProgramMessage::Command() {
  CommandContext& c = context_;
  Inside();
  if (c.lastNamed) {
    // Beside the keyword of the command before, as the tree stands now: a
    // node removed meanwhile has no parent.
    c.pathNode = c.lastNamed->ParentNode();
    c.lastNamed = nullptr;
  }
  c.callMode = C::NORMAL_CALL;
  ParseTree* start = c.pathNode;
  bool common = false;
  ExState state = 0;
  if (c.currentToken == S::COLON) {
    // An absolute header starts again at the root with the handle name alone.
    c.suffixValues.length(1);
    c.pathNode = c.rootNode;
    start = c.rootNode;
    state = Next();
    if (state >= 2) return state;
    if (!IsKeyword(c.currentToken)) return ReportUnexpectedToken();
    state = std::max(state, ReadCallMode());
    if (state >= 2) return state;
  } else if (c.currentToken == S::ASTERISK_PROGRAM_MNEMONIC) {
    start = c.optionalHandleNode ? c.optionalHandleNode : c.rootNode;
    common = true;
  }
  Header header;
  state = std::max(state, ResolveKeywords(start, header));
  if (state >= 2) return state;
  if (c.callMode == C::LIST_CALL) {
    if (response_.length() > 0) response_ += ';';
    ParserClass::ListChildren(header.named, response_);
    return state;
  }
  state = std::max(state, Execute(header));
  if (state < 2 && !common && c.callMode == C::NORMAL_CALL) {
    // The next relative header is resolved beside this command's keyword;
    // its parent is looked up once the tree lock is held again.
    c.lastNamed = header.named;
    if (header.named->TakesSuffix()) c.suffixValues.removeLast();
  }
  return state;
}

ExState ProgramMessage::ReadCallMode() {
  CommandContext& c = context_;
  if (c.currentToken != S::PROGRAM_MNEMONIC) return 0;
  c.callMode = CallModeOf(c.scanner.getMnemonic(), c.scanner.getMnemonicLength());
  if (c.callMode == C::NORMAL_CALL) return 0;
  ExState state = Next();
  if (state >= 2) return state;
  if (c.currentToken != S::COLON) return ReportUnexpectedToken();
  state = std::max(state, Next());
  if (state >= 2) return state;
  if (!IsKeyword(c.currentToken)) return ReportUnexpectedToken();
  return state;
}

ExState ProgramMessage::ResolveKeywords(ParseTree* start, Header& header) {
  CommandContext& c = context_;
  ParseTree* node = start;
  ExState state = 0;
  // Read once: compared beside the token each keyword, the mode's load would wait for the
  // token's store.
  const bool srCall = c.callMode == C::SR_CALL;
  // The trees stand still while the tree lock is held, as from Command on.
  const unsigned long generation = ParseTree::Generation();
  for (;;) {
    ParseTree* optionalChild = nullptr;
    // A common command names a handle only where one is named with its asterisk.
    const bool mayNameHandle =
        node == c.rootNode &&
        (c.currentToken != S::ASTERISK_PROGRAM_MNEMONIC || headers_.HasStarNamedChild(node, generation));
    ParseTree* found =
        mayNameHandle ? FindNamedHandle(node, c.scanner.getMnemonicAsTyped(), client_) : nullptr;
    // A path node taken out of the tree meanwhile has no parent.
    if (!found && node)
      found = headers_.FindChild(node, c.scanner.getMnemonic(), c.scanner.getMnemonicLength(),
                                 c.suffixValues, optionalChild, generation);
    if (!found) {
      c.loader.ConditionToken("PARSER_UNEXPECTED_MNEMONIC");
      return ReportAtKeyword();
    }
    if (node == c.rootNode) {
      state = std::max(state, SettleHandle(optionalChild ? optionalChild : found, generation));
      if (state >= 2) return state;
      c.optionalHandleNode = optionalChild;
      header.reachedCommand = optionalChild != nullptr;
    } else {
      header.reachedCommand = true;
    }
    header.named = found;
    node = found;
    state = std::max(state, Next());
    if (state >= 2) return state;
    if (srCall && c.currentToken == S::AT) {
      // The application decides what the at sign selects.
      c.suffixValues[c.suffixValues.length() - 1].SetValue(Dstring("@"));
      state = std::max(state, Next());
      if (state >= 2) return state;
    }
    if (c.currentToken != S::COLON) break;
    state = std::max(state, Next());
    if (state >= 2) return state;
    if (c.currentToken != S::PROGRAM_MNEMONIC && c.currentToken != S::ASTERISK_PROGRAM_MNEMONIC)
      return ReportUnexpectedToken();
  }
  if (c.currentToken != S::QUESTION) return state;
  if (c.callMode == C::RC_CALL || c.callMode == C::VC_CALL) return ReportUnexpectedToken();
  header.query = true;
  return std::max(state, Next());
}

ExState ProgramMessage::SettleHandle(ParseTree* handleNode, unsigned long generation) {
  CommandContext& c = context_;
  // handleName is the display form of handleNode while the trees stay as they were.
  const bool kept = handleNode == c.handleNode && c.handleGeneration == generation;
  // Item 0 is there from Reset on. Written through the parcel's writable index, so that the
  // parcel ends the name with the item.
  DataItem& settled = c.suffixValues[0];
  if (c.handleSettled && settled.ValueType() == DIstringT && settled.s().length() > 0) {
    if (kept || settled.s() == handleNode->Mnemonic().DisplayForm()) return 0;
    // One program message addresses one handle.
    c.tooManyHandles = 1;
    c.loader.ConditionToken("PARSER_DUPLICATE_HANDLE");
    return ReportAtColumn();
  }
  // The name is kept from message to message and built again only for another handle.
  if (!kept) {
    const char* display = handleNode->Mnemonic().DisplayForm();
    if (std::strcmp(c.handleName.c_str(), display) != 0) c.handleName = display;
    c.handleNode = handleNode;
    c.handleGeneration = generation;
  }
  // Item 0 mostly still shares the name's buffer from the message before: nothing to write then.
  if (settled.ValueType() != DIstringT || settled.s().c_str() != c.handleName.c_str())
    settled.SetValue(c.handleName);
  c.handleSettled = 1;
  int opCode = 0;
  int subCode = 0;
  int owner = 0;
  handleNode->GetBinding(0, c.messageApplication, opCode, subCode, owner);
  if (owner == 0 || owner == client_) return 0;
  c.handleMisuse = 1;
  c.loader.ConditionToken("PARSER_HANDLE_MISUSE");
  return ReportAtColumn();
}

ExState ProgramMessage::Execute(const Header& header) {
  CommandContext& c = context_;
  int opCode = 0;
  int subCode = 0;
  int mask = 0;
  ParseTree* end = nullptr;
  ParserApplication* application =
      header.reachedCommand ? header.named->FindFunction(header.query, opCode, subCode, mask, end)
                            : nullptr;
  if (!application) {
    c.loader.ConditionToken("PARSER_NO_END_NODE");
    return ReportAtKeyword();
  }
  ExState state = 0;
  if (c.callMode == C::NORMAL_CALL) {
    state = c.ConvertArguments(header.query, end);
    if (state >= 2) return state;
  }
  if (c.argumentCount == 0 && c.noArguments.length() > 0) c.noArguments.clear();
  DataParcel& arguments = c.argumentCount > 0 ? c.arguments : c.noArguments;

  if (c.callMode == C::NORMAL_CALL && !header.query) {
    if (!c.transactionOpen) {
      ParserApplication* owner = c.messageApplication;
      Outside([&] { return owner ? owner->BeginTransaction(client_) : 0; });
      c.transactionOpen = 1;
    }
    Outside([&] {
      return application->Set(client_, flag_, opCode, subCode, mask, c.suffixValues, arguments);
    });
    return state;
  }

  if (c.transactionOpen) CompleteTransaction();
  if (c.callMode == C::NORMAL_CALL) {
    DataParcel& output = c.answer;
    Outside([&] {
      return application->Query(client_, flag_, opCode, subCode, mask, c.suffixValues, arguments,
                                output);
    });
    // The node stays while the message runs and its response formats only grow at their end:
    // the answer is formatted without taking the tree lock again.
    state = std::max(state, c.FormatResponse(end, output, response_));
    output.clear();  // the strings go back to their owners, the parcel keeps its room
    return state;
  }

  CallOtherMode(*application, opCode, subCode);
  return state;
}

void ProgramMessage::CallOtherMode(ParserApplication& application, int opCode, int subCode) {
  CommandContext& c = context_;
  Dstring text;
  Outside([&] {
    switch (c.callMode) {
      case C::SR_CALL:
        return application.CallSR(client_, flag_, opCode, subCode, c.suffixValues, text);
      case C::RC_CALL:
        return application.CallRC(client_, flag_, opCode, subCode, c.suffixValues, text);
      default:
        return application.CallVC(client_, flag_, opCode, subCode, c.suffixValues, text);
    }
  });
  if (response_.length() > 0) response_ += ';';
  if (c.callMode == C::SR_CALL) {
    response_ += text;
  } else {
    response_ += '"';
    response_ += text;
    response_ += '"';
  }
}

void ProgramMessage::CompleteTransaction() {
  CommandContext& c = context_;
  if (!c.transactionOpen) return;
  ParserApplication* owner = c.messageApplication;
  Outside([&] { return owner ? owner->CompleteTransaction(client_, c.handleName) : 0; });
  c.transactionOpen = 0;
}

ExState ProgramMessage::Next() { return context_.scanner.gettoken(context_.currentToken); }

ExState ProgramMessage::ReportUnexpectedToken() {
  return context_.scanner.reportUnexpectedToken(context_.currentToken);
}

ExState ProgramMessage::ReportAtKeyword() {
  CommandContext& c = context_;
  c.loader.ConditionArgument(c.scanner.getMnemonic());
  c.loader.ConditionArgument(c.scanner.getColumn());
  c.loader.ConditionArgument(c.scanner.getStringBeforeColumn(kMessageContextLength));
  c.loader.ConditionDone();
  return 2;
}

ExState ProgramMessage::ReportAtColumn() {
  CommandContext& c = context_;
  c.loader.ConditionArgument(c.scanner.getColumn());
  c.loader.ConditionArgument(c.scanner.getStringBeforeColumn(kMessageContextLength));
  c.loader.ConditionDone();
  return 2;
}
