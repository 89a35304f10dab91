// SPDX-License-Identifier: MIT
// Runs the fuzz target once on each file named, or on each file of each
// folder named, so that the committed corpus is replayed in ordinary builds
// without libFuzzer. Exits non-zero when no input was found.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> inputs_named(std::span<char*> arguments) {
    std::vector<std::filesystem::path> inputs;
    for (const char* argument : arguments) {
        const std::filesystem::path path{argument};
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator{path}) {
                if (entry.is_regular_file()) {
                    inputs.push_back(entry.path());
                }
            }
        } else {
            inputs.push_back(path);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path) {
    std::ifstream file{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{file}, std::istreambuf_iterator<char>{}};
}

}  // namespace

int main(int argc, char** argv) {
    const auto inputs =
        inputs_named(std::span<char*>{argv, static_cast<std::size_t>(argc)}.subspan(1));
    for (const auto& input : inputs) {
        const auto bytes = read_bytes(input);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::cout << "replayed " << inputs.size() << " inputs\n";
    return inputs.empty() ? 1 : 0;
}
