// Linked into every test program: before any test runs, the program gets its
// own settings folder (tests must never read or write the developer's device
// id, server address or signature pieces) and SDL's dummy video and audio
// drivers, whether it is started by ctest or by hand.
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        // One folder per process: ctest runs the tests of one program side by side.
        const std::string folder = std::string(WF_TEST_CONFIG_DIR) + "/" + std::to_string(getpid());
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

const TestEnvironment g_environment;

}  // namespace
