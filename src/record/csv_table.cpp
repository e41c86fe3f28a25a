// The CSV table of an output: its columns found from the properties'
// descriptions, its rows read from the output's tree or straight from its
// source.
#include <string>
#include <vector>

#include "record/output_shape.h"

namespace teklor::cli {

namespace {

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

// The same cell of a scalar read straight.
std::string cell(const Scalar& v) {
    switch (v.kind) {
        case Scalar::Kind::Number:
            return json_number(v.number);
        case Scalar::Kind::Integer:
            return std::to_string(v.integer);
        case Scalar::Kind::Boolean:
            return v.boolean ? "true" : "false";
        case Scalar::Kind::Text:
            return v.text;
        case Scalar::Kind::Absent:
            break;
    }
    return {};
}

}  // namespace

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
    if (last && p.scalar) return cell(p.scalar(p, s));
    if (last || p.read || p.scalar || !p.alternatives.empty() || p.kind_of != nullptr) {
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
    if (p.read || p.scalar || p.kind_of != nullptr) return false;
    if (from + 1 == chain.size() && !p.alternatives.empty()) {
        // The first alternative that reads something, as the tree takes it.
        for (const Property& alt : p.alternatives) {
            if (alt.read || alt.scalar) {
                const std::optional<Json> v = value_of(alt, s);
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

}  // namespace teklor::cli
