#include <benchmark/benchmark.h>

#include <bit>
#include <fstream>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/render/PictureSheet.h"
#include "engine/render/gpu/PixelWork.h"

namespace {

using namespace engine;

/// Reads every baked picture sheet of the game, as a room full of creatures and toys reads most of them in the frame
/// that shows it. The text is in memory, so that only the reading is measured.
void ReadBakedSheets(benchmark::State& state) {
    std::vector<std::string> sheets;
    std::size_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::Root())) {
        if (entry.path().extension() != PictureSheet::SUFFIX) continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        bytes += sheets.emplace_back(std::move(text).str()).size();
    }
    if (sheets.empty()) return state.SkipWithError("no baked sheets beside the program");

    std::size_t pictures = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (const std::string& sheet : sheets) pictures += PictureSheet::Decode(sheet).pictures.size();
    }
    state.counters["sheets"] = static_cast<double>(sheets.size());
    state.counters["pictures"] = benchmark::Counter(static_cast<double>(pictures), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(ReadBakedSheets)->Unit(benchmark::kMillisecond);

/// Halves a large picture, as one that is drawn far smaller than it was painted is shrunk before it is drawn.
void HalvePicture(benchmark::State& state) {
    Image image(2047, 1535);
    std::uint32_t seed = 1;
    for (Pixel& pixel : image.Pixels()) {
        seed = seed * 1664525 + 1013904223;
        pixel = std::bit_cast<Pixel>(seed);
    }
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Halved(image));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.Pixels().size_bytes()));
}
BENCHMARK(HalvePicture)->Unit(benchmark::kMillisecond);

/// Reads the baked pixels of a large picture, made of flat strokes and soft edges as painted pictures are.
void DecompressPicture(benchmark::State& state) {
    Image image(2047, 1535);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const auto shade = static_cast<std::uint8_t>((x / 37 + y / 23) % 5 * 50 + (x * y) % 3);
            image.At(x, y) = {shade, static_cast<std::uint8_t>(255 - shade), 128, static_cast<std::uint8_t>(x % 256)};
        }
    }
    const std::string baked = image.Compress();
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Image::Decompress(baked));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.Pixels().size_bytes()));
}
BENCHMARK(DecompressPicture)->Unit(benchmark::kMillisecond);

}  // namespace
