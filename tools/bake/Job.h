#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tools::inline bake {

/// A fault in a source file. Any other exception fails the bake too, and is reported under its source's name.
class BakeError : public std::runtime_error {
public:
    BakeError(std::string_view file, int line, std::string_view message);
};

/// The folder of source files. Paths are relative to it, with their suffix.
class Sources {
public:
    explicit Sources(std::filesystem::path root) : root(std::move(root)) {}

    const std::filesystem::path& Root() const { return root; }
    bool Exists(std::string_view path) const;
    /// Throws if the file cannot be read. A file is read once and then given as it was then, so that a job bakes the
    /// very text that its key was made from, even if the file is saved again while the bake runs.
    std::string Read(std::string_view path) const;
    /// Every file, sorted. Names that start with a dot are left out.
    std::vector<std::string> List() const;

private:
    std::filesystem::path root;
    mutable std::mutex mutex;
    mutable std::map<std::string, std::string, std::less<>> texts;
};

/// A file that a job makes. Its path is relative to the baked folder.
struct Output {
    std::string path;
    std::string bytes;
};

/// A piece of work, done again only when its inputs or its baker's code change.
struct Job {
    /// Unique among jobs: by custom the path of its main output.
    std::string name;
    /// Everything that the result depends on, such as the text of each file that it reads. Only a hash is kept.
    std::vector<std::string> inputs;
    /// Called on any thread, beside other jobs.
    std::function<std::vector<Output>()> run;
    /// Optional: asked when `inputs` have changed, for the little of them that the result really depends on. If that
    /// is as it was, the job is not run: an edit to a library then costs only those who use what was edited.
    std::function<std::string()> essence;
};

/// Turns the source files of one kind into jobs. The bakers are listed in Bakers.cpp; other files are copied.
struct Baker {
    std::string suffix;
    /// The folder under tools/bake/ that holds its code. A change to any file in it redoes its jobs.
    std::string codeFolder;
    /// Called for every source on every bake, on any thread, so it must be quick. A library file makes no jobs.
    /// `sources` outlives the jobs.
    std::function<std::vector<Job>(const Sources& sources, const std::string& path)> plan;
};

std::vector<Baker> AllBakers();

/// A hash of the files in a folder of tools/bake/, as they were when this program was built.
std::string_view CodeHash(std::string_view folder);

}  // namespace tools::inline bake
