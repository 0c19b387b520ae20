/*
 * Zips real folders, unpacks them again and checks what arrives, what is refused and how content
 * packages are found. Refusals return false and log an error instead of throwing, so the tests
 * take the errors and count or read them.
 */
#include "sdk/core/utils/ZipUtils.h"

#include <sstream>

#include "engine/core/Strings.h"
#include "sdk/core/utils/AssetBundlesWrapper.h"
#include "tests/support/SdkTest.h"

namespace sdk {
namespace {

class ZipUtilsTest : public tests::SdkTest {
protected:
    /// Extracts into "out" an archive of one file of that name.
    bool ExtractEntryNamed(const std::string& name) {
        const TempFolder source;
        // The placeholder is as long as the real name, so swapping one for the other in the
        // finished archive leaves its recorded lengths and offsets true. This allows names that
        // could not be created as files.
        const std::string standIn(name.size(), 'Q');
        Files::Write(source.Path() / standIn, "text");
        ZipUtils::Zip(source.Path(), source.Path() / "a.zip", CompressionLevel::NoCompression, false);
        std::istringstream archive(Strings::Replace(*Files::Read(source.Path() / "a.zip"), standIn, name));
        return ZipUtils::Extract(archive, DataFolder::File("out"));
    }
};

TEST_F(ZipUtilsTest, PacksAndUnpacksAFolderButOverwritesNothing) {
    Files::CreateFolders(DataFolder::File("media/empty"));
    WriteFile("media/tune.txt", std::string(10'000, 'a'));
    const auto lastYear = std::filesystem::file_time_type::clock::now() - std::chrono::years(1);
    last_write_time(DataFolder::File("media/tune.txt"), lastYear);
    const Path archive = DataFolder::File("media.zip");
    // The last argument puts the folder itself into the archive, hence "out/media/" below; the
    // trailing slash must not lose its name.
    ASSERT_TRUE(ZipUtils::Zip(DataFolder::File("media/"), archive, CompressionLevel::Optimal, true));

    EXPECT_TRUE(ZipUtils::Extract(archive, DataFolder::File("out/")));
    EXPECT_EQ(ReadFile("out/media/tune.txt"), std::string(10'000, 'a'));
    EXPECT_TRUE(HasFile("out/media/empty"));
    // A zip keeps a coarse local time without a zone, so the two times need not match exactly.
    EXPECT_LT(abs(last_write_time(DataFolder::File("out/media/tune.txt")) - lastYear), std::chrono::hours(2));

    // In turn: the files are there already, the source is no archive, and the archive to be
    // written exists. Each logs one error.
    EXPECT_FALSE(ZipUtils::Extract(archive, DataFolder::File("out")));
    EXPECT_FALSE(ZipUtils::Extract(DataFolder::File("media/tune.txt"), DataFolder::File("other")));
    EXPECT_FALSE(ZipUtils::Zip(DataFolder::File("media"), archive, CompressionLevel::Optimal, true));
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(ZipUtilsTest, RefusesEntriesOutsideTheDestination) {
    // This name has ".." in it but stays inside, so it is accepted. It also creates "out", which
    // the link below needs.
    EXPECT_TRUE(ExtractEntryNamed("in/../inside"));
    create_directory_symlink(DataFolder::Root(), DataFolder::File("out/link"));
    // "../out-escaped" begins like the destination's own path, which would fool a plain comparison
    // of prefixes. "link/escaped" has no ".." and leaves through the symbolic link.
    for (const std::string name : {"../escaped", "in/../../escaped", "../out-escaped", "link/escaped"}) {
        EXPECT_FALSE(ExtractEntryNamed(name)) << name;
    }
    EXPECT_FALSE(ExtractEntryNamed(DataFolder::File("escaped")));
    EXPECT_FALSE(HasFile("escaped") || HasFile("out-escaped"));
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("outside the destination")));
}

TEST_F(ZipUtilsTest, ContentPackagesLoadFromANamedFolderButADesktopHasNoneOfItsOwn) {
    // Writing this file also creates the folder that the package below is zipped into.
    WriteContent("AssetBundles/Extra/broken", "no archive");
    WriteContent("tunes/one.txt", "la");
    const Path content = temporaryFolder / "content";
    ZipUtils::Zip(content / "tunes", content / "AssetBundles/Extra/tunes", CompressionLevel::Optimal, false);

    AssetBundle bundle;
    AssetBundlesWrapper::GetAssetBundle("Extra", "tunes", [&](AssetBundle loaded) { bundle = std::move(loaded); });
    RunFrames(2);
    // Asserted, because the bundle is dereferenced next.
    ASSERT_TRUE(bundle && AssetBundlesWrapper::GetAssetBundleSync("Extra", "tunes"));
    EXPECT_EQ(bundle->Read(bundle->Entries().at(0)), "la");

    for (const char* name : {"broken", "missing"}) EXPECT_FALSE(AssetBundlesWrapper::GetAssetBundleSync("Extra", name));
    EXPECT_EQ(TakeErrors().size(), 2u);
    // Without a named folder, the desktop only logs a line, which is no error and needs no taking.
    EXPECT_FALSE(AssetBundlesWrapper::LoadAssetBundleSync("tunes"));
    EXPECT_EQ(logged.back(), "Platform not supported: LinuxPlayer");
}

}  // namespace
}  // namespace sdk
