/*
 * Times the game frame by frame and reduces the samples to percentiles. `Measure` takes three
 * readings of one clock in each frame, so the figures are cumulative: the drawn time contains the
 * submitted time, which contains the logic time.
 */
#include "tools/drive/Stats.h"

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/platform/PendingWork.h"
#include "engine/render/Renderer.h"
#include "tools/drive/Selector.h"

namespace tools::inline drive {

Percentiles Percentiles::Of(std::vector<double> samples) {
    std::ranges::sort(samples);
    // The rank is rounded up, then made an index: of 10 samples, p50 is (500 + 99) / 100 - 1 =
    // index 4, and p95 is index 9, the largest.
    const auto at = [&](size_t percent) { return samples[(samples.size() * percent + 99) / 100 - 1]; };
    return {at(50), at(95), at(99), samples.back()};
}

FrameStats Measure(GameRun& game, double seconds) {
    using Clock = std::chrono::steady_clock;
    // Frames that were not drawn have left their pictures unloaded, which a player's would not have.
    game.OpenWindow();
    // This frame is drawn before any timing, so loading pictures is not counted.
    Renderer::Draw();
    Renderer::Finish();

    FrameStats stats{};
    std::vector<double> logic, submitted, drawn;
    // At least one frame runs, so `Percentiles::Of` never gets an empty list.
    for (int frame = std::max(1, GameRun::FramesIn(seconds)); frame > 0; --frame) {
        // Done before the clock starts, to keep its time out of the samples.
        PendingWork::Settle();
        const Clock::time_point start = Clock::now();
        const auto elapsed = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
        game.Step();
        logic.push_back(elapsed());
        Renderer::Draw();
        submitted.push_back(elapsed());
        Renderer::Finish();
        drawn.push_back(elapsed());

        stats.drawCalls = std::max(stats.drawCalls, Renderer::Stats().drawCalls);
        stats.textureMb = std::max<double>(stats.textureMb, Renderer::Stats().textureMb);
        stats.objects = std::max(stats.objects, static_cast<int>(ActiveObjects().size()));
        stats.allObjects = std::max(stats.allObjects, static_cast<int>(AllObjects().size()));
    }
    stats.cpuMs = Percentiles::Of(std::move(submitted));
    stats.frameMs = Percentiles::Of(std::move(drawn));
    stats.logicMs = Percentiles::Of(std::move(logic));
    stats.rssMb = Device::ResidentMb();
    return stats;
}

}  // namespace tools::inline drive
