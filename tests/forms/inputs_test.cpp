#include "forms/inputs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forms/forms.h"
#include "forms/ranges.h"
#include "model/design.h"
#include "model/reference.h"
#include "support/form_run.h"

namespace teklor {
namespace {

// A hint that restates a range writes the range's own bounds.
TEST(RangeHint, WritesTheBoundsOfTheRange) {
    EXPECT_EQ(range_hint({0.5f, 250.0f}, "bemenő teljesítmény", "kW", "  "),
              "0.5 kW  ≤ bemenő teljesítmény ≤ 250 kW");
    EXPECT_EQ(range_hint({-20.0f, 1e7f}, "x"), "-20 ≤ x ≤ 1E+07");
    EXPECT_EQ(range_hint(as_range(CountRange{29, 40}), "Csigakerék fogszám"),
              "29 ≤ Csigakerék fogszám ≤ 40");
}

// Every input of a task has a name of its own and one record member, and
// its start value lies within its range as the start values put it; an
// optional input starts absent, after the inputs of the forms.
TEST(InputCatalogue, NamesAreUniqueAndStartValuesInRange) {
    reference_data();
    for (Task task : {Task::Check, Task::Size}) {
        Design d;
        start_values(d, task);
        std::set<std::string> names;
        const auto forms = inputs_of(task);
        const auto all = inputs_of(task, true);
        ASSERT_GT(all.size(), forms.size());
        for (std::size_t k = 0; k < all.size(); ++k) {
            const InputField& input = all[k];
            SCOPED_TRACE(input.name);
            EXPECT_TRUE(names.insert(input.name).second);
            EXPECT_NE(input.number == nullptr, input.choice == nullptr);
            // The forms' inputs first; after them the optional ones and the
            // choices only the command line sets (with a default).
            if (k < forms.size()) {
                EXPECT_FALSE(input.optional());
                EXPECT_STREQ(forms[k].name, input.name);
            } else if (!input.optional()) {
                EXPECT_NE(input.choice, nullptr);
            }
            if (input.optional()) {
                EXPECT_FALSE(d.*input.given);
                EXPECT_TRUE(input.real);
                continue;
            }
            const Range r = input.range(d);
            EXPECT_LE(r.min, input.value(d));
            EXPECT_LE(input.value(d), r.max);
        }
    }
}

// Each form edits the catalogue's fields of its form, the materials form the
// task besides.
TEST(InputCatalogue, EachFormEditsItsFields) {
    reference_data();
    Design d;
    start_values(d, Task::Size);
    const auto limits = [](Design& dd, Console& con) { sizing_limits_form(dd, con); };
    EXPECT_EQ(test::fields_of(operating_data_form, d), inputs_of(Form::OperatingData).size());
    EXPECT_EQ(test::fields_of(materials_form, d), inputs_of(Form::Materials).size() + 1);
    EXPECT_EQ(test::fields_of(gear_data_form, d), inputs_of(Form::GearData).size());
    EXPECT_EQ(test::fields_of(limits, d), inputs_of(Form::SizingLimits).size());
}

}  // namespace
}  // namespace teklor
