#pragma once

#include "engine/core/Object.h"

namespace engine::inline core {

/// The first active object with this tag, among these and their descendants.
inline Object* FindWithTag(std::string_view tag, const std::vector<Object*>& among = Object::Roots()) {
    for (Object* object : among) {
        if (!object->IsActive()) continue;
        if (Object* found = object->HasTag(tag) ? object : FindWithTag(tag, object->Children())) return found;
    }
    return nullptr;
}

}  // namespace engine::inline core
