// qzGLLinkable.h - a value that may instead follow another one of its type
#pragma once

namespace NqzTools {

// A value and an optional link to another T; every read goes to the linked T when the link is
// set. A copy takes the resolved value and no link; an assignment copies value and link as
// they stand. Several items share one colour, point or axis range this way.
template <class T>
class CqzGLLinkable {
 public:
  CqzGLLinkable() = default;
  explicit CqzGLLinkable(const T& value) : value_(value) {}
  CqzGLLinkable(const CqzGLLinkable& other) : value_(other.Get()) {}
  CqzGLLinkable& operator=(const CqzGLLinkable& other) {
    value_ = other.value_;
    link_ = other.link_;
    return *this;
  }

  T& Get() { return link_ ? *link_ : value_; }
  const T& Get() const { return link_ ? *link_ : value_; }
  // The own value, whatever the link.
  T& Own() { return value_; }
  void Link(T* other) { link_ = other; }
  T* Linked() const { return link_; }

 private:
  T value_{};
  T* link_ = nullptr;
};

}  // namespace NqzTools
