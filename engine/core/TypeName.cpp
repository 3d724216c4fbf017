/*
 * Demangles a type's name and cuts off its leading namespaces, falling back to the raw name.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) { return TypeName(std::type_index(type)); }

std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::size_t template_start = name.find('<');
    // Searching back from the first '<' leaves template arguments whole:
    // engine::Ref<engine::Object> gives Ref<engine::Object>.
    std::size_t last_colon = name.rfind("::", template_start);
    return last_colon == std::string::npos ? name : name.substr(last_colon + 2);
}

}  // namespace engine
