#include "engine/base/ResourceFault.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/format.h>

namespace Ombrisel2 {

ResourceFault::ResourceFault(std::string file, int line, std::string problem)
    : std::runtime_error(file.empty() ? problem
                         : line > 0   ? fmt::format("{}:{}: {}", file, line, problem)
                                      : file + ": " + problem),
      file(std::move(file)),
      line(line),
      problem(std::move(problem)) {}

std::string ReadableName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (const size_t last = name.rfind("::"); last != name.npos) name.erase(0, last + 2);
    return name;
}

}  // namespace Ombrisel2
