#pragma once

#include "tools/bake/Job.h"

#include <map>

namespace tools::inline bake {

struct BakeSettings {
    std::filesystem::path sourceFolder;
    std::filesystem::path bakedFolder;
    /// Where results are shared with other checkouts, or empty.
    std::filesystem::path cacheFolder;
    /// Files from outside the sources to copy as well, by their path in the baked folder.
    std::map<std::string, std::filesystem::path> extraFiles;
};

struct BakeReport {
    int baked = 0, fetched = 0, unchanged = 0, removed = 0;
    /// Each starts with the file, and the line if there is one.
    std::vector<std::string> errors;
};

/// Brings the baked folder up to date with the sources. A manifest in that folder remembers what each job was last
/// made from and which files it made.
class Bakery {
public:
    /// Plans the jobs of the sources as they are now.
    explicit Bakery(BakeSettings settings, std::vector<Baker> bakers = AllBakers());

    /// Does every job that is out of date, and removes what no job makes any more.
    BakeReport BakeAll();
    /// Does only the jobs whose name is `wanted`.
    BakeReport BakeSome(const std::function<bool(const std::string& name)>& wanted);

private:
    struct Plan {
        Job job;
        std::string source;
        /// Empty for a plain copy.
        std::string codeHash;
        std::string key;
    };
    struct Record {
        std::string key, essenceKey;
        std::vector<std::string> outputs;

        bool operator==(const Record&) const = default;
    };
    using Manifest = std::map<std::string, Record>;
    enum class Outcome { Unchanged, Fetched, Baked };

    std::vector<Plan> PlanSource(const std::string& path) const;
    BakeReport Bake(const std::function<bool(const std::string&)>& wanted, bool removeStale);
    Outcome Update(const Plan& plan, Record& record) const;
    int RemoveOrphans(const Manifest& before, const Manifest& after) const;
    Manifest ReadManifest() const;
    void WriteManifest(const Manifest& manifest) const;

    BakeSettings settings;
    Sources sources;
    std::vector<Baker> bakers;
    std::vector<Plan> plans;
    std::vector<std::string> planningErrors;
};

}  // namespace tools::inline bake
