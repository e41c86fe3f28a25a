#include "record/output_shape.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "console/texts.h"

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

bool scalar(Type t) {
    return t != Type::Object && t != Type::Array && t != Type::Map;
}

bool scalar_array(const Property& p) {
    return p.type == Type::Array && p.properties.empty() && scalar(p.item_type);
}

// Calls f(path, chain) for every column of the properties, in order: chain
// holds the properties down to the column's, an either standing for the
// alternative the column is taken from.
template <class F>
void each_column(const std::vector<Property>& properties, const std::string& prefix,
                 const std::string& rows_of, std::vector<const Property*>& chain, F&& f) {
    for (const Property& p : properties) {
        if (!p.column) continue;
        const std::string path = prefix + p.name;
        const Property* shape = &p;
        if (!p.alternatives.empty()) {
            shape = nullptr;
            for (const Property& alt : p.alternatives) {
                const bool rows = alt.type == Type::Array && path == rows_of;
                const bool column = path != rows_of && (scalar(alt.type) || scalar_array(alt));
                if (!shape && (rows || column)) shape = &alt;
            }
            if (shape == nullptr || !shape->column) continue;
        }
        chain.push_back(&p);
        if (scalar(shape->type) || scalar_array(*shape)) {
            f(path, chain);
        } else if (shape->type == Type::Object || path == rows_of) {
            each_column(shape->properties, path + ".", rows_of, chain, f);
        }
        chain.pop_back();
    }
}

const Json* at_path(const Json& j, const std::vector<std::string>& keys) {
    const Json* at = &j;
    for (const std::string& key : keys) {
        if (!at->is_object()) return nullptr;
        const auto it = at->find(key);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}

std::vector<std::string> split_path(const std::string& path) {
    std::vector<std::string> keys;
    size_t from = 0;
    for (size_t dot; (dot = path.find('.', from)) != std::string::npos; from = dot + 1) {
        keys.push_back(path.substr(from, dot - from));
    }
    if (!path.empty()) keys.push_back(path.substr(from));
    return keys;
}

std::string cell(const Json* v) {
    if (v == nullptr || v->is_null()) return {};
    if (v->is_string()) return v->get<std::string>();
    if (v->is_array()) {
        std::string out;
        for (const Json& item : *v) {
            if (!out.empty()) out += ' ';
            out += cell(&item);
        }
        return out;
    }
    if (v->is_number_float()) return json_number(v->get<float>());
    return v->dump();
}

void field_lines_of(const std::vector<Property>& properties, const std::string& indent,
                    std::vector<std::string>& out) {
    for (const Property& p : properties) {
        std::string name = indent + p.name;
        if (p.type == Type::Array && !p.properties.empty()) name += "[]";
        if (p.of_chosen) name += " *";
        std::string line = name;
        const size_t width = 22;
        line += name.size() < width ? std::string(width - name.size(), ' ') : " ";
        std::string unit = p.unit.empty() ? "" : p.unit;
        size_t chars = 0;
        for (unsigned char c : unit) chars += (c & 0xC0) != 0x80;
        line += unit + (chars < 10 ? std::string(10 - chars, ' ') : " ");
        line += p.meaning;
        out.push_back(line);
        field_lines_of(p.properties, indent + "  ", out);
        for (const Property& alt : p.alternatives)
            field_lines_of(alt.properties, indent + "  ", out);
    }
}

}  // namespace

Property number(std::string name, std::string unit, std::string meaning) {
    Property p;
    p.name = std::move(name);
    p.unit = std::move(unit);
    p.meaning = std::move(meaning);
    return p;
}

Property integer(std::string name, std::string unit, std::string meaning) {
    Property p = number(std::move(name), std::move(unit), std::move(meaning));
    p.type = Type::Integer;
    return p;
}

Property boolean(std::string name, std::string meaning) {
    Property p = number(std::move(name), "", std::move(meaning));
    p.type = Type::Boolean;
    return p;
}

Property text(std::string name, std::string meaning, std::vector<std::string> values) {
    Property p = number(std::move(name), "", std::move(meaning));
    p.type = Type::String;
    p.values = std::move(values);
    return p;
}

Property object(std::string name, std::string meaning, std::vector<Property> properties) {
    Property p = number(std::move(name), "", std::move(meaning));
    p.type = Type::Object;
    p.properties = std::move(properties);
    return p;
}

Property array(std::string name, std::string meaning, std::vector<Property> item_properties) {
    Property p = object(std::move(name), std::move(meaning), std::move(item_properties));
    p.type = Type::Array;
    return p;
}

Property list(std::string name, std::string meaning, Type item_type) {
    Property p = array(std::move(name), std::move(meaning), {});
    p.item_type = item_type;
    return p;
}

Property either(std::string name, std::string meaning, std::vector<Property> alternatives) {
    Property p = number(std::move(name), "", std::move(meaning));
    p.alternatives = std::move(alternatives);
    return p;
}

Property reads(Property p, Reading r) {
    p.read = std::move(r);
    return p;
}

Property nests(Property p, Standing stands, Sources sources) {
    p.stands = std::move(stands);
    p.sources = std::move(sources);
    return p;
}

Standing where(bool (*when)(const Source& s)) {
    return [when](const Source& s) { return when(s) ? Presence::Present : Presence::Absent; };
}

struct WrittenValues {
    struct Written {
        int kind;
        bool one_line;
        std::size_t depth;
        std::optional<std::string> text;  // nothing where the value is left out
    };
    std::mutex lock;
    std::vector<Written> texts;
};

Property same_by_kind(Property p, int (*kind_of)(const Source& s)) {
    p.kind_of = kind_of;
    p.written = std::make_shared<WrittenValues>();
    return p;
}

namespace {

// Where a container read member by member stands; an array without the
// sources of its items is left out, as one without a reading always was.
Presence standing(const Property& p, const Source& s) {
    if (p.type != Type::Object && p.type != Type::Array) return Presence::Absent;
    if (p.type == Type::Array && !p.sources) return Presence::Absent;
    return p.stands ? p.stands(s) : Presence::Present;
}

bool write_property(JsonText& w, const Property& p, const Source& s);

void write_members(JsonText& w, const std::vector<Property>& properties, const Source& s) {
    for (const Property& p : properties) write_property(w, p, s);
}

// A value the same for every source of its kind: written once for each
// kind, layout and depth, then copied.
bool write_same(JsonText& w, const Property& p, const Source& s) {
    const int kind = p.kind_of(s);
    WrittenValues& values = *p.written;
    const std::lock_guard<std::mutex> hold(values.lock);
    auto it = std::find_if(values.texts.begin(), values.texts.end(), [&](const auto& t) {
        return t.kind == kind && t.one_line == w.one_line() && t.depth == w.depth();
    });
    if (it == values.texts.end()) {
        std::optional<std::string> text;
        if (const std::optional<Json> v = value_of(p, s)) {
            text.emplace();
            JsonText(*text, w.one_line(), w.depth()).value(*v);
        }
        values.texts.push_back({kind, w.one_line(), w.depth(), std::move(text)});
        it = values.texts.end() - 1;
    }
    if (!it->text) return false;
    w.key(p.name).written(*it->text);
    return true;
}

// The property's value under its key, where it reads something; whether
// it did.
bool write_property(JsonText& w, const Property& p, const Source& s) {
    if (p.kind_of != nullptr) return write_same(w, p, s);
    if (p.read) {
        const std::optional<Json> v = p.read(p, s);
        if (!v) return false;
        w.key(p.name).value(*v);
        return true;
    }
    for (const Property& alt : p.alternatives) {
        if (write_property(w, alt, s)) return true;
    }
    const Presence at = standing(p, s);
    if (at == Presence::Absent) return false;
    w.key(p.name);
    if (at == Presence::Null) {
        w.null();
        return true;
    }
    if (p.type == Type::Array) {
        w.open_array();
        p.sources(s, [&](const Source& item) {
            w.open_object();
            write_members(w, p.properties, item);
            w.close_object();
        });
        w.close_array();
        return true;
    }
    w.open_object();
    if (p.sources) {
        p.sources(s, [&](const Source& of) { write_members(w, p.properties, of); });
    } else {
        write_members(w, p.properties, s);
    }
    w.close_object();
    return true;
}

}  // namespace

std::optional<Json> value_of(const Property& p, const Source& s) {
    if (p.read) return p.read(p, s);
    for (const Property& alt : p.alternatives) {
        if (auto v = value_of(alt, s)) return v;
    }
    switch (standing(p, s)) {
        case Presence::Absent:
            return std::nullopt;
        case Presence::Null:
            return Json(nullptr);
        case Presence::Present:
            break;
    }
    if (p.type == Type::Array) {
        Json out = Json::array();
        p.sources(s, [&](const Source& item) { out.push_back(object_of(p.properties, item)); });
        return out;
    }
    if (!p.sources) return object_of(p.properties, s);
    Json out = Json::object();
    p.sources(s, [&](const Source& of) { out = object_of(p.properties, of); });
    return out;
}

Json object_of(const std::vector<Property>& properties, const Source& s) {
    Json out = Json::object();
    for (const Property& p : properties) {
        if (auto v = value_of(p, s)) out[p.name] = std::move(*v);
    }
    return out;
}

void write_object(JsonText& w, const std::vector<Property>& properties, const Source& s) {
    w.open_object();
    write_members(w, properties, s);
    w.close_object();
}

Property always(Property p) {
    p.always = true;
    return p;
}

Property or_null(Property p) {
    p.nullable = true;
    return p;
}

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

CsvTable::CsvTable(const Property& root, const std::string& rows_of, bool without_chosen)
    : root_(&root), rows_of_(split_path(rows_of)) {
    std::vector<const Property*> chain;
    each_column(root.properties, "", rows_of, chain,
                [&](const std::string& path, const std::vector<const Property*>& to) {
                    if (without_chosen && to.front()->of_chosen) return;
                    header_.push_back(path);
                    Column c{split_path(path), false, to};
                    if (!rows_of.empty() && path.starts_with(rows_of + ".")) {
                        c.in_item = true;
                        const auto below = static_cast<long>(rows_of_.size());
                        c.keys.erase(c.keys.begin(), c.keys.begin() + below);
                        rows_chain_.assign(c.chain.begin(), c.chain.begin() + below);
                        c.chain.erase(c.chain.begin(), c.chain.begin() + below);
                    }
                    columns_.push_back(std::move(c));
                });
}

std::vector<std::vector<std::string>> CsvTable::rows(const Json& output) const {
    const auto row = [&](const Json* item) {
        std::vector<std::string> r;
        r.reserve(columns_.size());
        for (const Column& c : columns_) {
            if (!c.in_item) {
                r.push_back(cell(at_path(output, c.keys)));
            } else {
                r.push_back(item ? cell(at_path(*item, c.keys)) : std::string());
            }
        }
        return r;
    };
    std::vector<std::vector<std::string>> rows;
    const Json* items = rows_of_.empty() ? nullptr : at_path(output, rows_of_);
    if (items == nullptr || !items->is_array() || items->empty()) {
        rows.push_back(row(nullptr));
        return rows;
    }
    for (const Json& item : *items) rows.push_back(row(&item));
    return rows;
}

namespace {

using Chain = std::vector<const Property*>;

// The cell of the column whose properties from `from` on are chain, read
// from s as the tree's cell would be: a container read member by member
// walked down, one read whole (or an either, or the column's own
// property) read and the rest of the path taken within its value.
std::string cell_of(const Chain& chain, const std::vector<std::string>& keys, size_t from,
                    const Source& s) {
    const Property& p = *chain[from];
    const bool last = from + 1 == chain.size();
    if (last || p.read || !p.alternatives.empty() || p.kind_of != nullptr) {
        const std::optional<Json> v = value_of(p, s);
        if (!v) return {};
        if (last) return cell(&*v);
        return cell(at_path(
            *v, std::vector<std::string>(keys.begin() + static_cast<long>(from) + 1, keys.end())));
    }
    // Absent, null, or an array: no member to take the path on in.
    if (standing(p, s) != Presence::Present || p.type != Type::Object) return {};
    if (!p.sources) return cell_of(chain, keys, from + 1, s);
    std::string out;
    p.sources(s, [&](const Source& of) { out = cell_of(chain, keys, from + 1, of); });
    return out;
}

// Calls each with the source of every item of the array at the end of the
// chain; false where the array or a container on its way is read whole,
// whose items only the tree has.
bool each_item(const Chain& chain, size_t from, const Source& s,
               const std::function<void(const Source&)>& each) {
    const Property& p = *chain[from];
    if (p.read || p.kind_of != nullptr) return false;
    if (from + 1 == chain.size() && !p.alternatives.empty()) {
        // The first alternative that reads something, as the tree takes it.
        for (const Property& alt : p.alternatives) {
            if (alt.read) {
                const std::optional<Json> v = alt.read(alt, s);
                if (!v) continue;
                return !v->is_array();
            }
            if (standing(alt, s) == Presence::Absent) continue;
            return each_item(Chain{&alt}, 0, s, each);
        }
        return true;
    }
    if (!p.alternatives.empty()) return false;
    if (standing(p, s) != Presence::Present) return true;
    if (from + 1 == chain.size()) {
        if (p.type == Type::Array) p.sources(s, each);
        return true;
    }
    if (p.type != Type::Object) return true;
    if (!p.sources) return each_item(chain, from + 1, s, each);
    bool listed = true;
    p.sources(s,
              [&](const Source& of) { listed = each_item(chain, from + 1, of, each) && listed; });
    return listed;
}

}  // namespace

std::vector<std::vector<std::string>> CsvTable::rows_from(const Source& s) const {
    // The columns outside the items, read once for every row.
    std::vector<std::string> outer(columns_.size());
    for (size_t k = 0; k < columns_.size(); ++k) {
        if (!columns_[k].in_item) outer[k] = cell_of(columns_[k].chain, columns_[k].keys, 0, s);
    }
    std::vector<std::vector<std::string>> table;
    const auto row = [&](const Source* item) {
        std::vector<std::string>& r = table.emplace_back(outer);
        if (item == nullptr) return;
        for (size_t k = 0; k < columns_.size(); ++k) {
            if (columns_[k].in_item) r[k] = cell_of(columns_[k].chain, columns_[k].keys, 0, *item);
        }
    };
    if (!rows_chain_.empty() &&
        !each_item(rows_chain_, 0, s, [&](const Source& item) { row(&item); })) {
        const Json tree = object_of(root_->properties, s);
        return rows(tree);
    }
    if (table.empty()) row(nullptr);
    return table;
}

std::vector<std::string> field_lines(const Property& root) {
    std::vector<std::string> out;
    field_lines_of(root.properties, "", out);
    return out;
}

}  // namespace teklor::cli
