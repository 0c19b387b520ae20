/*
 * Plans a set of jobs for each source file and then does those whose results are out of date. The
 * constructor reads and hashes the sources on several threads and collects plans and planning
 * errors. Bake then locks the baked folder, compares each plan with the manifest through Update,
 * removes files that are no longer made and writes the new manifest. A failing job becomes a line
 * in the report and does not stop the others.
 */
#include "tools/bake/Bakery.h"

#include "tools/bake/Files.h"
#include "tools/bake/Parallel.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>
#include <algorithm>
#include <iomanip>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

namespace tools::inline bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view MANIFEST = ".manifest";

/// Keeps other bakers out of a folder while it lives.
class FolderLock {
public:
    // Makes the folder first, since the lock is taken on the folder itself. The call waits until
    // another holder is done. O_CLOEXEC keeps a program started meanwhile from inheriting the
    // descriptor and with it the lock.
    explicit FolderLock(const fs::path& folder) {
        fs::create_directories(folder);
        descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0 || flock(descriptor, LOCK_EX) != 0)
            throw std::runtime_error(fmt::format("cannot lock {}", folder.string()));
    }
    // A copy would close the same descriptor, and so release the lock, a second time.
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor); }

private:
    int descriptor;
};

/// Copies the bytes that its key is made from, as they were read when the bake was planned.
Job CopyJob(const std::string& path, std::string bytes) {
    // Copies of the function share these bytes. The job's input is a copy of its own, which is
    // dropped once it is hashed.
    auto planned = std::make_shared<const std::string>(std::move(bytes));
    return {path, {*planned}, [=] { return std::vector<Output>{{path, *planned}}; }};
}

std::string KeyOf(std::string_view name, std::string_view codeHash, const std::vector<std::string>& inputs) {
    std::string text = fmt::format("{}\n{}", name, codeHash);
    // Inputs are hashed one by one, so that moving text from one to the next changes the key:
    // "ab", "c" and "a", "bc" do not meet.
    for (const std::string& input : inputs) text += '\n' + HashOf(input);
    return HashOf(text);
}

/// The error as a line of the report: under its source's name, unless it says where it is by itself.
std::string Describe(const std::exception& error, std::string_view source) {
    const std::string_view message = error.what();
    if (dynamic_cast<const BakeError*>(&error) || message.starts_with(source)) return std::string(message);
    return fmt::format("{}: {}", source, message);
}

/// A job's outputs as one file of the cache.
std::string Pack(const std::vector<Output>& outputs) {
    std::ostringstream stream;
    stream << outputs.size();
    // Lengths stand in place of separators, so the bytes may hold anything. One output `a` with
    // the bytes `hi` becomes: 1 "a" 2, a line break, hi.
    for (const Output& output : outputs)
        stream << ' ' << std::quoted(output.path) << ' ' << output.bytes.size() << '\n' << output.bytes;
    return std::move(stream).str();
}

/// Empty if the file is missing or damaged: the job is then simply run.
std::optional<std::vector<Output>> Unpack(const fs::path& file) {
    if (!fs::exists(file)) return {};
    std::istringstream stream(ReadFile(file));
    std::vector<Output> outputs;
    std::size_t count = 0, size = 0;
    for (stream >> count; outputs.size() < count;) {
        Output& output = outputs.emplace_back();
        // ignore() skips the line break after the size. A size larger than the whole file is a
        // sign of damage, and is refused before memory is taken for it.
        if (!(stream >> std::quoted(output.path) >> size).ignore() || size > stream.view().size()) return {};
        output.bytes.resize(size);
        stream.read(output.bytes.data(), static_cast<std::streamsize>(size));
    }
    // Catches a count that is no number, and last bytes that are cut short.
    if (!stream) return {};
    return outputs;
}

}  // namespace

// `sources` takes its folder from the member `settings`, which is built first: the parameter has
// been moved from by then.
Bakery::Bakery(BakeSettings bakeSettings, std::vector<Baker> allBakers)
    : settings(std::move(bakeSettings)), sources(settings.sourceFolder), bakers(std::move(allBakers)) {
    const std::vector<std::string> paths = sources.List();
    std::mutex mutex;
    ParallelFor(paths.size(), [&](std::size_t index) {
        try {
            // Planned outside the lock, so that the threads wait for each other only while they
            // store results.
            std::vector<Plan> planned = PlanSource(paths[index]);
            const std::scoped_lock lock(mutex);
            std::ranges::move(planned, std::back_inserter(plans));
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex);
            planningErrors.push_back(Describe(error, paths[index]));
        }
    });
    for (const auto& [path, file] : settings.extraFiles) {
        Job job = CopyJob(path, ReadFile(file));
        // Takes the inputs out of the job: once the key is made their text is not needed, and
        // would otherwise stay in memory as long as the plan.
        const std::string key = KeyOf(path, "", std::exchange(job.inputs, {}));
        plans.push_back({std::move(job), file.string(), "", key});
    }

    // The views point into `plans`, which must not grow while this map is in use. If two sources
    // make the same name, the later plan is reported with the earlier one's source.
    std::map<std::string_view, std::string_view> makers;
    for (const Plan& plan : plans) {
        if (const auto [other, isNew] = makers.emplace(plan.job.name, plan.source); !isNew)
            planningErrors.push_back(fmt::format("{}: {} makes {} too", plan.source, other->second, plan.job.name));
    }
}

std::vector<Bakery::Plan> Bakery::PlanSource(const std::string& path) const {
    const auto baker = std::ranges::find_if(bakers, [&](const Baker& each) { return path.ends_with(each.suffix); });
    const bool isCopied = baker == bakers.end();
    // An empty hash marks a plain copy, which Update then keeps out of the shared cache.
    const std::string codeHash(isCopied ? "" : CodeHash(baker->codeFolder));

    std::vector<Plan> planned;
    for (Job& job : isCopied ? std::vector{CopyJob(path, sources.Read(path))} : baker->plan(sources, path)) {
        const std::string key = KeyOf(job.name, codeHash, std::exchange(job.inputs, {}));
        planned.push_back({std::move(job), path, codeHash, key});
    }
    return planned;
}

BakeReport Bakery::BakeAll() {
    // A source that could not be planned has no jobs, but is not gone.
    return Bake([](const std::string&) { return true; }, planningErrors.empty());
}

BakeReport Bakery::BakeSome(const std::function<bool(const std::string&)>& wanted) {
    return Bake(wanted, false);
}

BakeReport Bakery::Bake(const std::function<bool(const std::string&)>& wanted, bool removeStale) {
    // Taken before the manifest is read and held until it is written, so that two bakers cannot
    // work from the same old state.
    const FolderLock folderLock(settings.bakedFolder);
    const Manifest before = ReadManifest();
    // Starting empty, `after` gets records only for the jobs done now, and the files of the rest
    // become orphans. Starting from `before`, jobs that are not wanted keep their records.
    Manifest after = removeStale ? Manifest() : before;
    BakeReport report{.errors = planningErrors};

    std::vector<const Plan*> chosen;
    for (const Plan& plan : plans)
        if (wanted(plan.job.name)) chosen.push_back(&plan);

    std::mutex mutex;
    ParallelFor(chosen.size(), [&](std::size_t index) {
        const Plan& plan = *chosen[index];
        const auto known = before.find(plan.job.name);
        Record record = known == before.end() ? Record() : known->second;
        // Deferred, so that Update runs beside other jobs. Both ways out of the try block take the
        // lock, and it is still held when the record is stored.
        std::unique_lock lock(mutex, std::defer_lock);
        try {
            const Outcome outcome = Update(plan, record);
            lock.lock();
            ++(outcome == Outcome::Baked     ? report.baked
               : outcome == Outcome::Fetched ? report.fetched
                                             : report.unchanged);
        } catch (const std::exception& error) {
            lock.lock();
            report.errors.push_back(Describe(error, plan.source));
            // A real key is never empty, so the job is tried again next time. If the job itself
            // threw, the record still lists its earlier outputs and their files stay.
            record.key = record.essenceKey = "";
        }
        after[plan.job.name] = std::move(record);
    });

    // With nothing changed, nothing is written. Orphans go before the manifest is replaced: if the
    // bake stops in between, the old manifest still lists them for the next one.
    if (after != before) {
        report.removed = RemoveOrphans(before, after);
        WriteManifest(after);
    }
    // Threads finish in any order, and unique drops only neighbours that are equal.
    std::ranges::sort(report.errors);
    report.errors.erase(std::ranges::unique(report.errors).begin(), report.errors.end());
    return report;
}

Bakery::Outcome Bakery::Update(const Plan& plan, Record& record) const {
    // True as well for a record without outputs. A new job is caught by its empty key instead, and
    // a job that makes no files can stay unchanged.
    const bool isIntact = std::ranges::all_of(
        record.outputs, [&](const std::string& path) { return fs::exists(settings.bakedFolder / path); });
    if (isIntact && record.key == plan.key) return Outcome::Unchanged;

    // Set before the job is run; the caller clears it if this throws. When only the key has
    // changed and the essence has not, the new key is kept, so the next bake stops at the test
    // above without asking for the essence.
    record.key = plan.key;
    const std::string essenceKey =
        plan.job.essence ? KeyOf(plan.job.name, plan.codeHash, {plan.job.essence()}) : plan.key;
    if (isIntact && record.essenceKey == essenceKey) return Outcome::Unchanged;
    record.essenceKey = essenceKey;

    const bool isShared = !settings.cacheFolder.empty() && !plan.codeHash.empty();
    // Spreads the cache over folders by the first two characters: a key `ab12` would lie at
    // `ab/ab12`.
    const fs::path cached = settings.cacheFolder / essenceKey.substr(0, 2) / essenceKey;
    std::optional<std::vector<Output>> outputs = isShared ? Unpack(cached) : std::nullopt;
    const Outcome outcome = outputs ? Outcome::Fetched : Outcome::Baked;
    if (!outputs) {
        outputs = plan.job.run();
        if (isShared) WriteFileAtomically(cached, Pack(*outputs));
    }

    record.outputs.clear();
    for (const Output& output : *outputs) {
        WriteFileAtomically(settings.bakedFolder / output.path, output.bytes);
        record.outputs.push_back(output.path);
    }
    return outcome;
}

int Bakery::RemoveOrphans(const Manifest& before, const Manifest& after) const {
    // Compares paths and not jobs, so a file that has passed from one job to another is kept.
    std::set<std::string> orphans;
    for (const auto& [name, record] : before) orphans.insert(record.outputs.begin(), record.outputs.end());
    for (const auto& [name, record] : after)
        for (const std::string& path : record.outputs) orphans.erase(path);
    for (const std::string& path : orphans) fs::remove(settings.bakedFolder / path);
    return static_cast<int>(orphans.size());
}

// Reads one job a line: name, key, essence key and then its outputs. Quotes keep names with spaces
// whole and let an empty key count as a word. Without a manifest each job looks new.
Bakery::Manifest Bakery::ReadManifest() const {
    Manifest manifest;
    if (!fs::exists(settings.bakedFolder / MANIFEST)) return manifest;
    std::istringstream lines(ReadFile(settings.bakedFolder / MANIFEST));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word;
        words >> std::quoted(word);
        Record& record = manifest[word];
        words >> std::quoted(record.key) >> std::quoted(record.essenceKey);
        while (words >> std::quoted(word)) record.outputs.push_back(word);
    }
    return manifest;
}

void Bakery::WriteManifest(const Manifest& manifest) const {
    std::ostringstream text;
    for (const auto& [name, record] : manifest) {
        text << std::quoted(name) << ' ' << std::quoted(record.key) << ' ' << std::quoted(record.essenceKey);
        for (const std::string& path : record.outputs) text << ' ' << std::quoted(path);
        text << '\n';
    }
    WriteFileAtomically(settings.bakedFolder / MANIFEST, text.view());
}

}  // namespace tools::inline bake
