#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

// The unqualified name of a type, as the singletons name their scene objects.
template <class T>
const std::string& TypeName() {
  static const std::string name = [] {
    int status = 0;
    char* raw = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string full = status == 0 && raw ? raw : typeid(T).name();
    std::free(raw);
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
  }();
  return name;
}
