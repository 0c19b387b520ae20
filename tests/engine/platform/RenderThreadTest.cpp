/*
 * Pins down the contract of a thread that runs posted commands in order, between an enter and a
 * leave function. Post queues and returns, PostFrame waits for the frame before it, Call brings
 * back a result, and Wait drains the queue. A command's exception surfaces on the posting thread
 * at one of the waiting calls, or in the log if the thread ends first.
 */
#include "engine/platform/RenderThread.h"

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/AppTest.h"

namespace {

using engine::RenderThread;
using namespace std::chrono_literals;

// The log and the thread id are declared outside the inner scope, so they outlive the thread that
// writes them. The log is compared only after the scope has ended it.
TEST(RenderThreadTest, RunsAllThatIsPostedInOrderOnItsOwnThreadBetweenEnterAndLeave) {
    std::vector<std::string> log;
    std::thread::id where;
    {
        const auto enter = [&] {
            log.push_back("enter");
            where = std::this_thread::get_id();
        };
        RenderThread render(enter, [&] { log.push_back("leave"); });
        render.Post([&] { log.push_back("one"); });
        render.PostFrame([&] { log.push_back("frame"); });
        // The answer is 3 because enter, one and frame have all run by then. Having waited for it,
        // this thread can also read the id that enter stored.
        EXPECT_EQ(render.Call([&] { return log.size(); }), 3u);
        EXPECT_NE(where, std::this_thread::get_id());
        // What is still queued when it ends runs before it leaves.
        render.Post([&] { log.push_back("last"); });
    }
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "one", "frame", "last", "leave"}));
}

TEST(RenderThreadTest, AFailureReachesTheGameThreadOnceAndTheCommandsAfterItStillRun) {
    RenderThread render([] {}, [] {});
    bool ranAfter = false;
    render.Post([] { throw std::runtime_error("the shader was refused"); });
    render.Post([&] { ranAfter = true; });
    EXPECT_THROW(
        {
            try {
                render.Wait();
            } catch (const std::runtime_error& error) {
                // The inner handler checks the text and throws again, so that the outer macro can
                // check the type.
                EXPECT_STREQ(error.what(), "the shader was refused");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_TRUE(ranAfter);
    // The first Wait handed the failure over, so a second one has nothing to report.
    EXPECT_NO_THROW(render.Wait());

    // A frame that fails is reported when the next one is handed over.
    render.PostFrame([] { throw std::runtime_error("lost the window"); });
    EXPECT_THROW(render.PostFrame([] {}), std::runtime_error);
    EXPECT_NO_THROW(render.Wait());
}

TEST(RenderThreadTest, RunsNothingOnceItFailedToEnter) {
    bool ran = false;
    // The constructor does not throw; the failure shows at the first call that waits.
    RenderThread render([] { throw std::runtime_error("no context"); }, [] {});
    render.Post([&] { ran = true; });
    EXPECT_THROW(render.Wait(), std::runtime_error);
    EXPECT_FALSE(ran);
    // Nor what comes later, which fails as it did rather than give a result that it never made.
    EXPECT_THROW(render.Call([] { return std::string("made"); }), std::runtime_error);
    EXPECT_THROW(render.Call([] {}), std::runtime_error);
}

TEST(RenderThreadTest, HoldsAtMostOneFrameInFlightAndNeverWaitsToPost) {
    RenderThread render([] {}, [] {});
    std::promise<void> release;
    // The frame blocks until the promise is fulfilled. A shared future can be copied, and so can
    // the lambda that holds it, which a plain future would prevent.
    render.PostFrame([drawing = release.get_future().share()] { drawing.wait(); });
    // Texture work for the next frame goes in behind the one being drawn.
    render.Post([] {});

    std::atomic<bool> handedOver = false;
    // The second frame is handed over from a thread of its own, since PostFrame is expected to
    // block and this thread must go on to release the first one.
    std::thread next([&] {
        render.PostFrame([] {});
        handedOver = true;
    });
    // Gives a wrong handover time to show. A slow machine cannot make the check below fail,
    // because the first frame is not released until after it.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(handedOver);
    release.set_value();
    next.join();
    EXPECT_TRUE(handedOver);
    render.Wait();
}

using RenderThreadEndTest = tests::AppTest;

TEST_F(RenderThreadEndTest, LogsAFailureThatNothingWaitedFor) {
    {
        RenderThread render([] {}, [] {});
        render.Post([] {});
        // Nothing waits after this, so the destructor is the last chance to report the failure,
        // and it must log it instead of throwing.
        render.PostFrame([] { throw std::runtime_error("the shader was refused"); });
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("the shader was refused"));
}

}  // namespace
