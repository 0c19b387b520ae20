/*
 * Extracts arbitrary input as an archive and aborts if anything turns up outside the destination
 * folder. The places that entry names point to are listed first, then the archive is extracted,
 * and then those places and the data folder are looked at.
 */
#include <sstream>

#include "engine/platform/Zip.h"
#include "sdk/core/utils/ZipUtils.h"
#include "tests/fuzz/FuzzApp.h"

using namespace sdk;
namespace fs = std::filesystem;

namespace {

/// Where the entries' names point outside `folder`, however far, and nothing is yet.
std::vector<fs::path> PlacesOutside(std::string_view archive, const fs::path& folder) {
    std::vector<fs::path> places;
    try {
        for (const ZipEntry& entry : ZipReader(std::string(archive)).Entries()) {
            const fs::path target = (folder / entry.name).lexically_normal();
            const fs::path way = target.lexically_relative(folder);
            // An entry "../a" resolves to a place beside the folder, so its relative way starts
            // with "..". Places that exist beforehand are skipped, since finding them later would
            // prove nothing.
            if ((way.empty() || *way.begin() == "..") && !fs::exists(target)) places.push_back(target);
        }
    } catch (const ZipError&) {
    }
    return places;
}

}  // namespace

/// Whatever an archive holds, nothing lands outside the destination.
void tests::Fuzz(std::string_view input) {
    const TempFolder data;
    const FuzzApp app(data);
    const fs::path destination = data.Path() / "out";
    const std::vector<fs::path> outside = PlacesOutside(input, destination);
    std::istringstream archive{std::string(input)};
    ZipUtils::Extract(archive, destination);
    for (const fs::path& place : outside) Require(!fs::exists(place));
    for (const auto& entry : fs::directory_iterator(data.Path())) Require(entry.path().filename() == "out");
}
