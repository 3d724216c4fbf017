#pragma once
// The readable, namespace-free name of a type, for log lines such as "StageManageris nothing".
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() { return TypeName(typeid(T)); }

}  // namespace engine
