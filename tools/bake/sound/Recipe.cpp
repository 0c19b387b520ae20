/*
 * Turns a parsed sound file into recipes, checking each value as it is read so that a fault is
 * reported where it stands. `ReadRecipes` goes through the names, `ReadRecipe` settles which
 * layers make up each variant, and `ReadLayer` fills in one layer. A field that is not given keeps
 * the default of its struct. Pitches of either notation end up as key numbers, which may be
 * fractions.
 */
#include "tools/bake/sound/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/bake/sound/Orchestra.h"
#include "tools/bake/sound/Voice.h"

namespace tools::inline bake::sound {
namespace {

using engine::Value;

/// One value stands for a list of one.
std::vector<Value> ListOf(const Value& value) {
    // Refusing an empty list here lets callers take the first item without a check.
    if (value.IsList() && value.Items().empty()) value.Fail("this list is empty");
    return value.IsList() ? value.Items() : std::vector{value};
}

float Within(const Value& value, float low, float high) {
    const float number = value.AsFloat();
    // Put this way round so that NaN, which fails every comparison, is refused too.
    if (!(number >= low && number <= high)) value.Fail(fmt::format("expected a number from {} to {}", low, high));
    return number;
}

void ReadNumber(const Value& map, std::string_view key, float& field, float low, float high) {
    if (const Value* value = map.Find(key)) field = Within(*value, low, high);
}

std::vector<float> Numbers(const Value& value, float low, float high) {
    std::vector<float> numbers;
    for (const Value& item : ListOf(value)) numbers.push_back(Within(item, low, high));
    return numbers;
}

/// "C4" is 60; "F#5" and "Bb3" are sharp and flat.
float KeyOf(const std::string& name, const Value& where) {
    // The letter's place in the string is its distance from C in semitones: C is 0, E is 4, F is
    // 5, B is 11. A space would be found there as well, so it is ruled out first.
    const size_t step =
        name.empty() || name[0] == ' ' ? std::string::npos : std::string_view("C D EF G A B").find(name[0]);
    const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // Three characters without a sharp or flat in the middle leave `accidental` at 0, and then
    // fail on their length.
    if (step == std::string::npos || name.size() != (accidental ? 3 : 2) || !std::isdigit(name.back()))
        where.Fail(fmt::format("\"{}\" is not a note such as C4 or F#5", name));
    // "F#5" is 12 * 6 + 5 + 1 = 78, and "Bb3" is 12 * 4 + 11 - 1 = 58.
    return static_cast<float>(12 * (name.back() - '0' + 1) + static_cast<int>(step) + accidental);
}

/// Note names, or numbers in hertz.
Contour Pitches(const Value& value) {
    Contour keys;
    for (const Value& item : ListOf(value))
        keys.points.push_back(item.IsNumber() ? 69 + 12 * std::log2(Within(item, 20, 16000) / 440)
                                              : KeyOf(item.AsText(), item));
    return keys;
}

// Splits a glide into one note at its first pitch and the offsets from it: C4 to G4 becomes the
// note 60 with a bend of 0 to 7. Transposing the note then moves the whole glide.
void ReadGlide(Layer& layer, const Value& value) {
    layer.bend = Pitches(value);
    const float first = layer.bend.points[0];
    layer.notes = {{first}};
    for (float& point : layer.bend.points) point -= first;
}

// Spaces part the steps and "+" joins a chord, so "C4+E4 . G4" gives {60, 64}, {} and {67}. The
// empty chord of a rest still takes up its step.
void ReadNotes(Layer& layer, const Value& value) {
    std::istringstream steps(value.AsText());
    for (std::string step; steps >> step;) {
        std::vector<float>& chord = layer.notes.emplace_back();
        std::istringstream names(step == "." ? "" : step);
        for (std::string name; std::getline(names, name, '+');) chord.push_back(KeyOf(name, value));
    }
}

// Samples the named curve at 49 points from start to end. An unknown name matches none of them and
// leaves the contour empty, which `ReadShape` reports.
Contour NamedShape(const std::string& name) {
    Contour shape;
    constexpr int POINTS = 48;
    for (int i = 0; i <= POINTS; ++i) {
        const float t = static_cast<float>(i) / POINTS;
        if (name == "pluck") shape.points.push_back(std::exp(-2.5f * t) * (1 - t));
        if (name == "swell") shape.points.push_back(std::pow(std::abs(std::sin(TURN / 2 * t)), 1.5f));
        // Up within the first eighth, level, then down over the last sixth.
        if (name == "hold") shape.points.push_back(std::min({8 * t, 6 * (1 - t), 1.f}));
        if (name == "rise") shape.points.push_back(std::min(t * t, 6 * (1 - t)));
        if (name == "fall") shape.points.push_back(1 - t);
    }
    return shape;
}

Contour ReadShape(const Value& value) {
    const Contour shape = value.IsList() ? Contour{Numbers(value, 0, 1)} : NamedShape(value.AsText());
    if (shape.IsEmpty()) value.Fail("a shape is pluck, swell, hold, rise, fall or a list of levels");
    return shape;
}

// The first strength is that of the fundamental, the next that of twice its frequency, and so on.
std::vector<float> ReadHarmonics(const Value& wave) {
    if (wave.AsText() == "sine") return {1};
    if (wave.AsText() == "soft") return {1, 0.45f, 0.18f, 0.06f};
    if (wave.AsText() == "reed") return {1, 0.15f, 0.35f, 0.05f, 0.12f};
    if (wave.AsText() == "buzz") return {1, 0.5f, 0.33f, 0.25f, 0.2f, 0.16f, 0.13f, 0.1f, 0.08f, 0.06f};
    wave.Fail("a tone is sine, soft, reed or buzz");
}

Wobble ReadWobble(const Value& value, float deepest) {
    if (!value.IsList() || value.Items().size() != 2) value.Fail("expected [times a second, depth]");
    return {Within(value.Items()[0], 0, 200), Within(value.Items()[1], 0, deepest)};
}

// Sets what is peculiar to the kind of source: its data, its notes and its default shape. The
// check for exactly one source is what lets the last branch take "use" for granted.
void ReadSource(Layer& layer, const Value& map, const Value& file) {
    using enum Layer::Source;
    const auto sources = {"play", "tone", "noise", "say", "use"};
    if (std::ranges::count_if(sources, [&](const char* key) { return map.Find(key) != nullptr; }) != 1)
        map.Fail("a layer has exactly one of play, tone, noise, say and use");

    if (const Value* play = map.Find("play")) {
        const std::optional<int> drum = FindDrum(play->AsText()), instrument = FindInstrument(play->AsText());
        if (!drum && !instrument) play->Fail(fmt::format("there is no instrument \"{}\"", play->AsText()));
        layer.source = drum ? Drum : Instrument;
        layer.program = drum ? *drum : *instrument;
    } else if (const Value* tone = map.Find("tone")) {
        layer.source = Tone;
        layer.harmonics = ReadHarmonics(*tone);
    } else if (const Value* noise = map.Find("noise")) {
        layer.source = Layer::Source::Noise;
        // The value of "noise" is itself a pitch or glide, which is why such a layer takes no
        // "pitch" of its own.
        ReadGlide(layer, *noise);
    } else if (const Value* say = map.Find("say")) {
        layer.source = Speech;
        layer.text = say->AsText();
        if (layer.text.empty() || layer.text.find_first_not_of(VOICE_LETTERS) != std::string::npos)
            say->Fail(fmt::format("the voice can say only the letters \"{}\"", VOICE_LETTERS));
    } else {
        layer.source = OtherSound;
        layer.text = map.At("use").AsText();
        // Checked here so that the baker can look the name up without a test. Sounds that use each
        // other in a circle pass, and are caught by the baker's limit on depth.
        if (!file.Find(layer.text)) map.At("use").Fail(fmt::format("this file has no sound \"{}\"", layer.text));
    }

    const Value *notes = map.Find("notes"), *pitch = map.Find("pitch");
    const bool pitched = layer.source == Instrument || layer.source == Tone || layer.source == Speech;
    // A pitched source needs exactly one of the two, and any other source must have neither.
    if ((notes != nullptr) + (pitch != nullptr) != (pitched ? 1 : 0))
        map.Fail(pitched ? "this layer needs either notes or pitch" : "this layer takes neither notes nor pitch");
    if (notes) ReadNotes(layer, *notes);
    if (pitch) ReadGlide(layer, *pitch);
    // One step with one key makes the layer play once. For another sound, 0 is a transposition and
    // not a pitch.
    if (layer.source == Drum || layer.source == OtherSound) layer.notes = {{0}};
    // These would otherwise sound at full strength throughout. `ReadLayer` puts a given "shape" in
    // its place, so it has to look for one after this.
    if (layer.source == Tone || layer.source == Layer::Source::Noise) layer.shape = NamedShape("pluck");
}

Layer ReadLayer(const Value& map, const Value& file) {
    map.AllowOnly({"play", "tone",   "noise", "say",  "use",     "notes",   "pitch",   "step",      "length",
                   "ring", "shape",  "q",     "size", "lowpass", "vibrato", "tremolo", "transpose", "gain",
                   "at",   "repeat", "every", "rise", "fade",    "scatter", "spread"});
    // The line is kept for faults that only show when the layer is rendered.
    Layer layer{.line = map.Where().line};
    ReadSource(layer, map, file);
    if (const Value* value = map.Find("shape")) layer.shape = ReadShape(*value);
    if (const Value* value = map.Find("lowpass")) layer.lowpass = Pitches(*value);
    // Vibrato is as deep as 12 semitones, tremolo as deep as the whole volume.
    if (const Value* value = map.Find("vibrato")) layer.vibrato = ReadWobble(*value, 12);
    if (const Value* value = map.Find("tremolo")) layer.tremolo = ReadWobble(*value, 1);
    if (const Value* value = map.Find("at")) layer.at = Numbers(*value, 0, 60);
    // A fraction is dropped, so 2.7 plays twice.
    if (const Value* value = map.Find("repeat")) layer.repeat = static_cast<int>(Within(*value, 1, 200));
    ReadNumber(map, "step", layer.step, 0, 10);
    // The lower bound is above 0 because 0 stands for a length that was not given.
    ReadNumber(map, "length", layer.length, 0.01f, 60);
    ReadNumber(map, "ring", layer.ring, 0.02f, 3);
    ReadNumber(map, "q", layer.q, 0.3f, 30);
    ReadNumber(map, "size", layer.size, 0.5f, 2);
    ReadNumber(map, "transpose", layer.transpose, -36, 36);
    ReadNumber(map, "gain", layer.gain, -40, 12);
    ReadNumber(map, "every", layer.every, 0, 10);
    ReadNumber(map, "rise", layer.rise, -12, 12);
    ReadNumber(map, "fade", layer.fade, -20, 6);
    ReadNumber(map, "scatter", layer.scatter, 0, 1);
    ReadNumber(map, "spread", layer.spread, 0, 24);
    return layer;
}

std::vector<Layer> ReadLayers(const Value& list, const Value& file) {
    std::vector<Layer> layers;
    for (const Value& item : ListOf(list)) layers.push_back(ReadLayer(item, file));
    return layers;
}

// A bare list is short for the layers of a single variant, with the default level and reverb and
// no loop.
Recipe ReadRecipe(const Value& value, const Value& file) {
    if (value.IsList()) return {.variants = {{ReadLayers(value, file)}}};

    value.AllowOnly({"layers", "variants", "level", "reverb", "loop"});
    Recipe recipe;
    ReadNumber(value, "level", recipe.level, -30, 6);
    ReadNumber(value, "reverb", recipe.reverb, 0, 1);
    ReadNumber(value, "loop", recipe.loop, 0.5f, 60);
    const Value* variants = value.Find("variants");
    // A variant is either a list of its own layers or a number of semitones by which the common
    // "layers" are moved: [0, 2, -3] gives three files from one set. Without "variants" the plain
    // 0 gives one file, not moved.
    for (const Value& variant : ListOf(variants ? *variants : Value::Plain("0"))) {
        recipe.variants.push_back(variant.IsList()
                                      ? Variant{ReadLayers(variant, file)}
                                      : Variant{ReadLayers(value.At("layers"), file), Within(variant, -36, 36)});
    }
    return recipe;
}

}  // namespace

Recipes ReadRecipes(const Value& file) {
    Recipes recipes;
    for (const auto& [name, value] : file.Entries()) {
        // A last digit would be taken for the number of a variant.
        const auto isLetter = [](unsigned char c) { return std::isalpha(c) || c == '_'; };
        // The underscore is let through because a name that starts with one marks a sound that is
        // only used by others.
        if (name.empty() || !std::ranges::all_of(name, isLetter)) value.Fail("a sound's name is made of letters");
        recipes[name] = ReadRecipe(value, file);
    }
    return recipes;
}

}  // namespace tools::inline bake::sound
