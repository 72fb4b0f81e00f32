// tree.cpp - child chain links
#include "parser/tree.h"

void Tree::AppendChild(Tree* child) {
  child->parent_ = this;
  child->next_ = nullptr;
  // The child is linked in whole, for readers that follow the chain without the tree lock.
  Tree** link = &firstChild_;
  while (*link) link = &(*link)->next_;
  std::atomic_ref<Tree*>(*link).store(child, std::memory_order_release);
}

void Tree::InsertBehind(Tree* sibling, Tree* node) {
  node->parent_ = sibling->parent_;
  node->next_ = sibling->next_;
  sibling->next_ = node;
}

void Tree::UnlinkFromParent() {
  if (!parent_) return;
  if (parent_->firstChild_ == this) {
    parent_->firstChild_ = next_;
  } else {
    Tree* previous = parent_->firstChild_;
    while (previous && previous->next_ != this) previous = previous->next_;
    if (previous) previous->next_ = next_;
  }
  parent_ = nullptr;
  next_ = nullptr;
}
