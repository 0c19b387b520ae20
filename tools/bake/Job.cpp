/*
 * Gives access to the source folder and words the faults found in it. Read keeps each text in a
 * map shared by the planning and baking threads under one mutex, while List looks at the disk anew
 * on each call.
 */
#include "tools/bake/Job.h"

#include "tools/bake/Files.h"

#include <fmt/format.h>
#include <algorithm>

namespace tools::inline bake {

BakeError::BakeError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

bool Sources::Exists(std::string_view path) const {
    return std::filesystem::is_regular_file(root / path);
}

std::string Sources::Read(std::string_view path) const {
    {
        // Held for the lookup only: the file is read without the lock, so that a slow disk does
        // not hold up other threads.
        const std::scoped_lock lock(mutex);
        if (const auto known = texts.find(path); known != texts.end()) return known->second;
    }
    std::string text = ReadFile(root / path);
    const std::scoped_lock lock(mutex);
    // Another thread may have read it meanwhile: the first reading stands.
    return texts.try_emplace(std::string(path), std::move(text)).first->second;
}

std::vector<std::string> Sources::List() const {
    std::vector<std::string> paths;
    for (std::filesystem::recursive_directory_iterator entry(root), end; entry != end; ++entry) {
        if (entry->path().filename().string().starts_with('.')) {
            // Keeps the walk out of a hidden folder; for a hidden file it has no effect.
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            paths.push_back(entry->path().lexically_relative(root).generic_string());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace tools::inline bake
