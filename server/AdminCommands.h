// AdminCommands: the command line of wrenfell-server: serve, init, gift and
// version. Usage faults print the usage and give exit code 2; failures at run
// time give 1. Nothing secret (the signature pieces) is ever printed.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace wf::server {

class AdminCommands {
public:
    static constexpr int kUsageError = 2;

    // `args` without the program name.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static const char* Usage();
};

}  // namespace wf::server
