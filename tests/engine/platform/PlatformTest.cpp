/*
 * Exercises what the engine asks of Linux: a data folder held by one process, settings, web
 * addresses, temporary folders and memory figures. Several tests bring about real conditions of
 * the system, such as a locked folder or a mapped block, and watch how the engine reports them.
 * The last test needs a fresh process, because what it measures depends on the state of the whole
 * heap.
 */
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/mman.h>

#include <cstring>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TempFolder.h"
#include "engine/platform/Uri.h"
#include "tests/support/AppTest.h"
#include "tests/support/SourceTree.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::Pair;
using testing::ThrowsMessage;
using PlatformTest = tests::AppTest;

TEST_F(PlatformTest, ADataFolderThatCannotBeUsedSaysWhy) {
    // A plain file stands where the path needs a folder, so nothing can be created below it.
    Files::Write(temporaryFolder / "file", "");
    EXPECT_THAT([&] { DataFolder::Open(temporaryFolder / "file/data"); },
                ThrowsMessage<FileError>(HasSubstr("cannot be created")));
    // /proc exists, but no one can create files in it, not even root.
    EXPECT_THAT([] { DataFolder::Open("/proc"); }, ThrowsMessage<FileError>(HasSubstr("cannot be written")));

    const int otherCopy = open(temporaryFolder.c_str(), O_RDONLY);
    // A flock belongs to the open file, not to the process, so this lock shuts out the engine's
    // own attempt just as another copy of the game would. Closing the descriptor releases it.
    flock(otherCopy, LOCK_EX);
    EXPECT_THAT([&] { DataFolder::Open(temporaryFolder); }, ThrowsMessage<FileError>(HasSubstr("in use")));
    close(otherCopy);
    // The failed attempts must leave no root behind.
    EXPECT_THROW(DataFolder::Root(), std::logic_error);
    EXPECT_NO_THROW(DataFolder::Open(temporaryFolder));
}

TEST_F(PlatformTest, SettingsRefuseUnknownKeysAndChoices) {
    Content::SetRoot(tests::SourceDir() / "content");
    // The value holds an = of its own, so the assignment has to be split at the first one.
    Settings::Override("config_url_1=http://host/?a=b");
    EXPECT_EQ(Settings::Get("config_url_1"), "http://host/?a=b");
    EXPECT_EQ(Settings::Get("event_theme"), "None");
    // In turn: a key that does not exist, a choice that its key does not offer, and an assignment
    // without an =.
    for (const char* assignment : {"colour=pink", "event_theme=Easter", "language"}) {
        EXPECT_ANY_THROW(Settings::Override(assignment)) << assignment;
    }
}

TEST_F(PlatformTest, SplitsAddressesAndOpensOnlyThoseOfTheWeb) {
    // What stands before the @ is a user name, so this address is not a loopback one although it
    // begins like it. The scheme and host are also in mixed case, and the port and fragment must
    // not end up in host or path.
    const Uri uri = Uri::Parse("HTTP://127.0.0.1@Example.com:80/a/b?x=1%262&y#top").value();
    EXPECT_EQ(uri.host, "example.com");
    EXPECT_EQ(uri.path, "/a/b");
    EXPECT_FALSE(uri.IsLoopback());
    // The query is split at & before it is unescaped, so %26 becomes part of a value rather than a
    // separator. A key without = gets an empty value.
    EXPECT_THAT(Uri::ParseQuery(uri.query), ElementsAre(Pair("x", "1&2"), Pair("y", "")));
    EXPECT_EQ(Uri::Escape("a b/ë"), "a%20b%2F%C3%AB");
    // Neither % is followed by two hex digits, so both stay as they are, and so does the plus.
    EXPECT_EQ(Uri::Unescape("100%+%4"), "100%+%4");

    std::vector<std::string> opened;
    const Subscription watching = Device::OnOpenUrl().Subscribe([&](auto& url) { opened.push_back(url); });
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.com"}) Device::OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("https://example.com"));
}

TEST_F(PlatformTest, ATemporaryFolderIsNewAndGoesWithAllThatIsInIt) {
    std::filesystem::path made;
    {
        // Both get the same prefix at the same time and must still differ. The end of this scope
        // removes them, including the nested file.
        const TempFolder folder("vivlets-platform"), other("vivlets-platform");
        made = folder.Path();
        EXPECT_NE(made, other.Path());
        EXPECT_TRUE(made.filename().string().starts_with("vivlets-platform-")) << made;
        EXPECT_TRUE(std::filesystem::is_empty(made));
        std::filesystem::create_directories(made / "inner");
        Files::Write(made / "inner/file", "kept");
    }
    EXPECT_FALSE(std::filesystem::exists(made));
}

TEST_F(PlatformTest, TellsTheMemoryThisProcessHoldsNowAndAtItsMost) {
    constexpr size_t SIZE = 64 << 20;
    const double before = Device::ResidentMb();
    void* block = mmap(nullptr, SIZE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    // Anonymous pages take up memory only once they are written to, so without this the resident
    // size would hardly change.
    std::memset(block, 1, SIZE);
    const double holding = Device::ResidentMb();
    // Read while the block is still mapped, as it is compared with holding.
    const int used = Device::UsedMemory();
    munmap(block, SIZE);
    EXPECT_GT(before, 0);
    // The block is 64 MB; the range leaves room for what else the process takes or gives back
    // meanwhile.
    EXPECT_THAT(holding - before, AllOf(Ge(60), Le(100)));
    EXPECT_NEAR(used, holding, 2);
    // Given back, the block leaves what is held now, but not the most held so far.
    EXPECT_LT(Device::ResidentMb(), holding - 60);
    EXPECT_GE(Device::PeakResidentMb(), holding - 1);
}

TEST_F(PlatformTest, LargeBlocksGoBackToTheSystemWhateverWasFreedBefore) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer has an allocator of its own";
#endif
    // Kept in a volatile so that the compiler makes each allocation.
    static char* volatile block;
    const auto mappedWhileHolding = [](size_t size) {
        block = static_cast<char*>(std::malloc(size));
        block[size - 1] = 1;
        // hblkhd counts the bytes in blocks that malloc mapped separately from the heap. It is
        // read before the free, while the block still counts.
        const size_t mapped = mallinfo2().hblkhd;
        std::free(block);
        return mapped;
    };
    // The heap is the process's, and the tests before may have left in it free space where a large block fits. So
    // this runs in a process of its own, which starts as the game does.
    const auto returnsABlockOfTwoMegabytes = [&] {
        Device::ReturnLargeBlocksAtOnce();
        mappedWhileHolding(16 << 20);
        // Unmapping that block would have taught the library to keep blocks of up to its size in the heap.
        const size_t mapped = mappedWhileHolding(2 << 20) - mallinfo2().hblkhd;
        std::fprintf(stderr, "%zu bytes were mapped for it\n", mapped);
        // Ends the process at once, without destructors or exit handlers; the exit code carries
        // the verdict to the parent.
        std::_Exit(mapped >= size_t{2 << 20} ? 0 : 1);
    };
    // In this style the child starts the test program anew instead of continuing from a fork, so
    // it does not inherit the heap of earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(returnsABlockOfTwoMegabytes(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
