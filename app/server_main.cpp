// wrenfell-server: the game's web server and its admin commands.
#include <iostream>
#include <string>
#include <vector>

#include "server/AdminCommands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return wf::server::AdminCommands::Run(args, std::cout, std::cerr);
}
