#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/app/Interfaces.h"
#include "platform/os/Error.h"

namespace vantorel {

/// The classes of one interface that the host can create by programmatic identifier.
template <class Interface>
class ClassTable {
 public:
  template <class Class>
  void Register(const std::string& progId) {
    factories_[progId] = [] { return std::make_unique<Class>(); };
  }

  /// Throws kObjectMissing for an identifier that is not registered.
  std::unique_ptr<Interface> Create(const std::string& progId) const {
    const auto found = factories_.find(progId);
    if (found == factories_.end()) {
      throw Error(ErrorNumber::kObjectMissing, "The class '" + progId + "' is not registered.");
    }
    return found->second();
  }

 private:
  std::map<std::string, std::function<std::unique_ptr<Interface>()>> factories_;
};

struct ClassRegistry {
  ClassTable<IExtension> extensions;
  ClassTable<IToolBarDef> toolBars;
  ClassTable<ICommand> commands;
};

}  // namespace vantorel
