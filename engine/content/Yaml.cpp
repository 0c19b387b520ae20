/*
 * Builds a `Value` tree from the events of libyaml. The parser holds one current event at a time:
 * `Next` replaces it, and `Node` reads the value that it begins, calling itself through `List` and
 * `Map` for nested ones. Finished nodes with an anchor are remembered, and an alias gives a copy.
 * Errors from syntax and structure alike become a `ContentError` with a line.
 */
#include "engine/content/Yaml.h"

#include <yaml.h>

#include <fstream>
#include <map>
#include <sstream>

namespace engine::inline content {
namespace {

// Bounds the recursion of `Node`, and with it the use of the stack. The root has depth 0, so depth
// 200 still passes and 201 fails.
constexpr int MAX_DEPTH = 200;

std::string Characters(const yaml_char_t* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

class Parser {
public:
    Parser(std::string_view text, std::string fileName) : file(std::make_shared<std::string>(std::move(fileName))) {
        yaml_parser_initialize(&parser);
        // libyaml does not copy the input, so the text must outlive the parser. It also wants a
        // pointer that is not null, which an empty view may lack.
        yaml_parser_set_input_string(&parser, reinterpret_cast<const yaml_char_t*>(text.empty() ? "" : text.data()),
                                     text.size());
    }

    // The parser and the event own memory of libyaml, which a copy would free twice.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    ~Parser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    Value Document() {
        // The events run: stream start, document start, the root's own, document end, stream end.
        // With no document, stream end comes second and the result is a null.
        Next();
        if (Next() == YAML_STREAM_END_EVENT) return {Value::Kind::Null, Here()};
        Next();
        Value root = Node(0);
        Next();
        if (Next() != YAML_STREAM_END_EVENT) throw ContentError(Here(), "only one document is allowed");
        return root;
    }

private:
    yaml_event_type_t Next() {
        // Frees the strings of the last event, so whatever is needed from it must be copied before
        // this call. Marks count lines from 0, hence the + 1 in locations.
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event)) {
            throw ContentError({file, static_cast<int>(parser.problem_mark.line) + 1},
                               parser.problem ? parser.problem : "unreadable YAML");
        }
        return event.type;
    }

    Location Here() const { return {file, static_cast<int>(event.start_mark.line) + 1}; }

    /// Reads the node that the current event begins.
    Value Node(int depth) {
        if (depth > MAX_DEPTH) throw ContentError(Here(), "nested too deeply");
        if (event.type == YAML_ALIAS_EVENT) {
            const auto found = anchors.find(Characters(event.data.alias.anchor));
            if (found == anchors.end()) throw ContentError(Here(), "unknown anchor");
            // The copy keeps the location of the anchored node, so later errors point there and
            // not at the alias.
            return found->second;
        }
        const bool isScalar = event.type == YAML_SCALAR_EVENT;
        const bool isList = event.type == YAML_SEQUENCE_START_EVENT;
        // Copied now, because reading a list or map moves on to other events.
        const std::string anchor = Characters(isScalar ? event.data.scalar.anchor
                                              : isList ? event.data.sequence_start.anchor
                                                       : event.data.mapping_start.anchor);
        Value value = isScalar ? Scalar() : isList ? List(depth) : Map(depth);
        // Stored only once the node is complete, so an alias inside its own anchor is unknown.
        if (!anchor.empty()) anchors[anchor] = value;
        return value;
    }

    Value Scalar() const {
        std::string text(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
        // Quotes decide: "null" in quotes is text, while a bare null, a tilde or nothing at all is
        // a null.
        if (event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE) return Value::Text(std::move(text), Here());
        if (text.empty() || text == "~" || text == "null") return {Value::Kind::Null, Here()};
        return Value::Plain(std::move(text), Here());
    }

    Value List(int depth) {
        Value list(Value::Kind::List, Here());
        while (Next() != YAML_SEQUENCE_END_EVENT) list.Items().push_back(Node(depth + 1));
        return list;
    }

    Value Map(int depth) {
        Value map(Value::Kind::Map, Here());
        while (Next() != YAML_MAPPING_END_EVENT) {
            const Value key = Node(depth + 1);
            if (map.Find(key.AsText())) key.Fail("duplicate key '" + key.AsText() + "'");
            Next();
            map.Entries().push_back({key.AsText(), Node(depth + 1)});
        }
        // Merged after all keys are read, so the map's own keys win wherever `<<` stands, and
        // earlier defaults win over later ones. With own y: 5 and defaults {x: 1} and {x: 2, y:
        // 3}, the result is y: 5, x: 1.
        const Value merged = map.Take("<<");
        for (const Value& defaults : merged.IsList() ? merged.Items() : std::vector{merged}) {
            for (const auto& [key, value] : defaults.Entries()) {
                if (!map.Find(key)) map.Set(key, value);
            }
        }
        return map;
    }

    std::shared_ptr<const std::string> file;
    yaml_parser_t parser{};
    // Zeroed, because the first `Next` deletes it before anything was parsed.
    yaml_event_t event{};
    std::map<std::string, Value> anchors;
};

}  // namespace

Value ParseYaml(std::string_view text, std::string fileName) {
    return Parser(text, std::move(fileName)).Document();
}

Value ReadYaml(const std::filesystem::path& file, std::string fileName) {
    return ParseYaml(ReadWholeFile(file), fileName.empty() ? file.string() : std::move(fileName));
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError("cannot read " + file.string());
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, but the result is still an empty string.
    text << stream.rdbuf();
    return std::move(text).str();
}

}  // namespace engine::inline content
