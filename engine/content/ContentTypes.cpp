/*
 * Keeps a program-wide map of component types by name and a list of content checks, filled through
 * the add methods and read back by lookup. Component types are held by pointer, so each must
 * outlive its entry.
 */
#include "engine/content/ContentTypes.h"

#include <map>

#include "engine/core/Global.h"
#include "engine/core/TypeName.h"

namespace engine::inline content {
namespace {

struct State {
    std::map<std::string, const ComponentType*, std::less<>> components;
    std::vector<ContentTypes::Check> checks;
};

}  // namespace

void ContentTypes::AddCheck(std::function<void()> check) {
    // The suffix stays empty, so the check runs once and its path argument is ignored.
    AddCheck({.run = [check = std::move(check)](const std::string&) { check(); }});
}

void ContentTypes::AddCheck(Check check) {
    Global<State>().checks.push_back(std::move(check));
}

const ComponentType* ContentTypes::FindComponent(std::string_view name) {
    const auto& components = Global<State>().components;
    const auto found = components.find(name);
    return found == components.end() ? nullptr : found->second;
}

const std::vector<ContentTypes::Check>& ContentTypes::Checks() {
    return Global<State>().checks;
}

void ContentTypes::AddComponent(const ComponentType& type) {
    const auto [entry, added] = Global<State>().components.emplace(TypeName(type.info), &type);
    // Adding the same type twice changes nothing. A different type with a name already taken
    // throws, because content could not tell the two apart.
    if (!added && entry->second != &type) throw std::logic_error("Two components are called " + entry->first);
}

}  // namespace engine::inline content
