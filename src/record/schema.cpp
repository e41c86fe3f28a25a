// The JSON Schema of an output, made from its properties' descriptions.
#include <string>
#include <utility>
#include <vector>

#include "console/texts.h"
#include "record/output_shape.h"

namespace teklor::cli {

namespace {

const char* type_name(Type t) {
    switch (t) {
        case Type::Number:
            return "number";
        case Type::Integer:
            return "integer";
        case Type::Boolean:
            return "boolean";
        case Type::String:
            return "string";
        case Type::Object:
            return "object";
        case Type::Array:
            return "array";
        case Type::Map:
            return "object";
    }
    return "null";
}

std::string description(const Property& p) {
    const std::string csv = p.of_chosen ? std::string(tx_utf8(Text::cli_schema_of_chosen)) : "";
    if (p.unit.empty()) return p.meaning + csv;
    return p.meaning + " [" + p.unit + "]" + csv;
}

Json object_schema(const std::vector<Property>& properties);

Json type_schema(Type type, const std::vector<Property>& properties,
                 const std::vector<std::string>& values,
                 const std::vector<std::string>& meanings = {}) {
    Json s = Json::object();
    if (type == Type::Object) return object_schema(properties);
    s["type"] = type_name(type);
    if (!meanings.empty()) {
        // Values with their meanings: one of these constants.
        Json one = Json::array();
        for (size_t i = 0; i < values.size(); ++i) {
            one.push_back(Json{{"const", values[i]}, {"description", meanings[i]}});
        }
        s["oneOf"] = std::move(one);
    } else if (!values.empty()) {
        // An integer's values are written as numbers.
        const auto value = [type](const std::string& v) {
            return type == Type::Integer ? Json(std::stoll(v)) : Json(v);
        };
        if (values.size() == 1) {
            s["const"] = value(values.front());
        } else {
            Json e = Json::array();
            for (const std::string& v : values) e.push_back(value(v));
            s["enum"] = std::move(e);
        }
    }
    return s;
}

Json property_schema(const Property& p) {
    Json s = Json::object();
    s["description"] = description(p);
    if (!p.alternatives.empty()) {
        Json any = Json::array();
        for (const Property& alt : p.alternatives) any.push_back(property_schema(alt));
        s["anyOf"] = std::move(any);
        return s;
    }
    Json t = type_schema(p.type, p.properties, p.values, p.value_meanings);
    if (p.type == Type::Map) {
        // A map of maps: each value a string, or a map of strings.
        Json value{{"type", "string"}};
        if (p.item_type == Type::Map) {
            Json inner{{"type", "object"}, {"additionalProperties", value}};
            value = Json{{"anyOf", Json::array({value, inner})}};
        }
        t["additionalProperties"] = std::move(value);
    }
    if (p.type == Type::Array) {
        t["items"] =
            type_schema(p.properties.empty() ? p.item_type : Type::Object, p.properties, {});
    }
    if (p.nullable) {
        Json either = Json::array();
        either.push_back(std::move(t));
        either.push_back(Json{{"type", "null"}});
        s["anyOf"] = std::move(either);
    } else {
        for (auto& [k, v] : t.items()) s[k] = v;
    }
    return s;
}

Json object_schema(const std::vector<Property>& properties) {
    Json s = Json::object();
    s["type"] = "object";
    Json props = Json::object();
    Json required = Json::array();
    for (const Property& p : properties) {
        props[p.name] = property_schema(p);
        if (p.always) required.push_back(p.name);
    }
    s["properties"] = std::move(props);
    if (!required.empty()) s["required"] = std::move(required);
    s["additionalProperties"] = false;
    return s;
}

}  // namespace

Json schema_of(const Property& root, const std::vector<Property>& bad_line,
               const std::string& title) {
    Json s = Json::object();
    s["$schema"] = "https://json-schema.org/draft/2020-12/schema";
    s["title"] = title;
    s["description"] = root.meaning;
    Json drive = object_schema(root.properties);
    Json bad = object_schema(bad_line);
    bad["description"] = std::string(tx_utf8(Text::cli_schema_bad_line));
    s["oneOf"] = {std::move(drive), std::move(bad)};
    return s;
}

}  // namespace teklor::cli
