// Where tests write the pictures they draw: the build folder, never the checkout
// or wherever the test program happened to be started.
#pragma once

#include <filesystem>
#include <string>

namespace wf::test {

inline std::string OutputFile(const std::string& name) {
    std::filesystem::path folder = WF_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

}  // namespace wf::test
