// The parts the records of a check and of a sizing share: what a record's
// values are read from, and the properties of the inputs, of a stop, of the
// ratings and of the units (properties.cpp; the ratings and the units in
// rating_properties.cpp).  Each property is described once,
// with where its value comes from; the record, its schema, its CSV columns
// and `teklor fields` are made from these descriptions.
#pragma once

#include <string>
#include <vector>

#include "forms/inputs.h"
#include "model/design.h"
#include "record/outcome.h"
#include "record/output_shape.h"

namespace teklor::cli {

// How much of the ratings an object holds.
enum class Rating {
    None,      // none: stopped before the check, or a sizing without a solution chosen
    Geometry,  // the geometry only: the ratio test stopped the check
    Rated,     // the drive rated, as far as its heat balance allowed
};

struct Source {
    const Design& d;                        // the drive (or the sizing's record) described
    const CheckOutcome* check = nullptr;    // the root object of a check
    const SizeOutcome* size = nullptr;      // the root object of a sizing
    const Property* root = nullptr;         // the shape of the root object
    Rating rating = Rating::None;           // how much of the ratings it holds
    int item = 0;                           // an array's item: a solution's number, an index
    const VerdictCounts* counts = nullptr;  // an object of rejection counts
    const BadLine* bad = nullptr;           // a line of standard input that holds no drive
};

// The sources of the root objects of a check's and a sizing's record, and
// of the object of a line that holds no drive.
Source check_source(const CheckOutcome& o);
Source size_source(const SizeOutcome& o);
Source bad_line_source(const BadLine& b);

// The shape of the object of a line that holds no drive, read by the
// command of the task (its properties are bad_line_properties).
const Property& bad_line_shape(Task task);

// Whether the source holds the drive rated (as far as its heat balance
// allowed).
bool rated(const Source& s);

// A count of teeth or threads: written as an integer when it is whole.
Scalar whole_value(float v);
Json whole(float v);

// Readings of a property's value from its source, present only where
// their condition holds.
Reading value(Json (*get)(const Source& s));
Reading value_if(bool (*when)(const Source& s), Json (*get)(const Source& s));
// The same for a scalar, read without the library's tree.
ScalarReading value(Scalar (*get)(const Source& s));
ScalarReading value_if(bool (*when)(const Source& s), Scalar (*get)(const Source& s));

// The properties every top-level object has first: the format of the
// task's command and its version (no CSV column: the same in every row).
std::vector<Property> format_properties(Task task);

// The properties every record has then: the input line, the inputs.
Property line_property();
// The relation the tooth efficiency was computed by.
Property efficiency_property();

// The properties of a drive checked, after the line: the check's inputs,
// its ratio, stop and ratings and their units, as the record of a check
// holds them and each solution a sizing chose (its source's root the
// check's shape).
std::vector<Property> drive_properties();
Property inputs_property(Task task);

// The stable code of a message, read as r reads it: a stop's (in a
// record) or a refusal's (a line that holds no drive), each code of that
// kind listed with its meaning.
Property code_property(bool stops, ScalarReading r);

// Why the computation stopped before the ratings or short of a load (its
// code, present when it did), and the stop's own properties.
std::vector<Property> stop_properties();

// The ratings of a drive (present where the source holds them): the heat
// balance, the results computed, the safety factors and their verdicts.
std::vector<Property> rating_properties();

// The units of every number of the record, by name (last in every record).
Property units_property();

// Rejection counts by verdict, read from the source's counts (rejections.cpp).
std::vector<Property> count_properties();

// A verdict that rejects a candidate: its key in the record, and the head
// and width of its column of size --why (in the run's language).
struct Rejection {
    Verdict verdict;
    std::string key;
    std::string why_head;
    size_t why_width;
};
// Every such verdict in the search's order: the ratings', then the
// requirements' (rejections.cpp).
std::vector<Rejection> rejections();

// The key of a verdict that rejects a candidate ("stored" for none).
const char* rejection_key(Verdict v);
std::vector<std::string> factor_keys();

}  // namespace teklor::cli
