/*
 * Checks that queued file operations keep their order and report on the main thread, and that
 * records outlast a restart. Answers are collected by callbacks, most of which need a frame to
 * arrive.
 */
#include "sdk/core/FileWrapper.h"

#include "sdk/core/native/OrvaToolsRecords.h"
#include "tests/support/SdkTest.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum FileTaskCode;
using FileWrapperTest = tests::SdkTest;

TEST_F(FileWrapperTest, RunsOperationsInOrderAndAnswersOnTheMainThread) {
    std::vector<std::pair<FileTaskCode, std::string>> answers;
    const auto onRead = [&](FileTaskCode code, const std::string& text) {
        EXPECT_TRUE(App::IsMainThread());
        answers.emplace_back(code, text);
    };
    const auto onSaved = [&](FileTaskCode code) { onRead(code, "saved"); };
    const Path path = DataFolder::File("notes.txt");

    FileWrapper::ReadFileAsync(path, onRead);
    // Writes without a callback leave no answer, but the later read proves that both ran, in
    // order, before the append.
    FileWrapper::WriteFileAsync(path, "first");
    FileWrapper::WriteFileAsync(path, "second");
    FileWrapper::AppendFileAsync(path, " and more", onSaved);
    FileWrapper::ReadFileAsync(path, onRead);
    // A file cannot act as a folder, so this write has to end in Error.
    FileWrapper::WriteFileAsync(path / "inside a file", "", onSaved);
    FileWrapper::ReadFileAsync("", onRead);
    // One answer is there before any frame has run. Taking it out leaves the four queued ones to
    // be checked by themselves.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(Pair(FileNotFound, "")));

    RunFrames(1);
    EXPECT_THAT(answers, ElementsAre(Pair(FileNotFound, ""), Pair(Success, "saved"), Pair(Success, "second and more"),
                                     Pair(Error, "saved")));
}

TEST_F(FileWrapperTest, RecordsSurviveTheEndOfTheApp) {
    FileWrapper::Serialize(DataFolder::File("good.json"), OrvaToolsEventData{"k", "v"}, {});
    WriteFile("bad.json", "{");
    // No frame runs after Serialize, so the restart itself must not lose the pending write.
    Restart();

    std::vector<std::string> values;
    for (const char* name : {"good.json", "bad.json", "missing.json"}) {
        FileWrapper::Deserialize<OrvaToolsEventData>(
            DataFolder::File(name), [&](const auto& record) { values.push_back(record ? record->value : "none"); });
    }
    RunFrames(1);
    EXPECT_THAT(values, ElementsAre("v", "none", "none"));
}

}  // namespace
}  // namespace sdk
