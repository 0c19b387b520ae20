/*
 * Checks which outputs a bake makes, keeps, fetches or removes as sources, outputs and the cache
 * change. Each test bakes several times over the same folders and compares the report's counts
 * with the files left behind.
 */
#include "tests/tools/BakeTest.h"

namespace tests {
namespace {

using BakeryTest = BakeTest;

// Holds two independent definitions, so an edit can change one and leave the other alone.
std::string Shapes(int dotRadius, int boxWidth) {
    return fmt::format(R"(<svg><define name="dot"><circle r="{}"/></define>
                               <define name="slab"><rect width="{}" height="9"/></define></svg>)",
                       dotRadius, boxWidth);
}

TEST_F(BakeryTest, RedoesOnlyWhatAnEditTouches) {
    Write("_shapes.svg", Shapes(10, 10));
    Write("toys/a.svg", R"(<svg><import href="_shapes"/><dot/></svg>)");
    Write("toys/b.svg", R"(<svg><import href="../_shapes"/><slab/></svg>)");
    Write("toys/a.data.yaml", "size: 1");
    // Two pictures and the data file; _shapes.svg is imported by both but is not counted as an
    // output of its own.
    EXPECT_EQ(Bake().baked, 3);
    EXPECT_EQ(ReadFile(settings.bakedFolder / "toys/a.data.yaml"), "size: 1");
    EXPECT_EQ(Bake().baked, 0);

    // Only the dot changes, so only toys/a is redone although toys/b imports the same file. Its
    // new width is 2 * 20 = 40.
    Write("_shapes.svg", Shapes(20, 10));
    EXPECT_EQ(Bake().baked, 1);
    EXPECT_NEAR(Sheet("toys/a").Find("")->size.x, 40, 1);

    // Losing one output file is enough to have its source baked again.
    std::filesystem::remove(settings.bakedFolder / "toys/b.pixels");
    EXPECT_EQ(Bake().baked, 1);
}

TEST_F(BakeryTest, RemovesWhatIsNoLongerMadeButKeepsTheOutputOfABrokenSource) {
    const std::string palettes = R"(<palette name="x"/><palette name="y"/><circle r="5"/></svg>)";
    Write("a.svg", R"(<svg palettes="*">)" + palettes);
    Write("note.txt", "hello");
    Bake();

    // The source no longer parses, so the outputs of the last good bake must survive.
    Write("a.svg", "<svg");
    EXPECT_THAT(Bake().errors, testing::SizeIs(1));
    EXPECT_TRUE(IsBaked("a@y.sheet"));

    Write("a.svg", R"(<svg palettes="x">)" + palettes);
    std::filesystem::remove(settings.sourceFolder / "note.txt");
    // The three are the sheet and pixels of a@y, and note.txt.
    EXPECT_EQ(Bake().removed, 3);
    EXPECT_TRUE(IsBaked("a@x.sheet"));
    EXPECT_FALSE(IsBaked("a@y.sheet") || IsBaked("note.txt"));
}

TEST_F(BakeryTest, AFileSavedAgainWhileABakeRunsIsBakedAsPlannedAndAgainNextTime) {
    Write("a.svg", R"(<svg><circle r="5"/></svg>)");
    Write("note.txt", "first");
    // The sources are taken in here, before the edits below, so this bake must still give "first"
    // and a width of 2 * 5 = 10.
    Bakery running(settings);
    Write("a.svg", R"(<svg><circle r="9"/></svg>)");
    Write("note.txt", "second");
    EXPECT_EQ(running.BakeAll().baked, 2);
    EXPECT_EQ(ReadFile(settings.bakedFolder / "note.txt"), "first");
    EXPECT_NEAR(engine::PictureSheet::Read(settings.bakedFolder / "a.sheet").Find("")->size.x, 10, 1);

    // Were the first bake recorded as matching the newer files, this would be 0 and the edits
    // would be lost.
    EXPECT_EQ(Bake().baked, 2);
    EXPECT_EQ(ReadFile(settings.bakedFolder / "note.txt"), "second");
    EXPECT_NEAR(Sheet("a").Find("")->size.x, 18, 1);
}

TEST_F(BakeryTest, SharesResultsThroughACacheThatMayBeDamaged) {
    settings.cacheFolder = folder.Path() / "cache";
    Write("a.svg", R"(<svg><circle r="5"/></svg>)");
    EXPECT_EQ(Bake().baked, 1);

    // An empty output folder with the same cache: the result is fetched, not baked.
    settings.bakedFolder = folder.Path() / "second";
    EXPECT_EQ(Bake().fetched, 1);
    EXPECT_EQ(ReadFile(folder.Path() / "second/a.pixels"), ReadFile(folder.Path() / "baked/a.pixels"));

    // Cutting 3 bytes off each cached file must lead to a fresh bake, not to a damaged result.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(settings.cacheFolder))
        if (entry.is_regular_file()) std::filesystem::resize_file(entry, entry.file_size() - 3);
    settings.bakedFolder = folder.Path() / "third";
    EXPECT_EQ(Bake().baked, 1);
}

}  // namespace
}  // namespace tests
