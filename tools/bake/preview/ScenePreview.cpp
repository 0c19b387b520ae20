/*
 * Builds a template or a scene in the running app, plays it frame by frame and adds a screenshot
 * to the sheet at each wanted moment. Unless the preview is live, the subject is built twice: a
 * rehearsal measures the space it covers over all the moments and is destroyed again, then the
 * real run is framed by that. The game's components are removed before anything is activated. A
 * camera is made only where the subject brings none.
 */
#include "tools/bake/preview/ScenePreview.h"

#include "engine/content/Template.h"
#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tools::inline bake {
namespace {

using namespace engine;

constexpr double FRAME = 1.0 / 60;
constexpr float FRAMING_MARGIN = 1.08f;
constexpr float SHEET_WIDTH = 1700;

/// Whether the class is in the engine's namespace, going by its mangled name.
bool IsOfEngine(const Component& component) {
    // In the Itanium scheme a nested name starts with N, followed by each part with its length, so
    // engine::Camera becomes N6engine6CameraE.
    return std::string_view(typeid(component).name()).starts_with("N6engine");
}

/// The game's components expect a game around them, and would move or hide what is to be looked at.
void RemoveGameComponents(Object& root) {
    for (Component* component : root.GetComponentsInChildren<Component>(Search::All))
        if (!IsOfEngine(*component)) component->DestroyComponentNow();
}

bool Has(const Blueprint::Node& node, std::string_view type) {
    return std::ranges::find(node.components, type, &Blueprint::Part::type) != node.components.end();
}

// User interface needs a canvas above it. One is made if any root has a RectTransform but no
// Canvas of its own; otherwise the result is null and the roots stay without a parent.
Object* MakeCanvasIfNeeded(const Blueprint& blueprint) {
    const auto isLooseUI = [](const Blueprint::Node& node) {
        return Has(node, "RectTransform") && !Has(node, "Canvas");
    };
    if (std::ranges::none_of(blueprint.roots, isLooseUI)) return nullptr;
    Object& canvas = Object::Create("PreviewCanvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    return &canvas;
}

/// Switches on or off every object whose path ends in one of `names`.
void Switch(const std::vector<Object*>& roots, const std::vector<std::string>& names, bool on) {
    for (const std::string& name : names) {
        bool found = false;
        const auto visit = [&](const auto& self, Object& object) -> void {
            // The added slashes make only whole names match: 'hat' finds 'Body/hat' but not
            // 'Body/strawhat'. All objects that match are switched, not just the first.
            if (('/' + object.Path()).ends_with('/' + name)) {
                found = true;
                object.SetActive(on);
            }
            // Walks a copy, so the loop stays valid should switching an object change the list of
            // children.
            for (Object* child : std::vector(object.Children())) self(self, *child);
        };
        for (Object* root : roots) visit(visit, *root);
        if (!found) throw std::runtime_error(fmt::format("there is no object named \"{}\"", name));
    }
}

void Build(const std::string& path, const PreviewOptions& options) {
    const bool isScene = Content::Exists(path + ".scene.yaml");
    const Blueprint blueprint = (isScene ? Blueprint::ReadScene : Blueprint::ReadTemplate)(Content::Folder(), path);
    Construction construction(blueprint, isScene ? nullptr : MakeCanvasIfNeeded(blueprint));
    construction.Validate();
    // The order matters from here on: the game's components have to go before Activate, and
    // objects are switched only after it.
    const std::vector<Object*> roots = construction.Roots();
    if (!options.live)
        for (Object* root : roots) RemoveGameComponents(*root);
    construction.Activate();
    // Shows a template even if its root is stored as inactive.
    if (!isScene) roots.front()->SetActive(true);
    Switch(roots, options.show, true);
    // Hiding comes last, so a name in both lists ends up hidden.
    Switch(roots, options.hide, false);
}

// Leaves out whatever hangs under a canvas, as well as drawables that are disabled or empty.
Rect BoundsOfTheWorld() {
    Rect bounds = Rect::Nothing();
    for (const Drawable* drawable : Object::FindComponents<Drawable>()) {
        const Rect own = drawable->WorldBounds();
        if (drawable->IsEnabled() && !own.IsEmpty() && !Canvas::RootOf(drawable->Owner())) bounds = bounds.Union(own);
    }
    return bounds;
}

/// Runs the app up to each of the moments in turn, and calls `look` with it. At least one frame is always run.
void RunThrough(const std::vector<double>& moments, const std::function<void(double)>& look) {
    // The count goes on from moment to moment, so each runs only the frames still lacking: 0.5 and
    // 1 s run 30 frames and then 30 more. The moments must therefore ascend.
    int frames = 0;
    for (const double moment : moments) {
        for (; frames < std::max(1, RoundToInt(moment / FRAME)); ++frames) App::RunFrame(FRAME);
        look(moment);
    }
}

/// What the subject covers at any of the moments, found in a rehearsal that leaves nothing behind.
Rect Rehearse(const std::string& path, const PreviewOptions& options, const std::vector<double>& moments) {
    // The generator is put back afterwards, so that the real run draws the same random numbers as
    // the rehearsal that framed it.
    const Generator cosmetic = Random::Cosmetic();
    const std::vector<Object*> before = Object::Roots();
    Build(path, options);
    Rect bounds = Rect::Nothing();
    RunThrough(moments, [&](double) { bounds = bounds.Union(BoundsOfTheWorld()); });
    // Compares with the roots from before, which also catches objects that were created while the
    // frames ran.
    for (Object* root : std::vector(Object::Roots()))
        if (std::ranges::find(before, root) == before.end()) root->DestroyNow();
    Random::Cosmetic() = cosmetic;
    return bounds;
}

}  // namespace

void PreviewScene(const std::string& path, const PreviewOptions& options, Color background, ContactSheet& sheet) {
    const int frames = options.frames.value_or(1);
    std::vector<double> moments;
    // The last moment is the given time: 4 frames up to 2 s show 0.5, 1, 1.5 and 2 s. Without a
    // time, several frames spread over one second, and a single one is taken at 0.25 s.
    for (int frame = 1; frame <= frames; ++frame)
        moments.push_back(options.time.value_or(frames > 1 ? 1 : 0.25) * frame / frames);

    // Counts the cells of all names, so that scenes previewed together get the same size. Four
    // cells make two columns of 850 by 478 pixels; a single one is capped at 1280 by 720.
    const int cells = frames * static_cast<int>(options.names.size());
    const int width = static_cast<int>(std::min(1280.f, SHEET_WIDTH / std::ceil(std::sqrt(static_cast<float>(cells)))));
    const auto [screenWidth, screenHeight] = options.size.value_or(std::pair(width, width * 9 / 16));
    Screen::SetSize(screenWidth, screenHeight);

    const Rect bounds = options.live ? Rect::Nothing() : Rehearse(path, options, moments);
    Build(path, options);
    if (!Camera::Main()) {
        Camera& camera = Object::Create("PreviewCamera").AddComponent<Camera>();
        const Rect view = bounds.IsEmpty() ? BoundsOfTheWorld() : bounds;
        camera.background = background;
        camera.Owner().SetPosition({view.IsEmpty() ? Vec2(0) : view.Center(), -100});
        // The orthographic size is half the visible height. A view of 8 by 3 units on a 16:9
        // screen needs a height of 8 / 1.78 = 4.5 for its width, which gives 4.5 / 2 * 1.08 =
        // 2.43.
        if (!view.IsEmpty())
            camera.orthographicSize =
                std::max({view.Height(), view.Width() / Screen::Aspect(), 0.1f}) / 2 * FRAMING_MARGIN;
    }

    RunThrough(moments, [&](double moment) {
        // Applied anew before each shot, since the scene may have moved or replaced its camera
        // meanwhile. The depth of the camera is kept.
        if (Camera* camera = Camera::Main()) {
            if (options.camera)
                camera->Owner().SetPosition(
                    {options.camera->first, options.camera->second, camera->Owner().Position().z});
            camera->orthographicSize = options.cameraSize.value_or(camera->orthographicSize);
        }
        sheet.Add(Renderer::Screenshot(), fmt::format("{} {:.2f} s", path, moment));
    });
}

}  // namespace tools::inline bake
