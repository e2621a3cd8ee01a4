#pragma once

namespace vantorel {

/// One visitor for std::visit, made of a lambda per case.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};

}  // namespace vantorel
