#pragma once
// Readable type names for log tags and messages, built from the compiler's demangled names:
//   GetDisplayName   "vector<map<string, int>>", "Bytes[]", "StateSerializer" (no namespaces; the standard
//                    library's default allocators, comparers and hashers are left out; std::array and C
//                    arrays show as "Element[]")
//   QualifiedName    "MainGame.Serialization.StateSerializer" (namespaces joined by dots)

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Utils::Extensions {

namespace type_detail {
template <class T>
struct SmartPointer : std::false_type {};
template <class T>
struct SmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct SmartPointer<std::unique_ptr<T, D>> : std::true_type {};
}  // namespace type_detail

class TypeExtension {
public:
    [[nodiscard]] static std::string GetDisplayName(const std::type_info& type);
    // "null" for no type.
    [[nodiscard]] static std::string GetDisplayName(const std::type_info* type);
    template <class T>
    [[nodiscard]] static std::string GetDisplayName() {
        return GetDisplayName(typeid(T));
    }

    // The display name of the value's run-time class; through a pointer, of the object pointed to, or of
    // the pointer's static element type when it is null.
    template <class T>
    [[nodiscard]] static std::string GetDisplayTypeName(const T& value) {
        if constexpr (std::is_pointer_v<T> || type_detail::SmartPointer<T>::value) {
            using Element = std::remove_cv_t<std::remove_pointer_t<decltype(&*value)>>;
            if constexpr (std::is_class_v<Element>) {
                if (value) return GetDisplayTypeName(*value);
            }
            return GetDisplayName<Element>();
        } else {
            return GetDisplayName(typeid(value));  // dynamic for polymorphic classes
        }
    }

    [[nodiscard]] static std::string QualifiedName(const std::type_info& type);
    template <class T>
    [[nodiscard]] static std::string QualifiedName() {
        return QualifiedName(typeid(T));
    }

    // The two forms above, from a demangled name ("std::vector<int, std::allocator<int> >").
    [[nodiscard]] static std::string DisplayNameOf(std::string_view demangled);
    [[nodiscard]] static std::string QualifiedNameOf(std::string_view demangled);

    // The compiler's demangled name, or the raw one when it cannot be demangled.
    [[nodiscard]] static std::string Demangle(const char* name);
};

}  // namespace Utils::Extensions
