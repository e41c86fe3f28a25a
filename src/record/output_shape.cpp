#include "record/output_shape.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "console/texts.h"

namespace teklor::cli {

namespace {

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

std::optional<Json> Scalar::json() const {
    switch (kind) {
        case Kind::Number:
            return Json(number);
        case Kind::Integer:
            return Json(integer);
        case Kind::Boolean:
            return Json(boolean);
        case Kind::Text:
            return Json(text);
        case Kind::Absent:
            break;
    }
    return std::nullopt;
}

Property reads(Property p, ScalarReading r) {
    p.scalar = std::move(r);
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

Presence standing(const Property& p, const Source& s) {
    if (p.type != Type::Object && p.type != Type::Array) return Presence::Absent;
    if (p.type == Type::Array && !p.sources) return Presence::Absent;
    return p.stands ? p.stands(s) : Presence::Present;
}

namespace {

bool write_property(JsonText& w, const Property& p, const Source& s);

JsonText& key_of(JsonText& w, const Property& p) {
    return p.quoted_key.empty() ? w.key(p.name) : w.quoted_key(p.quoted_key);
}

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
    key_of(w, p).written(*it->text);
    return true;
}

// The property's value under its key, where it reads something; whether
// it did.
bool write_property(JsonText& w, const Property& p, const Source& s) {
    if (p.kind_of != nullptr) return write_same(w, p, s);
    if (p.scalar) {
        const Scalar v = p.scalar(p, s);
        switch (v.kind) {
            case Scalar::Kind::Absent:
                return false;
            case Scalar::Kind::Number:
                key_of(w, p).number(v.number);
                break;
            case Scalar::Kind::Integer:
                key_of(w, p).integer(v.integer);
                break;
            case Scalar::Kind::Boolean:
                key_of(w, p).boolean(v.boolean);
                break;
            case Scalar::Kind::Text:
                key_of(w, p).text(v.text);
                break;
        }
        return true;
    }
    if (p.read) {
        const std::optional<Json> v = p.read(p, s);
        if (!v) return false;
        key_of(w, p).value(*v);
        return true;
    }
    for (const Property& alt : p.alternatives) {
        if (write_property(w, alt, s)) return true;
    }
    const Presence at = standing(p, s);
    if (at == Presence::Absent) return false;
    key_of(w, p);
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
    if (p.scalar) return p.scalar(p, s).json();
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

namespace {

void set_keys(Property& p) {
    p.quoted_key = JsonText::quoted_key_of(p.name);
    for (Property& q : p.properties) set_keys(q);
    for (Property& q : p.alternatives) set_keys(q);
}

}  // namespace

Property with_keys(Property p) {
    set_keys(p);
    return p;
}

Property always(Property p) {
    p.always = true;
    return p;
}

Property or_null(Property p) {
    p.nullable = true;
    return p;
}

std::vector<std::string> field_lines(const Property& root) {
    std::vector<std::string> out;
    field_lines_of(root.properties, "", out);
    return out;
}

}  // namespace teklor::cli
