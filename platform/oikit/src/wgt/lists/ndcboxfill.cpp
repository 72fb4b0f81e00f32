// ndcboxfill.cpp - helpers that fill, search and size combo boxes
#include "oikit/ndcbox.h"

void NDCBoxSetDropDownHeight(NDCBox* box, int rows) {
  if (!box) return;
  const int height = std::min(rows, box->GetMaxElts()) * 19 + 21;
  NDRect16 r = box->GetBox();
  if (r.ext.y == height) return;
  r.ext.y = std::int16_t(height);
  if (box->IsInitialized()) box->SetBox(&r);  // SetBox sends the resize notification
  else box->SetResBox(&r);
  box->SetDropDownRows(rows);
}

void NDCBoxClear(NDCBox* box) {
  if (box) box->RemoveAllElts();
}

void NDCBoxAppend(NDCBox* box, const char* label, int id) {
  if (box) box->AppendElt(label, id);
}

void NDCBoxAppendList(NDCBox* box, const std::string& listText) {
  const int base = box->GetMaxElts();
  std::string text = listText;
  const size_t open = text.find('(');
  const size_t close = text.rfind(')');
  if (open != std::string::npos && close != std::string::npos && close > open) text = text.substr(open + 1, close - open - 1);
  int n = 0;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
    if (i >= text.size()) break;
    std::string item;
    if (text[i] == '"') {
      const size_t end = text.find('"', i + 1);
      item = text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      i = end == std::string::npos ? text.size() : end + 1;
    } else {
      const size_t end = text.find(',', i);
      item = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
      while (!item.empty() && item.back() == ' ') item.pop_back();
      i = end == std::string::npos ? text.size() : end;
    }
    box->AppendElt(item.c_str(), base + n++);
  }
  NDCBoxSetDropDownHeight(box, 6);
}

void NDCBoxRemove(NDCBox* box, const char* label, int id) {
  if (!box) return;
  if (label) box->RemoveElt(NDCBoxGetStringIndex(box, label));
  else if (id != -1) box->RemoveElt(NDCBoxGetIdIndex(box, id));
}

int NDCBoxGetStringIndex(NDCBox* box, const char* label) {
  if (!label) return ND_NOT_FOUND;
  for (int i = 0; i < box->GetMaxElts(); ++i)
    if (*box->GetEltLabel(i) && std::string(box->GetEltLabel(i)) == label) return i;
  return ND_NOT_FOUND;
}

int NDCBoxGetIdIndex(NDCBox* box, int id) {
  for (int i = 0; i < box->GetMaxElts(); ++i)
    if (box->GetEltId(i) == id) return i;
  return ND_NOT_FOUND;
}

unsigned NDCBoxSelectString(NDCBox* box, const char* label) {
  return box->SelectElt(NDCBoxGetStringIndex(box, label)) == 1 ? 1u : 0u;
}

unsigned NDCBoxSelectId(NDCBox* box, int id) {
  const int index = NDCBoxGetIdIndex(box, id);
  return index != ND_NOT_FOUND && box->GetEltId(index) == id && box->SelectElt(index) == 1 ? 1u : 0u;
}
