/*
 * Holds the content's settings in one shared State, built when first asked for, and lets values be
 * replaced in memory. Reads, overrides and the file's own defaults look keys up or check values
 * through the same two helpers, so a bad key or value ends in a ContentError.
 */
#include "engine/platform/Settings.h"

#include <algorithm>
#include <map>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"

namespace engine::inline platform {
namespace {

struct Setting {
    std::string value;
    /// Empty when any value will do.
    std::vector<std::string> choices;

    void Describe(Fields& fields) {
        fields.Required("value", value);
        fields.Required("choices", choices);
    }

    void Assign(std::string_view key, std::string_view newValue) {
        if (!choices.empty() && std::ranges::find(choices, newValue) == choices.end()) {
            throw ContentError(fmt::format("the setting {} must be one of {}", key, Strings::Join(choices, ", ")));
        }
        value = newValue;
    }
};

struct State {
    State() {
        const Value file = Content::Read("settings.yaml");
        for (const auto& [key, entry] : file.Entries()) {
            // A bare entry such as `volume: 5` leaves the choices empty, so that key takes any
            // text; a map fills in both fields.
            Setting& setting = settings[key];
            if (entry.IsMap()) ReadInto(setting, entry);
            // A map's value is assigned to itself so that the file's default must be among its
            // choices too. A null entry stays empty.
            setting.Assign(key, entry.IsMap() || entry.IsNull() ? setting.value : entry.AsText());
        }
    }

    std::map<std::string, Setting, std::less<>> settings;
};

Setting& Named(std::string_view key) {
    auto& settings = Global<State>().settings;
    const auto found = settings.find(key);
    if (found == settings.end()) throw ContentError(fmt::format("there is no setting '{}'", key));
    return found->second;
}

}  // namespace

const std::string& Settings::Get(std::string_view key) {
    return Named(key).value;
}

void Settings::Set(std::string_view key, std::string_view value) {
    Named(key).Assign(key, value);
}

void Settings::Override(std::string_view assignment) {
    // The first "=" splits, so "a=b=c" sets `a` to "b=c".
    const std::size_t sign = assignment.find('=');
    if (sign == std::string_view::npos) throw ContentError(fmt::format("expected KEY=VALUE, not '{}'", assignment));
    Set(assignment.substr(0, sign), assignment.substr(sign + 1));
}

}  // namespace engine::inline platform
