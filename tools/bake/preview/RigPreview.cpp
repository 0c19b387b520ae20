/*
 * Draws a rig as a grid of captioned cells, one for each skin, clip and moment that the options
 * ask for. PreviewRig builds a FigureSheet, which poses all its figures first, since the common
 * scale and the size of the screen follow from their bounds. An overlay then draws the sheet, and
 * a screenshot takes the result. SheetsOfRigPreview works without an app: it reads only the YAML
 * sources, to tell beforehand which sheets the drawing will need.
 */
#include "tools/bake/preview/RigPreview.h"

#include "engine/content/Yaml.h"
#include "engine/core/Screen.h"
#include "engine/render/PictureSheet.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"
#include "engine/rig/SkeletonPainter.h"
#include "engine/rig/Tracks.h"
#include "engine/rig/clips/Syntax.h"

namespace tools::inline bake {
namespace {

using namespace engine;

constexpr float CAPTION_HEIGHT = 22;
constexpr float SHEET_WIDTH = 1600;
constexpr float LARGEST_CELL = 900;
constexpr float LARGEST_SHEET = 8192;
constexpr Color INK{0.25f, 0.13f, 0.31f, 1};
constexpr Color BONE_COLOR{0.9f, 0.1f, 0.2f, 0.85f};

using Names = std::vector<std::string>;

/// A puppet that stands still at one moment of its clips.
class Figure {
public:
    Figure(const Asset<RigData>& data, const Names& skins, const Names& clips, float time) {
        skeleton.SetData(data);
        if (!skins.empty()) skeleton.SetSkin(std::make_shared<Skin>("preview"));
        for (const std::string& name : skins) skeleton.CurrentSkin()->Add(*data->FindSkin(name));

        // One round comes first, so that the springs swing as they do while the clips repeat.
        const float length = clips.empty() ? 0 : data->FindClip(clips[0])->length;
        Run(clips, length);
        Run(clips, time);
    }

    Skeleton skeleton;
    SkeletonPainter painter{skeleton};

private:
    void Run(const Names& clips, float seconds) {
        skeleton.ResetToSetupPose();
        Tracks tracks(skeleton);
        for (size_t track = 0; track < clips.size(); ++track)
            tracks.Play(static_cast<int>(track), clips[track], track > 0);
        // Steps last at most a sixtieth of a second and end exactly on the moment: 0.51 s makes 31
        // steps. A time of 0 still makes one step, so that the clips pose the skeleton.
        const int steps = std::max(1, static_cast<int>(std::ceil(seconds * 60)));
        for (int step = 0; step < steps; ++step) {
            tracks.Step(seconds / static_cast<float>(steps));
            skeleton.BoneTransforms();
        }
    }
};

struct Cell {
    std::string caption;
    std::vector<std::unique_ptr<Figure>> figures;  ///< More than one for an onion skin.
};

// Lists the names in the order of the patterns, and a name that two patterns match appears twice.
// Names that begin with an underscore are matched only by patterns that do so too, so '*' passes
// over them. A pattern that finds nothing throws, which catches misspelt names.
Names Matching(const std::string& patterns, const Names& known, std::string_view what) {
    Names found;
    for (const std::string& pattern : SplitTrimmed(patterns, ',')) {
        const size_t before = found.size();
        for (const std::string& name : known)
            if (MatchesPattern(pattern, name) && (!name.starts_with('_') || pattern.starts_with('_')))
                found.push_back(name);
        if (found.size() == before) throw std::runtime_error(fmt::format("the rig has no {} '{}'", what, pattern));
    }
    return found;
}

/// Each of the names that `each` matches, together with those of `common`; or just those.
std::vector<Names> Combinations(std::string common, const std::string& each, const Names& known,
                                std::string_view what) {
    std::ranges::replace(common, '+', ',');
    const Names shared = Matching(common, known, what);
    if (each.empty()) return {shared};
    std::vector<Names> combinations;
    for (const std::string& name : Matching(each, known, what)) {
        // With 'a+b' in common and 'c,d' for each, skins give a b c and a b d, while clips give c
        // a b and d a b.
        Names& names = combinations.emplace_back(shared);
        // A skin goes over the common ones; a clip comes first, as the lowest track sets the strip's length.
        names.insert(what == "skin" ? names.end() : names.begin(), name);
    }
    return combinations;
}

class FigureSheet {
public:
    FigureSheet(const std::string& path, const RigPreviewOptions& options)
        : options(options), data(Asset<RigData>::Load(path)) {
        Names clipNames;
        for (const auto& clip : data->clips) clipNames.push_back(clip->name);
        // The skins vary fastest, so all skins of one clip stand together.
        for (const Names& clips : Combinations(options.clip, options.clips, clipNames, "clip"))
            for (const Names& skins : Combinations(options.skin, options.skins, data->SkinNames(), "skin"))
                AddCells(skins, clips);
        LayOut();
    }

    // Valid only once LayOut has set `columns` and `cellSize`.
    Vec2 Size() const { return glm::ceil(Vec2(columns, Rows()) * (cellSize + Vec2(0, CAPTION_HEIGHT))); }

    void Draw(DrawList& list) const {
        for (int index = 0; index < std::ssize(cells); ++index) {
            // The y axis points up, so rows are counted from the top by subtraction. With 10 cells
            // in 4 columns there are 3 rows, and cell 5 lands in column 1 of row 1 from the
            // bottom.
            const Vec2 corner =
                Vec2(index % columns, Rows() - 1 - index / columns) * (cellSize + Vec2(0, CAPTION_HEIGHT));
            DrawCell(list, cells[index], corner);
        }
    }

private:
    int Rows() const { return (static_cast<int>(cells.size()) + columns - 1) / columns; }
    // Without a clip nothing moves, and with a given time only one moment is wanted; both leave a
    // single frame.
    bool IsStrip() const { return !options.time && !(options.clip.empty() && options.clips.empty()); }

    void AddCells(const Names& skins, const Names& clips) {
        // Combinations puts the varying skin last, so that one names the cell, without its
        // folders: 'hats/red' becomes 'red'. A name without a slash is kept whole, as npos + 1 is
        // 0.
        std::string title = options.skins.empty() ? "" : skins.back().substr(skins.back().rfind('/') + 1) + " ";
        if (!clips.empty()) title += clips[0];
        const float length = clips.empty() ? 0 : data->FindClip(clips[0])->length;
        for (int frame = 0; frame < (IsStrip() ? options.frames : 1); ++frame) {
            // The frames divide the clip evenly and leave out its end: 8 frames of a 2 s clip show
            // 0, 0.25 and so on up to 1.75 s.
            const float time =
                options.time.value_or(length * static_cast<float>(frame) / static_cast<float>(options.frames));
            // In an onion skin the later frames open no cell of their own but join the one that
            // frame 0 opened.
            if (frame == 0)
                cells.push_back({title});
            else if (!options.onion)
                cells.push_back({fmt::format("{:.2f}", time)});
            cells.back().figures.push_back(std::make_unique<Figure>(data, skins, clips, time));
        }
    }

    void LayOut() {
        // One view is shared by all cells, so that figures keep their scale and place from cell to
        // cell and can be compared.
        for (const Cell& cell : cells)
            for (const auto& figure : cell.figures) view = view.Union(figure->painter.Bounds());
        view = view.Grown(Vec2(0.02f * glm::length(view.Size()) + 0.01f));

        const int count = static_cast<int>(cells.size());
        // More cells than frames means several strips, and each then gets a row of its own. A
        // single strip is wrapped like any other set of cells.
        const bool rowsOfFrames = IsStrip() && !options.onion && count > options.frames;
        // Makes the sheet about 1.5 times as wide as it is high, captions aside. Eight square
        // cells give the root of 12, about 3.5, hence 4 columns and 2 rows.
        const float squarish = std::sqrt(static_cast<float>(count) * 1.5f * view.Height() / view.Width());
        columns = rowsOfFrames ? options.frames : std::clamp(static_cast<int>(std::ceil(squarish)), 1, count);
        columns = options.columns.value_or(columns);

        // The zoom is in pixels per world unit. A view of 2 by 4 units in 4 columns allows 900 / 4
        // = 225 for the largest cell and 1600 / 4 / 2 = 200 for the sheet's width; the smaller
        // wins, and cells become 400 by 800. A given cell size bypasses both limits.
        const float longer = std::max(view.Width(), view.Height());
        zoom = options.cell ? static_cast<float>(*options.cell) / longer
                            : std::min(LARGEST_CELL / longer, SHEET_WIDTH / static_cast<float>(columns) / view.Width());
        // Whole pixels keep the corners of all cells on the pixel grid.
        cellSize = glm::floor(view.Size() * zoom);
        if (std::max(Size().x, Size().y) > LARGEST_SHEET)
            throw std::runtime_error("that is too much for one picture: ask for fewer rows, or a smaller --cell");
    }

    void DrawCell(DrawList& list, const Cell& cell, Vec2 corner) const {
        // Puts the lower left of the view just above the caption. With the corner at 0, a zoom of
        // 100 and a view that starts at (-2, -0.5), the world's origin lands on (200, 72).
        const Affine toCell = Affine::At(corner + Vec2(0, CAPTION_HEIGHT) - view.min * zoom, 0, Vec2(zoom));
        if (options.ground) {
            const Paint paint{.tint = INK.WithAlpha(0.5f)};
            // The line lies just below the height of the rig's origin, and a short tick marks the
            // origin itself.
            list.Fill({}, {{corner.x, toCell.origin.y - 1}, {corner.x + cellSize.x, toCell.origin.y}}, paint);
            list.Fill({}, Rect::Around(toCell.origin, {1, 12}), paint);
        }
        for (const auto& figure : cell.figures) {
            // Only the last figure is drawn in full, and over the others, which are the earlier
            // moments of an onion skin.
            const bool ghost = figure != cell.figures.back();
            figure->painter.Draw(list, toCell, {.tint = Color::White().WithAlpha(ghost ? 0.22f : 1)});
        }
        if (options.bones) DrawBones(list, toCell, cell.figures.back()->skeleton);

        TextLayout caption;
        caption.Set(cell.caption, {.fontSize = 15, .minFontSize = 8, .wrap = false},
                    {corner, corner + Vec2(cellSize.x, CAPTION_HEIGHT)});
        caption.Draw(list, {}, INK);
    }

    void DrawBones(DrawList& list, const Affine& toCell, const Skeleton& skeleton) const {
        for (size_t index = 0; index < data->bones.size(); ++index) {
            const Bone& bone = data->bones[index];
            // The skeleton's transforms are indexed like the bones of the data.
            const Affine toScreen = toCell * skeleton.SheetToObject() * skeleton.BoneTransforms()[index];
            const Vec2 pivot = toScreen * bone.pivot, along = toScreen * bone.tip - pivot;
            const Vec2 across = Normalized(Vec2(-along.y, along.x));
            // The transform's x axis runs from pivot to tip and its y axis is one pixel long, so
            // this rectangle becomes a line two pixels thick.
            list.Fill({along, across, pivot}, {{0, -1}, {1, 1}}, {.tint = BONE_COLOR});
            list.Fill(Affine::At(pivot, 45), Rect::Around({0, 0}, {7, 7}), {.tint = BONE_COLOR});

            TextLayout label;
            label.Set(bone.name,
                      {.fontSize = 12, .align = TextAlign::Left, .outline = 0.15f, .outlineColor = Color::White()},
                      Rect::Around(pivot + Vec2(7, 0), {0, 0}));
            label.Draw(list, {}, INK);
        }
    }

    RigPreviewOptions options;
    Asset<RigData> data;
    std::vector<Cell> cells;
    Rect view = Rect::Nothing();  ///< What every cell shows, in world units.
    int columns = 1;
    float zoom = 1;
    Vec2 cellSize{0, 0};
};

/// Takes every word for the name of a sheet; the others name no job, and so do no harm.
void CollectSheets(const Value& value, std::set<std::string>& sheets) {
    if (value.IsScalar()) sheets.emplace(PictureName::Split(value.AsText()).sheet);
    if (value.IsList())
        for (const Value& item : value.Items()) CollectSheets(item, sheets);
    if (value.IsMap())
        for (const auto& entry : value.Entries()) CollectSheets(entry.value, sheets);
}

}  // namespace

std::set<std::string> SheetsOfRigPreview(const Sources& sources, const std::string& path,
                                         const RigPreviewOptions& options) {
    // Gathers patterns for every skin that may be worn: the default one, those of the options, and
    // below those that the rig files name themselves.
    std::string worn = fmt::format("{},{},{}", RigData::DEFAULT_SKIN, options.skin, options.skins);
    std::ranges::replace(worn, '+', ',');
    std::set<std::string> sheets, visited;
    std::vector<Value> skinMaps;
    // Follows the chain of base rigs. A file without a base leaves `name` unchanged, so the second
    // insertion fails and ends the loop, as it also does when bases form a circle.
    for (std::string name = path + ".rig.yaml"; sources.Exists(name) && visited.insert(name).second;) {
        Value file = ParseYaml(sources.Read(name), name);
        // The skins are taken out before the rest is searched, or the sheets of skins that are not
        // worn would count too.
        skinMaps.push_back(file.Take("skins"));
        CollectSheets(file, sheets);
        if (const Value* skin = file.Find("skin")) worn += "," + skin->AsText();
        if (const Value* base = file.Find("base")) name = base->AsText() + ".rig.yaml";
    }
    // This has to wait until all files are read, since a base may still add to `worn`, and its
    // skins apply to the whole chain.
    for (const Value& skins : skinMaps)
        for (const auto& [name, recipe] : skins.Entries())
            for (const std::string& pattern : SplitTrimmed(worn, ','))
                if (MatchesPattern(pattern, name)) CollectSheets(recipe, sheets);
    return sheets;
}

Image PreviewRig(const std::string& path, const RigPreviewOptions& options, Color background) {
    // The sheet comes before the screen size, which is derived from it.
    const auto sheet = std::make_shared<FigureSheet>(path, options);
    Screen::SetSize(static_cast<int>(sheet->Size().x), static_cast<int>(sheet->Size().y));
    // The overlay holds the sheet weakly: it draws while this function runs, and does nothing if
    // it is called after the sheet is gone.
    Renderer::AddOverlay([weak = std::weak_ptr(sheet), background](DrawList& list) {
        if (const auto shown = weak.lock()) {
            list.Fill({}, Screen::Bounds(), {.tint = background});
            shown->Draw(list);
        }
    });
    return Renderer::Screenshot();
}

}  // namespace tools::inline bake
