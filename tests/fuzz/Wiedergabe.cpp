// Runs a fuzz target over the files it is given and every file below the folders it is given,
// in a fixed order, as libFuzzer does when it is handed files: a crash or a broken property ends
// the run. The normal build and test run replay the seeds and the regression corpus this way,
// without clang.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> dateien;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_regular_file(argv[i])) {
            dateien.push_back(argv[i]);
            continue;
        }
        if (!fs::is_directory(argv[i])) {
            std::fprintf(stderr, "neither file nor folder: %s\n", argv[i]);
            return 1;
        }
        for (const auto& e : fs::recursive_directory_iterator(argv[i]))
            if (e.is_regular_file())
                dateien.push_back(e.path());
    }
    std::sort(dateien.begin(), dateien.end());
    if (dateien.empty()) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }
    for (const fs::path& p : dateien) {
        std::ifstream in(p, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        std::fprintf(stderr, "%s\n", p.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", dateien.size());
    return 0;
}
