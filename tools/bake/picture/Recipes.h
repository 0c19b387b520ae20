#pragma once

#include "tools/bake/picture/Paints.h"

namespace tools::inline bake {

/// Whether an element of this name is a recipe: a shape, a form, a lock and so on.
bool IsRecipe(std::string_view name, const Library& library);

/// Draws a recipe in plain SVG. The attributes of `recipe` hold no more variables, and its children are drawn already.
/// Throws on an attribute that the recipe does not have, or on an element that is no recipe.
std::vector<Node> DrawRecipe(Node recipe, const Scope& scope, const Library& library, Paints& paints);

}  // namespace tools::inline bake
