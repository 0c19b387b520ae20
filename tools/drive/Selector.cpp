/*
 * Finds objects in the scene tree by a path of names and component types. The constructor parses
 * the text once into steps and an optional index; a search then walks the active objects and keeps
 * those that match. The walk visits a parent before its children, and this order decides which
 * object an index or First picks.
 */
#include "tools/drive/Selector.h"

#include "engine/core/Component.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"

namespace tools::inline drive {

namespace {

void Collect(const std::vector<Object*>& objects, Search search, std::vector<Object*>& found) {
    for (Object* object : objects) {
        // Leaves out everything below an inactive object as well.
        if (search == Search::Active && !object->IsActive()) continue;
        found.push_back(object);
        Collect(object->Children(), search, found);
    }
}

bool MatchesStep(const Object& object, std::string_view step) {
    // Type steps keep their colon as a mark, while the constructor strips the @ from names.
    return step.starts_with(':') ? HasComponentNamed(object, step.substr(1)) : MatchesWildcard(object.Name(), step);
}

}  // namespace

Selector::Selector(std::string source) : text(std::move(source)) {
    std::string_view path = text;
    if (!path.starts_with('@') && !path.starts_with(':')) Fail("'{}' is not a selector: use @Name or :Type", text);
    // `@Shop/:Button[2]` becomes the steps `Shop` and `:Button` with index 2. Without a closing
    // bracket at the end, the bracket stays part of the name.
    if (const size_t open = path.rfind('['); open != std::string_view::npos && path.ends_with(']')) {
        // An unreadable number becomes -1 and so fails like a negative one.
        const int number = Strings::ParseInt(path.substr(open + 1, path.size() - open - 2)).value_or(-1);
        if (number < 0) Fail("'{}' has a bad index", text);
        index = number;
        path = path.substr(0, open);
    }
    steps = Strings::Split(path, '/');
    for (std::string& step : steps) {
        if (step.starts_with('@')) step.erase(0, 1);
        if (step.empty() || step == ":") Fail("'{}' lacks a name", text);
    }
}

std::vector<Object*> Selector::All() const {
    std::vector<Object*> found = ActiveObjects();
    std::erase_if(found, [&](const Object* object) { return !Matches(*object); });
    if (!index) return found;
    // The index counts matches from 0, not siblings. One past the end gives an empty list, which
    // First then reports.
    return *index < found.size() ? std::vector{found[*index]} : std::vector<Object*>{};
}

Object& Selector::First() const {
    const std::vector<Object*> found = All();
    if (found.empty()) Fail("nothing matches {}", text);
    return *found.front();
}

bool Selector::Matches(const Object& object) const {
    // Goes from the last step upwards. The last must match the object itself, the others its
    // ancestors in order, with gaps allowed: `@A/@B` finds B in A/X/B. Taking the nearest fitting
    // ancestor loses no match, since it leaves the most ancestors for the steps that remain.
    auto step = steps.rbegin();
    if (!MatchesStep(object, *step++)) return false;
    for (const Object* above = object.Parent(); above && step != steps.rend(); above = above->Parent()) {
        if (MatchesStep(*above, *step)) ++step;
    }
    return step == steps.rend();
}

std::vector<Object*> ActiveObjects() {
    std::vector<Object*> found;
    Collect(Object::Roots(), Search::Active, found);
    return found;
}

std::vector<Object*> AllObjects() {
    std::vector<Object*> found;
    Collect(Object::Roots(), Search::All, found);
    return found;
}

bool HasComponentNamed(const Object& object, std::string_view type) {
    // The name of a base type matches too.
    return std::ranges::any_of(object.Components(),
                               [&](const auto& component) { return IsOrDerivesFrom(component->Type().info, type); });
}

bool MatchesWildcard(std::string_view text, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // Tries each length for the star, down to an empty rest: `Btn*` matches `BtnPlay` once `from`
    // reaches 7, and `Btn` itself at 3.
    for (size_t from = star; from <= text.size(); ++from) {
        if (MatchesWildcard(text.substr(from), pattern.substr(star + 1))) return true;
    }
    return false;
}

}  // namespace tools::inline drive
