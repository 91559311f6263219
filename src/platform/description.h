#pragma once
// The parts of a shape's description, which find the pictures of shapes: used by the shapes and
// by the painter that keeps their pictures.
#include <string>
#include <type_traits>

namespace platform::description {

/// Appends a field: a plain value as its bytes, a text as its length and then its characters,
/// so that no two different shapes describe themselves alike.
template <class T>
void PutOne(std::string& out, const T& v) {
  static_assert(std::is_trivially_copyable_v<T>);
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

inline void PutOne(std::string& out, const std::string& t) {
  PutOne(out, t.size());
  out += t;
}

template <class... T>
void Put(std::string& out, const T&... fields) {
  (PutOne(out, fields), ...);
}

}  // namespace platform::description
