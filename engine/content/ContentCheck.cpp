/*
 * Builds the content piece by piece and collects the distinct problems as text. Each check runs
 * inside a guard that turns an exception into a problem, so one bad file does not stop the rest.
 * The order matters: scenes and registered checks come before templates and data files, because
 * they record which templates are nested and may load assets, and the later steps ask about both.
 */
#include "engine/content/ContentCheck.h"

#include <algorithm>

#include "engine/content/ContentTypes.h"
#include "engine/content/SceneManager.h"
#include "engine/content/Template.h"

namespace engine::inline content {
namespace {

class Checker {
public:
    std::vector<std::string> Run() {
        Try("scenes.yaml", [] {
            for (const SceneInfo& scene : SceneManager::Scenes()) {
                // Called only for its exception when the file is missing. A scene listed without a
                // path is passed over.
                if (!scene.path.empty()) Content::File(scene.path + ".scene.yaml");
            }
        });
        for (const std::string& path : folder.List(".scene.yaml")) {
            Try(path, [&] { Build(Blueprint::ReadScene(folder, path)); });
        }
        RunRegisteredChecks();
        CheckTemplates();
        // An earlier failure may have kept a data file from being loaded, so an unloaded one means
        // something only while there are no problems.
        for (const std::string& path : folder.List(".data.yaml")) {
            // Only what loads a data file knows its type, so one that nothing loads cannot be checked.
            if (problems.empty() && !Assets::IsLoaded(path))
                Report("content/" + path + ".data.yaml: nothing loads this");
        }
        return problems;
    }

private:
    void RunRegisteredChecks() {
        for (const auto& [suffix, run] : ContentTypes::Checks()) {
            // An empty suffix gives a list of one empty path, so the check runs once and has no
            // subject to report.
            for (const std::string& path : suffix.empty() ? std::vector{std::string()} : folder.List(suffix)) {
                Try(path + suffix, [&] { run(path); });
            }
        }
    }

    /// A template that is only ever nested may lean on its surroundings, and is checked as part of them.
    void CheckTemplates() {
        std::vector<std::string> waiting = folder.List(".template.yaml");
        // All templates are read before any is judged, since a later one may nest an earlier one.
        for (const std::string& path : waiting) {
            try {
                nested.merge(Blueprint::ReadTemplate(folder, path).nested);
            } catch (const ContentError&) {  // NOLINT(bugprone-empty-catch): reported below, if it stands alone
            }
        }
        // True for a template that nothing nests, or that was also loaded by itself.
        const auto standsAlone = [&](const std::string& path) {
            return !nested.contains(path) || Assets::IsLoaded(typeid(Blueprint), path);
        };
        // Building one template may load another.
        for (auto next = waiting.begin(); (next = std::ranges::find_if(waiting, standsAlone)) != waiting.end();) {
            // The search starts from the front after each build, as a template passed over before
            // may have been loaded since. Erasing each one that was built makes the loop end.
            Try(*next, [&] { Build(*Template::Load(*next)); });
            waiting.erase(next);
        }
    }

    // The nested names are recorded before validation, so they count even if it throws.
    void Build(const Blueprint& blueprint) {
        nested.insert(blueprint.nested.begin(), blueprint.nested.end());
        Construction(blueprint).Validate();
    }

    void Try(const std::string& subject, const std::function<void()>& check) {
        try {
            check();
        } catch (const std::exception& error) {
            // An error that carries its own location is reported as it stands; others get the
            // subject in front, as in `room/ball: ...`.
            const auto* known = dynamic_cast<const ContentError*>(&error);
            Report((known && known->IsLocated()) || subject.empty() ? error.what() : subject + ": " + error.what());
        }
    }

    void Report(std::string problem) {
        // The same fault can surface through several scenes, but is listed once, in the order
        // found.
        if (std::ranges::find(problems, problem) == problems.end()) problems.push_back(std::move(problem));
    }

    const ContentFolder& folder = Content::Folder();
    std::set<std::string> nested;
    std::vector<std::string> problems;
};

}  // namespace

std::vector<std::string> CheckContent() {
    return Checker().Run();
}

}  // namespace engine::inline content
