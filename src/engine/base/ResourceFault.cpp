/*
 * Composes a fault's message from its place and problem, and shortens type names for such
 * messages.
 */
#include "engine/base/ResourceFault.h"

#include <cstdlib>
#include <memory>
#include <regex>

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
    // The demangled name is allocated with malloc, so `free` must release it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // "Ombrisel2::SceneLayers<Ombrisel2::Define::Layer>" reads "SceneLayers<Layer>".
    static const std::regex qualifier(R"((\(anonymous namespace\)|[A-Za-z_][A-Za-z_0-9]*)::)");
    return std::regex_replace(status == 0 && demangled ? demangled.get() : type.name(), qualifier, "");
}

}  // namespace Ombrisel2
