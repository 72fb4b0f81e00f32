// tree.h - node links shared by command-tree nodes and format lists
#pragma once

#include <atomic>

// Parent, next sibling and first child: children form a singly linked chain
// in insertion order. Links only; what a node owns is up to the derived class.
class Tree {
public:
  Tree() = default;
  virtual ~Tree() = default;
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  Tree* Parent() const { return parent_; }
  Tree* NextSibling() const { return next_; }
  Tree* FirstChild() const { return firstChild_; }
  // The same links for a reader without the tree lock: a chain only ever
  // grows at its end, and AppendChild publishes each child whole.
  Tree* PublishedFirstChild() const { return Published(firstChild_); }
  Tree* PublishedNextSibling() const { return Published(next_); }

protected:
  // Links child at the end of this node's chain.
  void AppendChild(Tree* child);
  // Links node into the chain directly behind sibling, with sibling's parent.
  static void InsertBehind(Tree* sibling, Tree* node);
  // Unlinks this node from its parent's chain; the node's own links to its
  // children stay.
  void UnlinkFromParent();

  static Tree* Published(Tree* const& link) {
    return std::atomic_ref<Tree*>(const_cast<Tree*&>(link)).load(std::memory_order_acquire);
  }

  Tree* parent_ = nullptr;
  Tree* next_ = nullptr;
  Tree* firstChild_ = nullptr;
};
