/*
 * Turns file requests into jobs for one component's worker and brings each result back to the main
 * thread. The public calls pack path and text into an operation, and `Queue` hands it to the
 * worker and posts the callback with the resulting code. The jobs own what they need, so callers
 * need not keep anything alive. `Queue` makes the component when it is first needed, and
 * `OnCreated` registers it.
 */
#include "sdk/core/FileWrapper.h"

#include "engine/core/App.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace sdk::inline core {
namespace {

struct State {
    Handle<FileWrapper> instance;
};

// Makes an exception into a code, so that the callback still comes. Text that `Deserialize` cannot
// parse ends here as Error too.
FileTaskCode Attempt(const std::function<FileTaskCode()>& operation) {
    try {
        return operation();
    } catch (const std::exception& error) {
        Log::Warning("FileWrapper: {}", error.what());
        return FileTaskCode::Error;
    }
}

}  // namespace

void FileWrapper::ReadFileAsync(const Path& path, OnFileReadCallback callback) {
    // Filled on the worker and read on the main thread. No lock is needed, as the callback is
    // posted only after the operation has ended.
    const auto contents = std::make_shared<std::string>();
    Read(
        path, [contents](const std::string& text) { *contents = text; },
        [contents, callback = std::move(callback)](FileTaskCode code) {
            if (callback) callback(code, *contents);
        });
}

void FileWrapper::WriteFileAsync(const Path& path, std::string contents, OnFileSavedCallback callback,
                                 FileAccess access) {
    Write(path, [contents = std::move(contents)] { return contents; }, std::move(callback), access);
}

void FileWrapper::AppendFileAsync(const Path& path, std::string contents, OnFileSavedCallback callback) {
    const auto append = [path, contents = std::move(contents)] {
        Files::Append(path, contents);
        return FileTaskCode::Success;
    };
    Queue(path, append, std::move(callback));
}

void FileWrapper::OnCreated() {
    Handle<FileWrapper>& instance = Global<State>().instance;
    // A later instance removes only its own component, not the object that holds it.
    if (instance) return DestroyComponentNow();
    instance = this;
    Owner().KeepAcrossScenes();
}

void FileWrapper::Read(const Path& path, std::function<void(const std::string&)> consume,
                       OnFileSavedCallback callback) {
    const auto read = [path, consume = std::move(consume)] {
        const std::optional<std::string> text = Files::Read(path);
        if (text) consume(*text);
        return text ? FileTaskCode::Success : FileTaskCode::FileNotFound;
    };
    Queue(path, read, std::move(callback));
}

void FileWrapper::Write(const Path& path, std::function<std::string()> produce, OnFileSavedCallback callback,
                        FileAccess access) {
    const auto write = [path, produce = std::move(produce), access] {
        // `produce` runs before `Replace` is entered, so if it throws, the file is not touched.
        Files::Replace(path, produce(), access);
        return FileTaskCode::Success;
    };
    Queue(path, write, std::move(callback));
}

void FileWrapper::Queue(const Path& path, Operation operation, OnFileSavedCallback callback) {
    if (path.empty()) {
        if (callback) callback(FileTaskCode::FileNotFound);
        return;
    }
    // This is a reference to the shared handle, not a copy: `OnCreated` fills it while the
    // component is added, and the `worker` line below reads it through the same name.
    const Handle<FileWrapper>& instance = Global<State>().instance;
    if (!instance) Object::Create("FileWrapper").AddComponent<FileWrapper>();
    instance->worker.Add([operation = std::move(operation), callback = std::move(callback)]() mutable {
        const FileTaskCode code = Attempt(operation);
        if (callback) App::Post([callback = std::move(callback), code] { callback(code); });
    });
}

}  // namespace sdk::inline core
