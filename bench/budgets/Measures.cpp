#include "bench/budgets/Measures.h"

#include <time.h>

#include "engine/audio/Audio.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Object.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Device.h"
#include "engine/platform/PendingWork.h"
#include "engine/platform/RenderThread.h"
#include "engine/platform/TempFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tools/drive/Driver.h"
#include "tools/drive/SaveFixture.h"
#include "tools/drive/Selector.h"
#include "tools/drive/Stats.h"
#include "tools/drive/Targets.h"

namespace bench {

namespace {

using namespace tools;
using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 SIZE{1280, 720};
/// A swipe across the room and the glide after it, in frames.
constexpr int SWIPE_FRAMES = 24;
constexpr int GLIDE_FRAMES = 36;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The render thread's clock, which the driver's drawing runs on.
double RenderThreadCpuMs() {
    return std::chrono::duration<double, std::milli>(Window::Current()->Render().CpuTime()).count();
}

/// What one drawn frame cost.
struct Frame {
    double logicMs;   ///< Time on the game thread's clock, before drawing starts.
    double cpuMs;     ///< Time on the game thread's clock, up to handing the frame to the render thread.
    double renderMs;  ///< Time on the render thread's clock, until the frame is drawn.
    double submitMs;  ///< Time on the wall clock, up to submitting the frame.
    double drawnMs;   ///< Time on the wall clock, until the frame is drawn.
    int drawCalls;
    int triangles;
};

Frame DrawFrame(GameRun& game) {
    PendingWork::Settle();
    const Clock::time_point start = Clock::now();
    const double cpuStart = ThreadCpuMs(), renderStart = RenderThreadCpuMs();
    game.Step();
    const double logicMs = ThreadCpuMs() - cpuStart;
    Renderer::Draw();
    const double cpuMs = ThreadCpuMs() - cpuStart;
    const double submitMs = Milliseconds(Clock::now() - start);
    Renderer::Finish();
    const double renderMs = RenderThreadCpuMs() - renderStart;
    const RenderStats drawn = Renderer::Stats();
    return {logicMs, cpuMs, renderMs, submitMs, Milliseconds(Clock::now() - start), drawn.drawCalls, drawn.triangles};
}

/// Draws `count` frames, each after `input` (if any) has had its number.
std::vector<Frame> DrawFrames(GameRun& game, int count, const std::function<void(int)>& input = {}) {
    std::vector<Frame> frames;
    frames.reserve(count);
    for (int frame = 0; frame < count; ++frame) {
        if (input) input(frame);
        frames.push_back(DrawFrame(game));
    }
    return frames;
}

void Execute(Driver& driver, std::string_view command) {
    if (const Answer answer = driver.Execute(command); answer.error) Fail("{}: {}", command, *answer.error);
}

/// Adds the percentiles of `frames` to `figures` under `prefix`.
void AddFrames(Figures& figures, const std::string& prefix, const std::vector<Frame>& frames) {
    const auto add = [&](const std::string& name, double Frame::* field) {
        std::vector<double> samples;
        samples.reserve(frames.size());
        for (const Frame& frame : frames) samples.push_back(frame.*field);
        const Percentiles percentiles = Percentiles::Of(std::move(samples));
        figures[prefix + name + "P50"] = percentiles.p50;
        figures[prefix + name + "P95"] = percentiles.p95;
        figures[prefix + name + "P99"] = percentiles.p99;
        figures[prefix + name + "Max"] = percentiles.max;
    };
    add("Logic", &Frame::logicMs);
    add("Cpu", &Frame::cpuMs);
    add("Render", &Frame::renderMs);
    add("Submit", &Frame::submitMs);
    add("Frame", &Frame::drawnMs);
    figures[prefix + "DrawCalls"] = std::ranges::max(frames, {}, &Frame::drawCalls).drawCalls;
    figures[prefix + "Triangles"] = std::ranges::max(frames, {}, &Frame::triangles).triangles;
}

}  // namespace

Figures MeasureStart(Clock::time_point spawned) {
    // As the game starts in its own window, with the offscreen surface that draws the same pixels.
    const TempFolder folder;
    Window window({.width = SIZE.x, .height = SIZE.y, .offscreen = true});
    app::Options options;
    options.dataDir = folder.Path();
    options.size = window.Size();
    app::Application application(options);
    Audio::OpenDevice();
    application.RunFrame(GameRun::FRAME);
    Renderer::Draw();
    Renderer::Finish();
    return {{"firstFrameMs", Milliseconds(Clock::now() - spawned)}, {"peakMb", Device::PeakResidentMb()}};
}

Figures MeasureRoom(const std::filesystem::path& save, int frames) {
    const TempFolder folder;
    WriteSave(ReadSaveFixture(save), folder.Path());
    RunOptions options;
    options.dataDir = folder.Path();
    options.size = SIZE;
    options.clock = ParseClock("2026-03-05T14:00:00");
    Driver driver(options);
    GameRun& game = driver.game;
    Execute(driver, "until scene Intro");
    Execute(driver, "wait 1");
    game.OpenWindow();
    DrawFrame(game);

    // The room loads in one frame, between the fades; every frame from the tap on is drawn.
    Figures figures;
    const Vec2 play = ResolveTarget("@PlayButton");
    InputFeed::FingerDown(0, play);
    for (int frame = 0; SceneManager::Active().name != "Room"; ++frame) {
        if (frame == 3) InputFeed::FingerUp(0, play);
        if (frame == GameRun::FramesIn(30)) Fail("the room did not load");
        const Frame drawn = DrawFrame(game);
        figures["loadMs"] = drawn.drawnMs;
        figures["loadCpuMs"] = drawn.cpuMs;
    }
    figures["loadPeakMb"] = Device::PeakResidentMb();
    const std::vector<Frame> after = DrawFrames(game, GameRun::FramesIn(0.5));
    figures["afterLoadMaxMs"] = std::ranges::max(after, {}, &Frame::drawnMs).drawnMs;

    Execute(driver, "wait 3");
    DrawFrame(game);
    figures["adults"] = static_cast<double>(Selector("@Adult_*").All().size());
    figures["objects"] = static_cast<double>(ActiveObjects().size());

    AddFrames(figures, "still", DrawFrames(game, frames));

    // Swipes to and fro along the bottom of the floor, where nothing takes the finger but the room itself.
    const std::array<Vec2, 2> ends{Vec2(960, 50), Vec2(200, 50)};
    const Object& camera = Selector(":Camera").First();
    float left = camera.Position().x, right = left;
    const auto swipe = [&](int frame) {
        const int cycle = frame / (SWIPE_FRAMES + GLIDE_FRAMES), step = frame % (SWIPE_FRAMES + GLIDE_FRAMES);
        const Vec2 &from = ends[cycle % 2], &to = ends[1 - cycle % 2];
        const Vec2 at = Lerp(from, to, static_cast<float>(std::min(step, SWIPE_FRAMES)) / SWIPE_FRAMES);
        if (step == 0) InputFeed::FingerDown(0, from);
        if (step > 0 && step < SWIPE_FRAMES) InputFeed::FingerMove(0, at);
        if (step == SWIPE_FRAMES) InputFeed::FingerUp(0, at);
        left = std::min(left, camera.Position().x);
        right = std::max(right, camera.Position().x);
    };
    const std::vector<Frame> scrolling = DrawFrames(game, frames, swipe);
    AddFrames(figures, "scroll", scrolling);
    figures["scrolledUnits"] = right - left;
    figures["drawCalls"] = std::max(figures["stillDrawCalls"], figures["scrollDrawCalls"]);
    figures["peakMb"] = Device::PeakResidentMb();
    figures["textureMb"] = Renderer::Stats().textureMb;
    return figures;
}

}  // namespace bench
