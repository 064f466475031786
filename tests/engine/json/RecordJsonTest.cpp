/*
 * Exercises the record form of JSON, in which described structs are written compactly, in field
 * order, with enums as numbers. Values go through Write and come back through Read or ReadInto,
 * which fill a target whose own defaults stand in for absent members. It is stricter than the
 * general serializer tested beside it: enum names, null for an enum and blank text are all errors
 * here. RecordPresence adds what the filled object alone cannot tell, namely whether a member was
 * in the text.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "FloatCases.h"
#include "engine/json/RecordJson.h"

using engine::JsonException;
using engine::RecordJson;

namespace record_test {

enum class OpeningState { Open = 0, Closed = 1, Locked = 2 };
HUSH_ENUM_NAMES(OpeningState, Open, Closed, Locked)

struct StateData {
    std::string Id;
    // The default is Closed and not the zero value Open, so a test can tell a kept default from a
    // zeroed field.
    OpeningState State = OpeningState::Closed;
    static void Describe(engine::RecordFields<StateData>& f) {
        f.Field("Id", &StateData::Id).Field("State", &StateData::State);
    }
};

// A one-member record around any readable type. The braces on Data value-initialise it, so a
// Wrapper<float> starts at 0 and a vector starts empty.
template <class T>
struct Wrapper {
    T Data{};
    static void Describe(engine::RecordFields<Wrapper>& f) { f.Field("Data", &Wrapper::Data); }
};

struct Base {
    int _version = 1;
};

// Private fields in declaration order, a base class's field first, every supported kind of member.
class Record : public Base {
public:
    // Field order here is the order in the text. &Record::_version has the type int Base::*, since
    // the member is declared in Base, so Field has to accept pointers to members of a base class
    // as well.
    static void Describe(engine::RecordFields<Record>& f) {
        f.Field("_version", &Record::_version)
            .Field("_name", &Record::_name)
            .Field("_alias", &Record::_alias)
            .Field("_state", &Record::_state)
            .Field("_open", &Record::_open)
            .Field("_count", &Record::_count)
            .Field("_weight", &Record::_weight)
            .Field("_time", &Record::_time)
            .Field("_states", &Record::_states)
            .Field("_scores", &Record::_scores)
            .Field("_position", &Record::_position)
            .Field("_last", &Record::_last);
    }

    std::string _name;
    // An empty optional string is written as "", not null, so after a round trip it holds an empty
    // string instead of nothing. Only a member missing from the text leaves it without a value.
    std::optional<std::string> _alias;
    OpeningState _state = OpeningState::Open;
    bool _open = false;
    long long _count = 0;
    float _weight = 0;
    double _time = 0;
    std::vector<StateData> _states;
    std::list<int> _scores;
    std::array<float, 3> _position{};
    StateData _last;
};

}  // namespace record_test

using namespace record_test;

TEST(RecordJsonTest, WritesFieldsInOrderCompactWithEnumsAsNumbers) {
    Record record;
    record._name = "cart \"7\"";
    record._state = OpeningState::Locked;
    record._open = true;
    // -5000000000 does not fit in 32 bits, which shows that the full long long range is kept.
    record._count = -5000000000;
    record._weight = 0.1f;
    record._time = 12.5;
    record._states = {{"door-1", OpeningState::Open}, {"door-2", OpeningState::Locked}};
    record._scores = {3, 1};
    // Whole floats keep a decimal part in the text: 0 is written as 0.0 and -2 as -2.0.
    record._position = {1.5f, 0, -2};
    EXPECT_EQ(
        RecordJson::Write(record),
        R"({"_version":1,"_name":"cart \"7\"","_alias":"","_state":2,"_open":true,"_count":-5000000000,)"
        R"("_weight":0.1,"_time":12.5,"_states":[{"Id":"door-1","State":0},{"Id":"door-2","State":2}],)"
        R"("_scores":[3,1],"_position":[1.5,0.0,-2.0],"_last":{"Id":"","State":1}})");

    const auto back = RecordJson::Read<Record>(RecordJson::Write(record));
    EXPECT_EQ(back._name, record._name);
    EXPECT_EQ(back._alias, std::optional<std::string>(""));
    EXPECT_EQ(back._state, OpeningState::Locked);
    EXPECT_EQ(back._count, record._count);
    ASSERT_EQ(back._states.size(), 2u);
    EXPECT_EQ(back._states[1].Id, "door-2");
    EXPECT_EQ(back._states[1].State, OpeningState::Locked);
    EXPECT_EQ(back._scores, record._scores);
    EXPECT_EQ(back._position, record._position);
    // The two texts agree although _alias changed from no value to "", because both states are
    // written the same way.
    EXPECT_EQ(RecordJson::Write(back), RecordJson::Write(record));
}

TEST(RecordJsonTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // The unknown member holds a nested object with an array, so the reader has to skip a whole
    // subtree. _last is given in part, and its State keeps the default.
    const auto record = RecordJson::Read<Record>(R"({"_open":true,"_extra":{"a":[1]},"_last":{"Id":"x"}})");
    EXPECT_TRUE(record._open);
    EXPECT_EQ(record._version, 1);
    EXPECT_EQ(record._state, OpeningState::Open);
    EXPECT_EQ(record._last.Id, "x");
    EXPECT_EQ(record._last.State, OpeningState::Closed);
    EXPECT_FALSE(record._alias.has_value());

    Record existing;
    existing._name = "kept";
    // ReadInto works on the caller's object, so members absent from the text keep their current
    // values, not the defaults of a new Record.
    RecordJson::ReadInto(R"({"_count":3})", existing);
    EXPECT_EQ(existing._name, "kept");
    EXPECT_EQ(existing._count, 3);
}

TEST(RecordJsonTest, TellsAMissingDataMemberFromAnEmptyOne) {
    // The same presence object serves both reads. The second has to drop what the first noted, or
    // Has("Data") would still be true.
    engine::RecordPresence present;
    auto empty = RecordJson::Read<Wrapper<std::vector<StateData>>>(R"({"Data":[]})", present);
    EXPECT_TRUE(present.Has("Data"));
    EXPECT_TRUE(empty.Data.empty());

    auto missing = RecordJson::Read<Wrapper<std::vector<StateData>>>(R"({"Other":[]})", present);
    EXPECT_FALSE(present.Has("Data"));
    EXPECT_TRUE(missing.Data.empty());

    EXPECT_EQ(RecordJson::Write(Wrapper<std::vector<StateData>>{}), R"({"Data":[]})");
    // Seven digits are enough to identify the float nearest 2/3.
    EXPECT_EQ(RecordJson::Write(Wrapper<float>{2.0f / 3.0f}), R"({"Data":0.6666667})");
}

TEST(RecordJsonTest, FloatsReadBackBitForBit) {
    for (const float value : json_test::AwkwardFloats()) {
        const auto text = RecordJson::Write(Wrapper<float>{value});
        const float back = RecordJson::Read<Wrapper<float>>(text).Data;
        // A byte comparison also catches a lost sign on negative zero.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
}

TEST(RecordJsonTest, WrongKindsAreErrorsNamingTheMember) {
    // Each pair is an input and its full error text, path first. A number of the wrong sort is not
    // converted: 1 is no boolean, and 1.5 is not cut to an integer. A fixed-size array must have
    // exactly its 3 elements, while a list takes any count.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"_states":[{"Id":"a"},{"State":"Open"}]})",
         "_states[1].State: expected an integer, found a string"},
        {R"({"_open":1})", "_open: expected a boolean, found an integer"},
        {R"({"_name":5})", "_name: expected a string, found an integer"},
        {R"({"_scores":{"a":1}})", "_scores: expected an array, found an object"},
        {R"({"_position":[1,2]})", "_position: expected an array of 3 elements, found 2"},
        {R"({"_count":1.5})", "_count: expected an integer, found a number"},
        {R"({"_weight":"heavy"})", "_weight: expected a number, found a string"},
        {R"({"_last":[]})", "_last: expected an object, found an array"},
        {R"({"_state":null})", "_state: expected an integer, found null"},
        {R"([{"_open":true}])", "expected an object, found an array"},
        {R"("text")", "expected an object, found a string"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            (void)RecordJson::Read<Record>(text);
            // Records the failure without ending the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << text;
        } catch (const JsonException& error) {
            EXPECT_EQ(std::string(error.what()), expected) << text;
        }
    }
    // For blank and malformed text only the exception type is checked, not the wording.
    EXPECT_THROW((void)RecordJson::Read<Record>(""), JsonException);
    EXPECT_THROW((void)RecordJson::Read<Record>(R"({"_open":tru})"), JsonException);
}
