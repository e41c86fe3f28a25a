// The shape of a command's machine-readable output: every property with its
// type, unit, meaning and where its value comes from.  From it come the
// output's JSON, its JSON Schema, the columns of its CSV and the table
// `teklor fields` prints.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "record/json.h"
#include "record/json_text.h"

namespace teklor::cli {

// Map: an object whose keys are open (names of other properties), each
// value a string, or with item_type Map a string or a map of strings; it
// has no CSV column.
enum class Type { Number, Integer, Boolean, String, Object, Array, Map };

// What the values of an object are read from: the drive and the outcome it
// belongs to (properties.cpp).
struct Source;
struct Property;

// Where a property's value comes from: its value read from the source of
// the object it stands in, or nothing where the output leaves it out.
using Reading = std::function<std::optional<Json>(const Property& self, const Source& s)>;

// A number, integer, boolean or text read without the library's tree, or
// nothing: what a reading of one scalar gives the writer straight.
struct Scalar {
    enum class Kind : std::uint8_t { Absent, Number, Integer, Boolean, Text };
    Kind kind = Kind::Absent;
    bool boolean = false;
    float number = 0;
    std::int64_t integer = 0;
    std::string text;

    static Scalar of_number(float v) { return {Kind::Number, false, v, 0, {}}; }
    static Scalar of_integer(std::int64_t v) { return {Kind::Integer, false, 0, v, {}}; }
    static Scalar of_boolean(bool v) { return {Kind::Boolean, v, 0, 0, {}}; }
    static Scalar of_text(std::string v) { return {Kind::Text, false, 0, 0, std::move(v)}; }
    // The library's value of the same type and value; nothing where absent.
    std::optional<Json> json() const;
};
using ScalarReading = std::function<Scalar(const Property& self, const Source& s)>;

// Where an object or an array stands in the output of its parent: left
// out, null, or there.
enum class Presence { Absent, Null, Present };
using Standing = std::function<Presence(const Source& s)>;
// The sources an object's members (one) or an array's items (one each) are
// read from, each handed to each in order.
using Sources =
    std::function<void(const Source& s, const std::function<void(const Source&)>& each)>;

// The texts of a value that is the same for every source of one kind.
struct WrittenValues;

struct Property {
    std::string name;
    // The name as a key of the JSON text, in quotes with the separator
    // before it and its colon, written as it is (with_keys sets it; empty:
    // the writer puts the name in quotes itself).
    std::string quoted_key;
    Type type = Type::Number;
    std::string unit;     // "-" for a dimensionless number, empty for none
    std::string meaning;  // one line
    // Object: its properties.  Array: the properties of its items, which are
    // objects, or none when its items are of item_type.
    std::vector<Property> properties;
    Type item_type = Type::Object;
    std::vector<std::string> values;          // the texts a string may take; empty: any
    std::vector<std::string> value_meanings;  // of each of values, if they have one
    // Either of these (each with this name): a schema's anyOf.  In a CSV
    // table the array among them gives the rows when they are asked for,
    // and the first scalar one a column otherwise.
    std::vector<Property> alternatives;
    bool always = false;    // present in every output of its parent
    bool nullable = false;  // may be null instead
    bool column = true;     // has a CSV column (false: the same in every row)
    // Read only for the one solution a sizing chose (size --choose K): its
    // CSV columns stand only in such a run's table.
    bool of_chosen = false;
    // Null (and scalar null): an object made of its properties read from
    // the same source, an either of the first alternative that reads
    // something, else nothing.
    Reading read;
    // A scalar's reading, in place of read: the tree takes its value as
    // the library's, the writers take it straight.
    ScalarReading scalar;
    // An object or array read member by member, built nowhere before it is
    // written (instead of read): where it stands (there when null), and the
    // sources of its items or of its members (null: an object's members
    // are read from its parent's source).
    Standing stands;
    Sources sources;
    // A value that is the same for every source of one kind (kind_of
    // tells): read and written once per kind and layout, then copied.
    int (*kind_of)(const Source& s) = nullptr;
    std::shared_ptr<WrittenValues> written;
};

// Properties of each kind.
Property number(std::string name, std::string unit, std::string meaning);
Property integer(std::string name, std::string unit, std::string meaning);
Property boolean(std::string name, std::string meaning);
Property text(std::string name, std::string meaning, std::vector<std::string> values = {});
Property object(std::string name, std::string meaning, std::vector<Property> properties);
// An array of objects with these properties.
Property array(std::string name, std::string meaning, std::vector<Property> item_properties);
// An array of numbers, integers, booleans or strings.
Property list(std::string name, std::string meaning, Type item_type);
// A property that is one of the alternatives.
Property either(std::string name, std::string meaning, std::vector<Property> alternatives);
// The property read as r reads it.
Property reads(Property p, Reading r);
// The scalar property read as r reads it.
Property reads(Property p, ScalarReading r);
// The object or array where stands puts it, its members or items read from
// the sources given (an object's from its parent's source when null).
Property nests(Property p, Standing stands, Sources sources = nullptr);
// Standing where when holds, else left out.
Standing where(bool (*when)(const Source& s));
// The property's value the same for every source of a kind.
Property same_by_kind(Property p, int (*kind_of)(const Source& s));
// Where a container read member by member stands in the output of s; an
// array without the sources of its items is left out, as one without a
// reading always was.
Presence standing(const Property& p, const Source& s);
// The shape with the key of every property put in quotes once, for the
// writer to copy (a finished shape's last step).
Property with_keys(Property p);
// The property present in every output of its parent; or null instead.
Property always(Property p);
Property or_null(Property p);

// The value of a property read from s; the object of properties, each
// that reads something under its name, in their order.
std::optional<Json> value_of(const Property& p, const Source& s);
Json object_of(const std::vector<Property>& properties, const Source& s);

// The same object's text, written by w as w would write object_of's tree,
// each value as it is read: no tree, no text of its own for any value.
void write_object(JsonText& w, const std::vector<Property>& properties, const Source& s);

// A JSON Schema (draft 2020-12) of an output: root is the object of one
// drive; a line of standard input that is no drive is an object of the
// bad_line properties, which the schema allows as the second form of the
// output.  A string or integer with one value (values) is a const.
Json schema_of(const Property& root, const std::vector<Property>& bad_line,
               const std::string& title);

// A CSV table of an output: a column for the dotted path of every number,
// integer, boolean and string (an array of such is one column); of the
// arrays of objects only rows_of (may be empty) is taken apart, its items
// giving one row each.
class CsvTable {
  public:
    // The table of root's output (root outlives it); without_chosen leaves
    // out the columns of the properties of_chosen.
    CsvTable(const Property& root, const std::string& rows_of = "", bool without_chosen = false);

    const std::vector<std::string>& header() const { return header_; }

    // The rows of one output: numbers as the JSON writes them, strings as
    // they are, the items of an array of scalars separated by a blank; an
    // absent or null property is an empty field.  One row, or one per item
    // of rows_of (and one with those columns empty when it has none).
    std::vector<std::vector<std::string>> rows(const Json& output) const;
    // The same rows of the output of s, each cell read straight as the
    // output's tree would give it, without the tree (where nothing on the
    // way to the rows' items is read whole).
    std::vector<std::vector<std::string>> rows_from(const Source& s) const;

  private:
    struct Column {
        std::vector<std::string> keys;  // the path
        bool in_item;                   // below rows_of: read from the item
        // The properties along the path (from the item's for in_item).
        std::vector<const Property*> chain;
    };
    const Property* root_;
    std::vector<std::string> header_;
    std::vector<Column> columns_;
    std::vector<std::string> rows_of_;
    std::vector<const Property*> rows_chain_;  // the properties down to rows_of
};

// Name, unit and meaning of every property, nested ones indented under
// their parent, as `teklor fields` prints them.
std::vector<std::string> field_lines(const Property& root);

}  // namespace teklor::cli
