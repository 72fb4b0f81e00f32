// userrecal.cpp - posted user recalculations, gathered per widget and delivered by the loop
#include "userrecal.h"

#include <algorithm>
#include <vector>

#include "oikit/ndwgt.h"

namespace {

// Gathers recalculation flags in one process-wide list with at most one entry per widget.
// PostUserRecal merges into that entry, and FirePostedRecal later delivers the entries oldest
// first; RecalForget must run before a widget dies, as the list holds plain pointers.
struct PostedRecal {
  NDWgt* wgt = nullptr;
  int flags = 0;
};

std::vector<PostedRecal>& PostedRecals() {
  static std::vector<PostedRecal> posted;
  return posted;
}

std::vector<PostedRecal>::iterator FindPostedRecal(const NDWgt* wgt) {
  auto& posted = PostedRecals();
  return std::find_if(posted.begin(), posted.end(), [wgt](const PostedRecal& p) { return p.wgt == wgt; });
}

}  // namespace

void NDWgt::PostUserRecal(int flags) {
  if (flags == 0) return;
  // Posting 1 and then 4 gives a single notice with 5, at the place in the queue of the first
  // post.
  auto found = FindPostedRecal(this);
  if (found != PostedRecals().end())
    found->flags |= flags;
  else
    PostedRecals().push_back({this, flags});
}

int NDWgt::GetPostedRecal() const {
  auto found = FindPostedRecal(this);
  return found != PostedRecals().end() ? found->flags : 0;
}

void NDWgt::NfyUserRecal(int flags) { SendNfyData(kNfyUserRecal, &flags); }

bool oikit_detail::FirePostedRecal() {
  if (PostedRecals().empty()) return false;
  // Removed before delivery, so a handler that posts again makes a new entry at the end.
  const PostedRecal recal = PostedRecals().front();
  PostedRecals().erase(PostedRecals().begin());
  recal.wgt->NfyUserRecal(recal.flags);
  return true;
}

void oikit_detail::RecalForget(NDWgt* wgt) {
  auto found = FindPostedRecal(wgt);
  if (found != PostedRecals().end()) PostedRecals().erase(found);
}
