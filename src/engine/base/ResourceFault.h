#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Ombrisel2 {

/// A resource that parses but that the game cannot use: a template that is gone, that names a component or
/// an include that does not exist, or that lacks a node or a component that the code needs. It is thrown
/// where the code finds what is missing, so that nothing follows the piece that is not there; the engine
/// catches it at the end of the frame and runs no more of the game (`Engine::onResourceFault`).
class ResourceFault : public std::runtime_error {
public:
    /// `line` is 0 when the fault is the file's as a whole.
    ResourceFault(std::string file, int line, std::string problem);

    /// The resource's path among the resources, such as "Ui/Bar.xml"; empty when it is not known which of
    /// the scene's layouts is at fault.
    const std::string file;
    const int line;
    /// What is wrong, such as "unknown component <Slidr>".
    const std::string problem;
};

/// A class's name as the code spells it, without the namespace, for messages: "JobManager".
std::string ReadableName(const std::type_info& type);

}  // namespace Ombrisel2
