/*
 * Breaks a working rig in three ways and checks that CheckRigs names the file and line. Each step
 * writes sources, bakes them without errors and then checks the baked folder, which shows that the
 * fault is found by CheckRigs and not by the bake. The steps build on each other's files.
 */
#include "tests/tools/BakeTest.h"
#include "tools/bake/RigCheck.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using RigCheckTest = BakeTest;

/// Rigs are copied, not baked: the bake reads them afterwards, and fails on one that an edit of its own, or of the
/// drawing under it, has broken.
TEST_F(RigCheckTest, ABrokenRigOrADrawingThatNoLongerHasItsPartFailsTheBake) {
    // Left without its closing tag, so that a drawing can add a part or end at once.
    const std::string doll =
        R"(<svg><g part="body"><rect width="9" height="9"/><g part="arm"><rect width="3" height="9"/></g></g>)";
    Write("doll.svg", doll + R"(<g part="eyes-closed"><rect width="4" height="2"/></g></svg>)");
    const std::string sound =
        "sheet: doll\nclips:\n  wave: {length: 1, arm.rotate: {wave: 20}}\nskins:\n  sleepy: {body: '#eyes-closed'}\n";
    Write("doll.rig.yaml", sound);
    ASSERT_THAT(Bake().errors, testing::IsEmpty());
    EXPECT_THAT(CheckRigs(settings.bakedFolder), testing::IsEmpty());

    Write("doll.rig.yaml", "sheet: doll\nclips:\n  wave: {length: 1, leg.rotate: {wave: 20}}\n");
    ASSERT_THAT(Bake().errors, testing::IsEmpty());
    EXPECT_THAT(CheckRigs(settings.bakedFolder), ElementsAre(AllOf(HasSubstr("doll.rig.yaml:3"), HasSubstr("leg"))));

    Write("doll.rig.yaml", "sheet: doll\nclips:\n  wave: {length: 1, arm.rotate: {wave: 20}\n");
    ASSERT_THAT(Bake().errors, testing::IsEmpty());
    EXPECT_THAT(CheckRigs(settings.bakedFolder), ElementsAre(HasSubstr("doll.rig.yaml:4")));

    // The rig is whole again and its drawing loses the part: the report still points into the rig,
    // at the skin on the fifth line of `sound`.
    Write("doll.rig.yaml", sound);
    Write("doll.svg", doll + "</svg>");
    ASSERT_THAT(Bake().errors, testing::IsEmpty());
    EXPECT_THAT(CheckRigs(settings.bakedFolder),
                ElementsAre(AllOf(HasSubstr("doll.rig.yaml:5"), HasSubstr("eyes-closed"))));
}

}  // namespace
}  // namespace tests
