#include "record/output_shape.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "record/properties.h"
#include "support/json_tree.h"

// The shape of an output and what comes from it: the JSON Schema, the CSV
// table and the list of fields, on a small output with every kind of
// property.
namespace teklor::cli {
namespace {

using Strings = std::vector<std::string>;

Property fixture() {
    Property root;
    root.meaning = "one drive";
    root.properties = {
        integer("line", "", "number of the input line"),
        always(object("inputs", "the inputs",
                      {always(number("a", "mm", "centre distance")),
                       always(integer("z1", "-", "thread count"))})),
        text("balance", "how the heat balance ended", {"settled", "unsettled"}),
        list("grades", "oil grades", Type::String),
        array("solutions", "the solutions", {number("m", "mm", "module"), boolean("ok", "passes")}),
        or_null(object("nearest", "nearest miss", {number("S_f", "-", "surface")})),
    };
    return root;
}

TEST(OutputShapeTest, SchemaDescribesEveryPropertyWithItsUnitAndForbidsOthers) {
    const Json s = schema_of(
        fixture(),
        {always(integer("line", "", "the line")), always(text("format", "the format", {"t-check"})),
         [] {
             Property v = integer("version", "", "the version");
             v.values = {"3"};
             return v;
         }(),
         always(text("error", "the message"))},
        "t");
    EXPECT_EQ(s["$schema"], "https://json-schema.org/draft/2020-12/schema");
    const Json& drive = s["oneOf"][0];
    EXPECT_EQ(drive["additionalProperties"], false);
    EXPECT_EQ(drive["required"], Json::array({"inputs"}));
    const Json& a = drive["properties"]["inputs"]["properties"]["a"];
    EXPECT_EQ(a["description"], "centre distance [mm]");
    EXPECT_EQ(a["type"], "number");
    EXPECT_EQ(drive["properties"]["inputs"]["required"], Json::array({"a", "z1"}));
    EXPECT_EQ(drive["properties"]["balance"]["enum"], Json::array({"settled", "unsettled"}));
    EXPECT_EQ(drive["properties"]["grades"]["items"]["type"], "string");
    const Json& item = drive["properties"]["solutions"]["items"];
    EXPECT_EQ(item["properties"]["m"]["description"], "module [mm]");
    EXPECT_EQ(item["additionalProperties"], false);
    // A nullable object: the object or null.
    const Json& nearest = drive["properties"]["nearest"];
    EXPECT_EQ(nearest["description"], "nearest miss");
    EXPECT_EQ(nearest["anyOf"][0]["properties"]["S_f"]["type"], "number");
    EXPECT_EQ(nearest["anyOf"][1]["type"], "null");
    // The second form: a line that holds no drive; a string of one value
    // is a const.
    EXPECT_EQ(s["oneOf"][1]["required"], Json::array({"line", "format", "error"}));
    EXPECT_EQ(s["oneOf"][1]["properties"]["format"]["const"], "t-check");
    EXPECT_EQ(s["oneOf"][1]["properties"]["version"]["const"], 3);
}

TEST(OutputShapeTest, CsvHasAColumnPerScalarAndARowPerItemOfTheArrayAskedFor) {
    Json out = Json::parse(R"({"line": 7, "inputs": {"a": 100, "z1": 2},
        "balance": "settled", "grades": ["C-80", "HY-80"],
        "solutions": [{"m": 4.5, "ok": true}, {"m": 5}], "nearest": null})");
    const CsvTable one(fixture());
    EXPECT_EQ(one.header(),
              (Strings{"line", "inputs.a", "inputs.z1", "balance", "grades", "nearest.S_f"}));
    ASSERT_EQ(one.rows(out).size(), 1u);
    EXPECT_EQ(one.rows(out)[0], (Strings{"7", "100", "2", "settled", "C-80 HY-80", ""}));

    const CsvTable each(fixture(), "solutions");
    EXPECT_EQ(each.header(), (Strings{"line", "inputs.a", "inputs.z1", "balance", "grades",
                                      "solutions.m", "solutions.ok", "nearest.S_f"}));
    const auto rows = each.rows(out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (Strings{"7", "100", "2", "settled", "C-80 HY-80", "4.5", "true", ""}));
    EXPECT_EQ(rows[1], (Strings{"7", "100", "2", "settled", "C-80 HY-80", "5", "", ""}));

    // A property that is the same in every row has no column.
    Property same = fixture();
    same.properties.front().column = false;
    EXPECT_EQ(CsvTable(same).header().front(), "inputs.a");

    // No items, or only an error: one row, the rest left empty.
    const Json bad = Json::parse(R"({"line": 9, "error": "x"})");
    EXPECT_EQ(each.rows(bad), (std::vector<Strings>{{"9", "", "", "", "", "", "", ""}}));
}

TEST(OutputShapeTest, FieldLinesNestUnderTheirParent) {
    const Strings lines = field_lines(fixture());
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[1], "inputs                          the inputs");
    EXPECT_EQ(lines[2], "  a                   mm        centre distance");
    EXPECT_EQ(lines[6], "solutions[]                     the solutions");
    EXPECT_EQ(lines[7], "  m                   mm        module");
}

// A property of the item number, where it is positive.
Property item_number(const char* name) {
    return reads(integer(name, "", "the item"),
                 [](const Property&, const Source& s) -> std::optional<Json> {
                     if (s.item <= 0) return std::nullopt;
                     return s.item;
                 });
}

// Items numbered 1 to the source's item.
void items_below(const Source& s, const std::function<void(const Source&)>& each) {
    for (int k = 1; k <= s.item; ++k) each({.d = s.d, .item = k});
}

// Every way a property reads, each standing or not by the source's item.
std::vector<Property> readings() {
    return {
        item_number("item"),
        // An object of the same source, with a number that is not whole.
        object("same", "the same source",
               {reads(number("half", "-", "half the item"),
                      [](const Property&, const Source& s) {
                          return std::optional<Json>(static_cast<float>(s.item) / 2.0f);
                      })}),
        nests(or_null(object("maybe", "left out, null or there", {item_number("item")})),
              [](const Source& s) {
                  return s.item % 3 == 0   ? Presence::Absent
                         : s.item % 3 == 1 ? Presence::Null
                                           : Presence::Present;
              }),
        nests(
            array("items", "items below", {item_number("item"), object("empty", "no members", {})}),
            where([](const Source& s) { return s.item > 1; }), items_below),
        // An array with no sources for its items is left out.
        array("none", "no items", {item_number("item")}),
        // An object a reading builds whole.
        reads(object("built", "a tree", {}),
              [](const Property&, const Source& s) -> std::optional<Json> {
                  if (s.item == 4) return std::nullopt;
                  return Json{{"a", s.item}, {"b", Json::array({1.5f, "x\"y", nullptr, true})}};
              }),
        either("pick", "a number or an array",
               {reads(integer("pick", "", "even"),
                      [](const Property&, const Source& s) -> std::optional<Json> {
                          if (s.item % 2 == 1) return std::nullopt;
                          return s.item;
                      }),
                nests(array("pick", "odd", {item_number("item")}),
                      where([](const Source& s) { return s.item % 2 == 1; }), items_below)}),
        // The same for every source of a kind, left out for one kind.
        same_by_kind(reads(text("kind", "odd or even"),
                           [](const Property&, const Source& s) -> std::optional<Json> {
                               if (s.item == 5) return std::nullopt;
                               return s.item % 2 == 0 ? "even" : "odd";
                           }),
                     [](const Source& s) { return s.item == 5 ? 2 : s.item % 2; }),
    };
}

TEST(OutputShapeTest, WrittenStraightAsTheTreeOfTheSameReadingsIsWritten) {
    const std::vector<Property> properties = readings();
    const Design d;
    for (int item = 0; item <= 6; ++item) {
        const Source s{.d = d, .item = item};
        const Json tree = object_of(properties, s);
        for (const bool one_line : {true, false}) {
            std::ostringstream library;
            write_json(library, tree, one_line);
            std::string straight;
            JsonText w(straight, one_line);
            write_object(w, properties, s);
            EXPECT_EQ(straight, library.str()) << "item " << item << (one_line ? ", one line" : "");
        }
    }
    // Written as the readings give it: the first item, whose either is the
    // one-item array, its maybe null.
    std::string one;
    JsonText w(one, true);
    write_object(w, properties, Source{.d = d, .item = 1});
    EXPECT_EQ(one,
              R"({"item":1,"same":{"half":0.5},"maybe":null,)"
              R"("built":{"a":1,"b":[1.5,"x\"y",null,true]},"pick":[{"item":1}],"kind":"odd"})");
}

// The CSV rows read straight as the tree of the same readings gives them:
// one row, a row per item of an array, a row per item of an either's
// array (and one for its number).
TEST(OutputShapeTest, CsvRowsReadStraightAsTheTreeGivesThem) {
    Property root;
    root.properties = readings();
    const Design d;
    for (const char* rows_of : {"", "items", "pick"}) {
        const CsvTable table(root, rows_of);
        for (int item = 0; item <= 6; ++item) {
            const Source s{.d = d, .item = item};
            EXPECT_EQ(table.rows_from(s), table.rows(object_of(root.properties, s)))
                << "rows of '" << rows_of << "', item " << item;
        }
    }
    const CsvTable picks(root, "pick");
    EXPECT_EQ(picks.header(), (Strings{"item", "same.half", "maybe.item", "pick.item", "kind"}));
    EXPECT_EQ(picks.rows_from(Source{.d = d, .item = 3}),
              (std::vector<Strings>{{"3", "1.5", "", "1", "odd"},
                                    {"3", "1.5", "", "2", "odd"},
                                    {"3", "1.5", "", "3", "odd"}}));
}

}  // namespace
}  // namespace teklor::cli
