/*
 * Expands a parsed scene or template into a finished tree of nodes. Expand works parameters into
 * the document's text first, then MakeNode builds a node from its template, if it names one, and
 * Change lays the node's own description on top. Nest reads a template and calls MakeNode again,
 * so templates nest to any depth, with `nesting` guarding against cycles. Errors are raised on the
 * value at fault, which carries its place in the content.
 */
#include "engine/content/Blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace engine::inline content {
namespace {

using Node = Blueprint::Node;
using Part = Blueprint::Part;

// The error is raised on `user`, the value that asked for the name. The result points into
// `parameters`, so it lasts no longer than they do.
const Value& Parameter(const Value& parameters, std::string_view name, const Value& user) {
    const Value* found = parameters.Find(name);
    if (!found) user.Fail(fmt::format("there is no parameter '{}'", name));
    return *found;
}

/// A whole `$name` becomes the parameter's value, of any shape, or as a key its text; `${name}` becomes its text.
void Substitute(Value& value, const Value& parameters) {
    if (value.IsList()) {
        for (Value& item : value.Items()) Substitute(item, parameters);
    } else if (value.IsMap()) {
        for (auto& entry : value.Entries()) {
            // A key has to be text, so only the parameter's text is used here, while an entry's
            // value may take on any shape.
            if (entry.key.starts_with('$')) entry.key = Parameter(parameters, entry.key.substr(1), value).AsText();
            Substitute(entry.value, parameters);
        }
    } else if (value.IsScalar() && value.AsText().find('$') != std::string::npos) {
        std::string text = value.AsText();
        // Text that starts with `$` and a letter is a parameter name to its very end: `$size px`
        // looks for one called "size px" and fails. Other uses of `$`, as in "$5", are left alone.
        if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
            value = Value(Parameter(parameters, text.substr(1), value));
            return;
        }
        // With n = 12, "a${n}b" has open = 1 and close = 4, becomes "a12b", and the search goes on
        // from 3. Starting after the inserted text means that a parameter which itself contains
        // "${" is not expanded again.
        for (size_t open = text.find("${"); open != text.npos; open = text.find("${", open)) {
            const size_t close = text.find('}', open);
            if (close == text.npos) value.Fail("'${' is never closed");
            const Value& parameter = Parameter(parameters, text.substr(open + 2, close - open - 2), value);
            if (parameter.IsNull()) value.Fail(fmt::format("{} has no value", text.substr(open, close - open + 1)));
            text.replace(open, close - open + 1, parameter.AsText());
            open += parameter.AsText().size();
        }
        value = Value::Text(std::move(text), value.Where());
    }
}

std::vector<Part> ReadParts(const Value& components) {
    std::vector<Part> parts;
    // A map stands for a list of one. An item that is a single word is a component with no fields,
    // and an item that is a map may name several components.
    for (const Value& item : components.IsMap() ? std::vector{components} : components.Items()) {
        if (item.IsScalar()) {
            parts.push_back({item.AsText(), Value(Value::Kind::Map, item.Where())});
        } else {
            for (const auto& [type, fields] : item.Entries()) parts.push_back({type, fields});
        }
    }
    return parts;
}

/// The nth part of a type changes the node's nth component of that type, or else is added.
void MergeParts(Node& node, std::vector<Part> parts) {
    std::map<std::string, int> seen;
    for (Part& part : parts) {
        // `seen` counts the parts of this type so far. If the node has Sound, Sprite, Sound, then
        // the second Sound part gets skip = 1, passes over the first Sound and changes the last; a
        // third one finds no match and is added.
        int skip = seen[part.type]++;
        const auto old = std::ranges::find_if(
            node.components, [&](const Part& other) { return other.type == part.type && skip-- == 0; });
        if (old == node.components.end()) {
            node.components.push_back(std::move(part));
        } else {
            // Fields that the part does not name keep the value they had.
            for (auto& [key, value] : part.fields.Entries()) old->fields.Set(key, std::move(value));
        }
    }
}

/// The nearest descendant with the first name of the path, and so on from there.
Node* FindNode(Node& top, std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    // The search goes level by level, and `top` itself is never matched. For "Hud/Coins", a Hud
    // without Coins below it does not end the search; the remaining nodes are still tried. The
    // pointer found leads into a `children` vector, so adding or removing nodes there can
    // invalidate it.
    std::vector<Node*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (Node& child : queue[i]->children) {
            if (child.name != first) {
                queue.push_back(&child);
            } else if (Node* found = first == path ? &child : FindNode(child, path.substr(first.size() + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

// Serves one document. `nesting` is the stack of templates being expanded right now, while
// `nested` gathers those met along the way and is handed over at the end.
class Expander {
public:
    explicit Expander(const ContentFolder& folder) : folder(folder) {}

    Blueprint Expand(Value document) {
        Blueprint blueprint;
        ApplyParameters(document, {});
        if (document.Find("objects")) {
            // Anchors that several objects share may stand under `shared`.
            document.AllowOnly({"objects", "shared"});
            Node scene;
            AddChildren(scene, document.At("objects"));
            blueprint.roots = std::move(scene.children);
        } else {
            // Taken out because Change refuses keys that it does not know.
            document.Take("shared");
            blueprint.roots.push_back(MakeNode(document));
        }
        blueprint.nested = std::move(nested);
        return blueprint;
    }

private:
    static void ApplyParameters(Value& document, const Value& given) {
        // `params` lists the names that exist, with their defaults. It is taken out first, so that
        // substitution does not touch the defaults themselves. Without `params` the document is
        // not searched, and a `$` in it is ordinary text.
        Value parameters = document.Take("params");
        for (const auto& [name, value] : given.Entries()) {
            // Called only for its check: an argument that the template does not declare is an
            // error. One given as null leaves the default in place.
            Parameter(parameters, name, value);
            if (!value.IsNull()) parameters.Set(name, value);
        }
        if (!parameters.IsNull()) Substitute(document, parameters);
    }

    Node MakeNode(const Value& description) {
        const Value* base = description.Find("template");
        const Value* with = description.Find("with");
        if (with && !base) with->Fail("'with' needs a 'template'");
        Node node = base ? Nest(*base, with ? *with : Value()) : Node();
        // Set after Nest, so the node's place is where the template is used and not where the
        // template was written.
        node.where = description.Where();
        Change(node, description);
        return node;
    }

    Node Nest(const Value& reference, const Value& arguments) {
        const std::string path = folder.Resolve(reference.AsText());
        const std::string file = path + ".template.yaml";
        // Paths are compared once resolved, so two spellings of one template still match. The
        // document that Expand starts from is not on the stack: if A nests B and B nests A, the
        // cycle is caught when B comes up for the second time.
        if (std::ranges::find(nesting, path) != nesting.end()) reference.Fail(path + " is nested in itself");
        if (!folder.Find(file)) reference.Fail("there is no template " + path);
        nested.insert(path);
        nesting.push_back(path);
        Value document = folder.ReadKept(file);
        ApplyParameters(document, arguments);
        document.Take("shared");
        Node node = MakeNode(document);
        nesting.pop_back();
        return node;
    }

    void Change(Node& node, const Value& description) {
        description.AllowOnly({"name", "template", "with", "active", "position", "rotation", "scale", "tags", "layer",
                               "components", "children", "overrides", "without"});
        // This comes first, so that a description can leave out an inherited child and add its own
        // of the same name. Overrides come last, so that they also reach the children added here.
        if (const Value* without = description.Find("without")) Remove(node, *without);
        for (const auto& [key, value] : description.Entries()) {
            // A null value changes nothing, so whatever the template gave stays. The four keys
            // named here are dealt with elsewhere.
            if (value.IsNull() || key == "template" || key == "with" || key == "without" || key == "overrides")
                continue;
            if (key == "name") {
                node.name = value.AsText();
            } else if (key == "components") {
                MergeParts(node, ReadParts(value));
            } else if (key == "children") {
                AddChildren(node, value);
            } else {
                node.properties.Set(key, value);
            }
        }
        if (const Value* overrides = description.Find("overrides")) Override(node, *overrides);
    }

    void AddChildren(Node& node, const Value& children) {
        for (const Value& child : children.Items()) {
            // This lets a parameter leave a child out: a child written as `$icon` becomes null
            // when `icon` has no value.
            if (child.IsNull()) continue;
            const Value* each = child.Find("each");
            if (!each) {
                node.children.push_back(MakeNode(child));
                continue;
            }
            // One copy for each entry, which may add to or replace the keys that all share.
            for (const Value& differences : each->Items()) {
                Value copy = child;
                copy.Take("each");
                for (const auto& [key, value] : differences.Entries()) {
                    // Arguments must be merged before MakeNode, since the template is expanded
                    // there. If all share `with: {value: 1, big: true}` and an entry has `with:
                    // {value: 5}`, the copy is made with value 5 and big true. The entry's other
                    // keys are applied to the finished node.
                    if (key == "with") copy.Set(key, Merged(copy.Take(key), value));
                }
                Value rest = differences;
                rest.Take("with");
                Change(node.children.emplace_back(MakeNode(copy)), rest);
            }
        }
    }

    static Value Merged(Value map, const Value& changes) {
        for (const auto& [key, value] : changes.Entries()) map.Set(key, value);
        return map;
    }

    void Override(Node& node, const Value& overrides) {
        for (const auto& [path, changes] : overrides.Entries()) {
            Node* target = FindNode(node, path);
            if (!target) changes.Fail(fmt::format("there is no object '{}' to override", path));
            // The target is already expanded by now, and Change would pass over these keys in
            // silence.
            if (changes.Find("template") || changes.Find("with")) changes.Fail("an override cannot change a template");
            Change(*target, changes);
        }
    }

    static void Remove(Node& node, const Value& names) {
        for (const Value& name : names.IsScalar() ? std::vector{names} : names.Items()) {
            // Takes out every component of that type and every direct child of that name. A name
            // that matches nothing is an error, so a template that renames a part does not quietly
            // bring it back.
            const size_t removed =
                std::erase_if(node.components, [&](const Part& part) { return part.type == name.AsText(); }) +
                std::erase_if(node.children, [&](const Node& child) { return child.name == name.AsText(); });
            if (removed == 0) name.Fail(fmt::format("there is no component or child '{}' to leave out", name.AsText()));
        }
    }

    const ContentFolder& folder;
    std::vector<std::string> nesting;
    std::set<std::string> nested;
};

}  // namespace

Blueprint Blueprint::ReadTemplate(const ContentFolder& folder, const std::string& path) {
    const Value document = folder.Read(path + ".template.yaml");
    if (document.Find("objects")) document.Fail("a template is one object; only a scene has 'objects'");
    return FromValue(folder, document);
}

Blueprint Blueprint::ReadScene(const ContentFolder& folder, const std::string& path) {
    const Value document = folder.Read(path + ".scene.yaml");
    // Called only for its check: without `objects`, Expand would take the document for a single
    // object.
    document.At("objects");
    return FromValue(folder, document);
}

Blueprint Blueprint::FromValue(const ContentFolder& folder, const Value& document) {
    return Expander(folder).Expand(document);
}

}  // namespace engine::inline content
