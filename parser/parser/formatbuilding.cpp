// formatbuilding.cpp - adding formats to a node's lists through the building cursors
#include "parser/formatlist.h"
#include "parser/parserclass.h"
#include "parser/parsetree.h"

namespace {

// Where the next format of a list attaches: the first alternative of the
// list's last level (or its head), and the node the list belongs to.
// Process-wide and unlocked: trees are built by one thread.
struct BuildingCursor {
  const ParseTree* node = nullptr;
  Tree* at = nullptr;
};

BuildingCursor commandCursor;
BuildingCursor queryCursor;
BuildingCursor responseCursor;

// The first alternative of the last level, where a list continues when its
// cursor was reset since the list was last added to.
Tree* LastLevel(Tree* head) {
  Tree* node = head;
  while (node->FirstChild()) node = node->FirstChild();
  return node;
}

Tree* CursorFor(BuildingCursor& cursor, const ParseTree* node, Tree* head) {
  if (cursor.node != node || !cursor.at) cursor = {node, LastLevel(head)};
  return cursor.at;
}

}  // namespace

void ResetBuildingCursors() {
  commandCursor = {};
  queryCursor = {};
  responseCursor = {};
}

bool ParseTree::AddInputFormat(int parameterType, int format, int dataType, const char* words) {
  using P = ParserClass;
  if (parameterType < P::COMMAND_PARAMETER || parameterType > P::QUERY_ALTERNATIVE) return false;
  const bool query = parameterType >= P::QUERY_PARAMETER;
  const bool alternative =
      parameterType == P::COMMAND_ALTERNATIVE || parameterType == P::QUERY_ALTERNATIVE;
  InputFormat*& list = query ? queryParameters_ : commandParameters_;
  BuildingCursor& cursor = query ? queryCursor : commandCursor;
  if (!list) {
    list = new InputFormat(P::IN_OPTIONAL, P::DT_UINT32, nullptr);
    cursor = {this, list};
  }
  auto* at = static_cast<InputFormat*>(CursorFor(cursor, this, list));
  auto* added = new InputFormat(format, dataType, words);
  if (alternative && at != list) {
    static_cast<InputFormat*>(at->Parent())->AppendChild(added);
  } else {
    // An alternative before any parameter starts the first one.
    at->AppendChild(added);
    cursor.at = added;
  }
  return true;
}

void ParseTree::AddOutputFormat(int parameterType, int format, const char* words) {
  if (!responseFormats_) {
    responseFormats_ = new OutputFormat(ParserClass::OUT_NR1, nullptr);
    responseCursor = {this, responseFormats_};
  }
  auto* at = static_cast<OutputFormat*>(CursorFor(responseCursor, this, responseFormats_));
  auto* added = new OutputFormat(format, words);
  if (parameterType != ParserClass::QUERY_PARAMETER && at != responseFormats_) {
    static_cast<OutputFormat*>(at->Parent())->AppendChild(added);
  } else {
    at->AppendChild(added);
    responseCursor.at = added;
  }
}
