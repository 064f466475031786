/*
 * Compares the text that TypeExtension builds for C++ types with exact strings. Display names drop
 * namespaces, names taken from a value follow its run-time class, and qualified names keep the
 * namespaces joined by dots. The small types declared first serve as inputs: an array element, a
 * base with a derived class, and a type in an unnamed namespace.
 */
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/TypeExtension.h"
#include "game/game_state/save/StateSerializer.h"
#include "game/save/Wrapper.h"

using Utils::Extensions::TypeExtension;

namespace TypeExtensionTestTypes {
struct Bytes {};
struct Base {
    // A virtual member makes Base polymorphic. Without one, typeid on a Base reference yields
    // Base, and the object's own class could not be found that way.
    virtual ~Base() = default;
};
struct Derived : Base {};
}  // namespace TypeExtensionTestTypes

namespace {
// Its unnamed namespace must leave no mark in the display name: plain "Local" is expected.
struct Local {};
}  // namespace

using MainGame::Serialization::StateSerializer;
using MainGame::Serialization::Wrapper;
using TypeExtensionTestTypes::Base;

using TypeExtensionTestTypes::Derived;

TEST(TypeExtensionTest, DisplayNames) {
    // Each row holds the actual text, then the expected one. Default template arguments such as
    // allocators are left out, and array extents are lost: Bytes[4] and std::array<Bytes, 4> both
    // give "Bytes[]", while int[2][3] keeps one pair of brackets per dimension.
    const std::pair<std::string, std::string> cases[] = {
        {TypeExtension::GetDisplayName<std::vector<std::map<std::string, int>>>(),
         "vector<map<string, int>>"},
        {TypeExtension::GetDisplayName<std::list<std::unordered_map<std::string, float>>>(),
         "list<unordered_map<string, float>>"},
        {TypeExtension::GetDisplayName<TypeExtensionTestTypes::Bytes[]>(), "Bytes[]"},
        {TypeExtension::GetDisplayName<TypeExtensionTestTypes::Bytes[4]>(), "Bytes[]"},
        {TypeExtension::GetDisplayName<std::array<TypeExtensionTestTypes::Bytes, 4>>(), "Bytes[]"},
        {TypeExtension::GetDisplayName<int[2][3]>(), "int[][]"},
        {TypeExtension::GetDisplayName<std::vector<TypeExtensionTestTypes::Bytes>>(), "vector<Bytes>"},
        {TypeExtension::GetDisplayName<StateSerializer>(), "StateSerializer"},
        {TypeExtension::GetDisplayName<Wrapper<std::set<StateSerializer*>>>(),
         "Wrapper<set<StateSerializer*>>"},
        {TypeExtension::GetDisplayName<std::shared_ptr<StateSerializer>>(), "shared_ptr<StateSerializer>"},
        {TypeExtension::GetDisplayName<std::unique_ptr<TypeExtensionTestTypes::Bytes>>(),
         "unique_ptr<Bytes>"},
        {TypeExtension::GetDisplayName<std::pair<int, const TypeExtensionTestTypes::Bytes*>>(),
         "pair<int, Bytes const*>"},
        {TypeExtension::GetDisplayName<std::queue<int>>(), "queue<int>"},
        {TypeExtension::GetDisplayName<std::string>(), "string"},
        {TypeExtension::GetDisplayName<std::wstring>(), "wstring"},
        {TypeExtension::GetDisplayName<std::string_view>(), "string_view"},
        {TypeExtension::GetDisplayName<int>(), "int"},
        {TypeExtension::GetDisplayName<unsigned long>(), "unsigned long"},
        {TypeExtension::GetDisplayName<Local>(), "Local"},
        {TypeExtension::GetDisplayName(static_cast<const std::type_info*>(nullptr)), "null"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(TypeExtensionTest, DisplayTypeNameUsesTheRunTimeClass) {
    Derived derived;
    const Base& asBase = derived;
    const Base* pointer = &derived;
    // With no object to inspect, the answer falls back to the declared pointee type, here Base;
    // the empty shared_ptr below behaves alike.
    const Base* none = nullptr;
    EXPECT_EQ(TypeExtension::GetDisplayTypeName(asBase), "Derived");
    EXPECT_EQ(TypeExtension::GetDisplayTypeName(pointer), "Derived");
    EXPECT_EQ(TypeExtension::GetDisplayTypeName(none), "Base");
    EXPECT_EQ(TypeExtension::GetDisplayTypeName(std::shared_ptr<Base>()), "Base");
    // The conversion to shared_ptr<Base> hides Derived from the static type, so the name has to
    // come from the object itself.
    EXPECT_EQ(TypeExtension::GetDisplayTypeName(std::shared_ptr<Base>(std::make_shared<Derived>())),
              "Derived");
    EXPECT_EQ(TypeExtension::GetDisplayTypeName(std::vector<int>{}), "vector<int>");
}

TEST(TypeExtensionTest, QualifiedNamesJoinNamespacesWithDots) {
    EXPECT_EQ(TypeExtension::QualifiedName<StateSerializer>(), "MainGame.Serialization.StateSerializer");
    // Template arguments are qualified too, not just the outer name.
    EXPECT_EQ(TypeExtension::QualifiedName<Wrapper<StateSerializer>>(),
              "MainGame.Serialization.Wrapper<MainGame.Serialization.StateSerializer>");
    EXPECT_EQ(TypeExtension::QualifiedName<std::string>(), "std.string");
    EXPECT_EQ(TypeExtension::QualifiedName<std::vector<TypeExtensionTestTypes::Bytes>>(),
              "std.vector<TypeExtensionTestTypes.Bytes>");
    EXPECT_EQ(TypeExtension::QualifiedName<TypeExtensionTestTypes::Bytes[3]>(),
              "TypeExtensionTestTypes.Bytes[]");
    // A built-in type has no namespace, so no dot appears.
    EXPECT_EQ(TypeExtension::QualifiedName<int>(), "int");
}
